/*
 * Starts the game on data folders that hold odd values, refuse writing or are damaged, and checks
 * that it can still be played. Each test prepares a temporary folder first and only then makes a
 * `Family` on it, which taps its way through the scenes. Candies serve as the sign that progress
 * was read, earned or kept.
 */
#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>

#include "engine/system/preferences.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/localization/language_manager.h"
#include "playthroughs/family.h"
#include "support/engine_test.h"

namespace playtest {
namespace {

using namespace engine;
using game::CandiesController;
using testing::IsEmpty;
namespace fs = std::filesystem;

// Used twice: the test writes an odd value under each key, and at the end expects every stored
// preference to be listed here. A key that the game newly stores during this play must be added.
const std::vector<std::string> Keys = {
    // The game's.
    "first_start", "passLevel_counter", "room_count", "Loundry_opened", "Yard_opened", "GameContext_candies",
    "__tips_fist_session", "sound_mute", "music_mute", "LocalizationController_languageCode", "RateMeModule:closed",
    "RateMeModule:negative", "RateMeModule:positive",
    // The framework's.
    "CurrentLanguage", "ZRQMainVolume", "zrqgroupvolumeFX", "zrqgroupvolumeVOICE", "zrqgroupvolumeMUSIC",
    "zrqgroupmutedFX", "zrqgroupmutedVOICE", "zrqgroupmutedMUSIC", "vibroEnabled", "QualitySettingsLevel",
    "ObsoleteNotifications", "BuildNotify_1", "AppStoreInfoUpdateTime", "dateVersLastCheck", "dateFirstRequereUpdate",
    "requereVersionUpdateStr"};

/// As JSON.
const std::string OddValues[] = {"2147483647",
                                 "-2147483648",
                                 "-1",
                                 "3e38",
                                 "-0.5",
                                 R"("../Items/\u0000%s{}<b>\ud83e\udd8a")",
                                 R"("-9223372036854775808")",
                                 '"' + std::string(100'000, '9') + '"',
                                 R"("")",
                                 "[1e99, true]"};

// The parameter is an index into `OddValues`. Their order matters: the test takes indices 0 to 2
// for the whole numbers and sends only those to the room.
class OddPreferences : public testing::TestWithParam<std::size_t> {};

TEST_P(OddPreferences, InEveryKeyKeepNobodyFromPlaying) {
    const support::TempFolder data;
    std::string entries;
    for (const std::string& key : Keys) {
        // The values are JSON already, quotes included, so they go in as they are. Only the first
        // entry, met while `entries` is empty, gets no comma before it.
        entries += fmt::format(R"({}"{}": {})", entries.empty() ? "" : ",", key, OddValues[GetParam()]);
    }
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // family starts.
    std::ofstream(data.Path() / "preferences.json") << '{' << entries << '}';

    Family family(data.Path(), PlatformKind::Android);
    ASSERT_EQ(Family::Scene(), "Start");
    EXPECT_EQ(game::LanguageManager::LoadedLanguage(), "en");
    family.Tap("SettingsButton");
    family.Tap("CloseButton");
    // The room reads the most, and only whole numbers reach it.
    EXPECT_THAT(family.Finish(GetParam() < 3 ? "Room" : "ChooseItemMinigame"), IsEmpty());
    EXPECT_GT(CandiesController::Candies(), 0);
    family.Tap("NextButton");
    // On to the rate dialogue, which has counts to add to.
    for (int switches = 0; switches < 2 && Family::Scene() != "RateMeScene"; ++switches) {
        // If going home doesn't bring up the rate dialogue, the play button leads back into a game
        // for a second try.
        family.Tap("PauseButton");
        if (family.Tap("HomeButton") != "RateMeScene") {
            family.Tap("PlayButton");
        }
    }
    ASSERT_EQ(Family::Scene(), "RateMeScene");
    EXPECT_NE(family.Tap("CloseButton"), "RateMeScene");

    EXPECT_THAT(family.Game.TakeErrors(), IsEmpty());
    for (const auto& [key, value] : Preferences::All()) {
        EXPECT_THAT(Keys, testing::Contains(key)) << "the list above lacks a key";
    }
}

INSTANTIATE_TEST_SUITE_P(, OddPreferences, testing::Range<std::size_t>(0, std::size(OddValues)));

/// While it lives, file permissions bind this thread even if it is root's.
class NoPrivileges {
public:
    NoPrivileges() {
        syscall(SYS_capget, &m_Header, m_Usual.data());
        auto fewer = m_Usual;
        // Only the effective set shrinks. The permitted set keeps the capability, which lets the
        // destructor raise it again. For a user who never had it nothing changes.
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &m_Header, fewer.data());
    }
    ~NoPrivileges() { syscall(SYS_capset, &m_Header, m_Usual.data()); }

private:
    // Process 0 stands for the calling thread. Version 3 splits the capabilities over two 32-bit
    // words, hence the array.
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_Usual{};
};

TEST(DataFolder, ThatCannotBeWrittenStillGivesWhatItHoldsAndAGameToPlay) {
    const support::TempFolder data;
    std::ofstream(data.Path() / "preferences.json") << R"({"GameContext_candies": 50, "first_start": 0})";
    // The folder can still be listed and entered, but no file can be created, renamed or removed
    // in it. The preferences must be written before this.
    fs::permissions(data.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        // Made before the family and so destroyed after it: whatever the family saves on its way
        // out meets the same refusal.
        const NoPrivileges asAnyUser;
        Family family(data.Path(), PlatformKind::Android);
        // `Each` also holds for an empty list, so the first matcher makes sure that a failed save
        // was reported at all.
        EXPECT_THAT(family.Finish("ChooseItemMinigame"),
                    testing::AllOf(Not(IsEmpty()), Each(testing::HasSubstr("Could not save"))));
        EXPECT_GT(CandiesController::Candies(), 50);
    }
    // Without write permission the files in the folder couldn't be removed, and `TempFolder` would
    // leave it behind silently.
    fs::permissions(data.Path(), fs::perms::owner_all);
}

TEST(DataFolder, ThatIsDamagedGivesAFreshStartAndKeepsWhatIsEarnedThen) {
    using Path = const fs::path&;
    const std::pair<const char*, void (*)(Path)> damages[] = {
        {"noise in every file",
         [](Path data) {
             fs::create_directory(data / "cache");
             for (const char* file : {"preferences.json", "preferences.json.new", "cache/AppStoreInfo.json"}) {
                 // The length is given because the text contains null characters, at the first of
                 // which the string would otherwise end.
                 std::ofstream(data / file) << std::string("{\"\xff\0\0", 5);
             }
         }},
        {"folders for files, and a file for a folder",
         [](Path data) {
             // With something inside it, the folder can't be cleared away by a plain remove.
             fs::create_directories(data / "preferences.json/inside");
             std::ofstream(data / "cache");
         }},
        {"a link to itself", [](Path data) { fs::create_symlink("preferences.json", data / "preferences.json"); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        const support::TempFolder data;
        damage(data.Path());
        std::optional<Family> family(std::in_place, data.Path(), PlatformKind::Android);
        EXPECT_THAT(family->Finish("ChooseItemMinigame"), IsEmpty());
        const int candies = CandiesController::Candies();

        // `emplace` destroys the first family before it makes the second, so the candies can only
        // come back from the folder. That is why they are noted beforehand.
        family.emplace(data.Path(), PlatformKind::Android);
        EXPECT_EQ(CandiesController::Candies(), candies);
    }
}

}  // namespace
}  // namespace playtest
