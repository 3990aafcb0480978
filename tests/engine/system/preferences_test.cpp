/*
 * Checks that stored values survive a new run, a damaged file, a full disk and a process killed
 * while saving. Calling Boot again ends the current run and starts another, so it serves as the
 * restart between writing and reading. OnDisk looks past the values in memory at the file itself.
 * The tests for failed saves use the system's limit on file size to stop a write at a chosen byte.
 */
#include "engine/system/preferences.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/system/application.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace testing;

struct PreferencesTest : support::EngineTest {
    PreferencesTest() { Boot(); }

    // Reads the file afresh. If its text doesn't parse, value() throws and the test fails.
    static Preferences::Table OnDisk() {
        std::ifstream file(Preferences::File());
        return Preferences::Parse(std::string(std::istreambuf_iterator<char>(file), {})).value();
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesFromRunToRun) {
    Preferences::SetInt("candies", INT32_MIN);
    // A whole number stored as a float must come back as one. Types aren't converted on reading,
    // so GetInt finds no int here and returns its default of 7.
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "Ёрла\n\"");
    Preferences::SetBool("muted", true);
    // JSON has no way to write NaN, and the byte below isn't valid UTF-8. Neither may spoil the
    // file for the other keys.
    Preferences::SetFloat("not finite", NAN);
    Preferences::SetString("not text", "\xff");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Boot();

    EXPECT_EQ(Preferences::GetInt("candies"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Ёрла\n\"");
    EXPECT_EQ(Preferences::GetInt("muted"), 1);
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetString("candies", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Preferences::Save();
    EXPECT_THAT(OnDisk(), IsEmpty());
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    const std::string file = Preferences::File();
    // An empty file, one cut off in the middle, valid JSON that isn't an object, and nesting deep
    // enough to exhaust the stack of a parser that recurses freely.
    for (const std::string& text : std::vector<std::string>{"", R"({"a": 1, "b)", "[1]", std::string(100'000, '[')}) {
        // The temporary stream closes at the end of this statement, so the text is complete on
        // disk before Boot reads it.
        std::ofstream(file) << text;
        Boot();
        EXPECT_THAT(Preferences::All(), IsEmpty());
        EXPECT_EQ(std::filesystem::file_size(file + ".damaged"), text.size());
        EXPECT_THAT(LogLines.back().Text, HasSubstr("damaged"));
    }
}

TEST_F(PreferencesTest, AValueThatFitsNoTypeCostsOnlyItsOwnKey) {
    // 4294967296 is 2^32 and too large for an int, 1e99 is too large for a float, and neither true
    // nor an array is a stored type. Just candies is left.
    std::ofstream(Preferences::File()) << R"({"a": 4294967296, "b": 1e99, "c": true, "candies": 7, "d": [{}]})";
    Boot();
    EXPECT_EQ(Preferences::All(), (Preferences::Table{{"candies", 7}}));
}

TEST_F(PreferencesTest, AProcessKilledInMidSaveLeavesTheOldValues) {
    // Changes the limits of the process it runs in, so it may be called only inside EXPECT_EXIT,
    // which gives it a child process. Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the
    // process by default; the core limit of 0 keeps it from leaving a core dump.
    const auto saveAndDieAfter = [](rlim_t bytes) {
        const rlimit none{}, some{bytes, bytes};
        setrlimit(RLIMIT_CORE, &none);
        setrlimit(RLIMIT_FSIZE, &some);
        // One hundred characters plus the key and quotes exceed even the largest limit below, so
        // the write is cut short in each round.
        Preferences::SetString("long", std::string(100, 'x'));
        Preferences::Save();
    };
    for (const int bytes : {0, 5, 100}) {
        Preferences::SetInt("candies", bytes);
        ASSERT_TRUE(Preferences::Save());
        EXPECT_EXIT(saveAndDieAfter(bytes), KilledBySignal(SIGXFSZ), "");
        Boot();
        EXPECT_EQ(Preferences::All(), (Preferences::Table{{"candies", bytes}}));
    }
    // The child's unfinished draft was longer than what is saved now, so leftovers would show
    // after the end of the short text.
    Preferences::DeleteAll();
    Preferences::Save();
    EXPECT_THAT(OnDisk(), IsEmpty()) << "nothing of the longer draft is left";
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileAndTheNextSaveTriesAgain) {
    Preferences::SetInt("candies", 1);
    Preferences::Save();
    Preferences::SetInt("candies", 2);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays as it was, so the process can raise its
    // own limit again afterwards.
    const rlimit tiny{4, usual.rlim_max};
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // test process.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // The result is kept and checked later, because the limit would also apply to test output that
    // goes to a file.
    const bool saved = Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not save")));
    EXPECT_EQ(OnDisk(), (Preferences::Table{{"candies", 1}}));
    // Nothing was set since the failed save, so the value 2 must still count as unsaved.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(OnDisk(), (Preferences::Table{{"candies", 2}}));
}

TEST_F(PreferencesTest, WhatComponentsStoreOnPauseAndOnQuitIsSaved) {
    struct Keeper : Component {
        void OnApplicationPause(bool) override { Preferences::SetInt("pauses", Preferences::GetInt("pauses") + 1); }
        void OnDestroy() override { Preferences::SetBool("destroyed", true); }
    };
    Node::Create("Keeper")->AddComponent<Keeper>();
    Application::SetPaused(true);
    // Pausing twice counts as one pause, so the component is called once.
    Application::SetPaused(true);
    EXPECT_EQ(OnDisk(), (Preferences::Table{{"pauses", 1}}));
    // Ending the run destroys Keeper, and what it stores then must be saved too. The file
    // therefore has to be written after the nodes are gone.
    Boot();
    EXPECT_TRUE(Preferences::GetBool("destroyed"));
}

}  // namespace
}  // namespace engine
