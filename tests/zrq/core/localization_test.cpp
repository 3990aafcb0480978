/*
 * Boots the game against a faked device, file set and web server and checks which language and
 * which word table end up in use. LanguageTest puts tables in as resource files; DownloadTest
 * inherits it, serves the tables from a fake server instead and looks at the cache folder on disk.
 * Settings, files and replies have to be in place before the boot that reads them. Most checks go
 * through the single key "hello", whose text tells which table was loaded.
 */
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/ui/text.h"
#include "support/web_server.h"
#include "zrq/core/localization/languages.h"
#include "zrq/core/localization/localization_manager.h"
#include "zrq/core/localization/localization_text.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

// Pastes the text in unescaped, so a quote or backslash in it would break the JSON. Table("Oops")
// gives one entry that maps "hello" to "Oops".
std::string Table(const std::string& hello) {
    return R"({"data": [{"key": "hello", "text": ")" + hello + R"("}]})";
}

// The second argument comes back when no table is loaded at all, so "default" in a result means
// that loading failed and not that the text was wrong.
std::string Hello() {
    return LocalizationManager::GetString("hello", "default");
}

struct LanguageTest : support::FrameworkTest {
    // The language's lower-case name and ".json" are added to the prefix: "Words/" leads to
    // Words/english.json, and a web address as prefix leads to a download.
    void UseTexts(const std::string& root, const std::string& format = "JsonSingleRoot") {
        UseSettings("first_scene_name: A, available_languages: [English, Russian, German], locale_text_format: " +
                    format + ", localized_text_path: {prefix: '" + root + "'}");
    }

    // German is among the available languages but gets no table here; the fallback test depends on
    // that gap.
    void UseLocalTexts() {
        UseTexts("Words/");
        Settings.Files["resources/Words/english.json"] = Table("Hello");
        Settings.Files["resources/Words/russian.json"] = Table("Привет");
    }

    void StartGame() {
        BootInto("InitScene");
        // Both conditions are needed, because the new scene is current before the switch to it has
        // ended. A failed ASSERT ends only this helper, and the calling test runs on.
        ASSERT_TRUE(PassUntil([] { return CurrentScene() == "A" && !SceneLoaderBase::IsLoadingLevel(); }));
    }
};

// Each case boots twice: first with nothing saved, so that the device's language decides, then
// with another device language, which the saved choice must outweigh.
TEST_F(LanguageTest, TheDeviceDecidesAtFirstAndTheSavedChoiceEverAfter) {
    const struct {
        const char *Device, *Available;
        Language Detected;
    } cases[]{
        {"russian", "English, Russian", Language::Russian}, {"Ukrainian", "English, Russian", Language::Russian},
        {"Catalan", "German, Spanish", Language::Spanish},  {"Catalan", "German, English", Language::English},
        {"Kazakh", "German, Russian", Language::German},    {"Ukrainian", "Russian, Ukrainian", Language::Ukrainian},
    };
    for (const auto& [device, available, detected] : cases) {
        UseSettings(std::string("available_languages: [") + available + "]");
        Settings.Platform.Device.Language = device;
        BootInto("A");
        EXPECT_EQ(Languages::GetLanguage(), detected) << device << " among " << available;

        // In the first case a second detection would now give English, so staying with Russian
        // proves that the saved value was used.
        Settings.Platform.Device.Language = "English";
        BootInto("A");
        EXPECT_EQ(Preferences::GetInt("CurrentLanguage"), static_cast<int>(detected));
        EXPECT_EQ(Languages::GetLanguage(), detected);
        // Without this the choice saved here would decide the next case as well.
        Preferences::DeleteAll();
    }
}

TEST_F(LanguageTest, AChangeReachesTheScenesTextsAndAMissingTableFallsBackToTheMainOne) {
    UseLocalTexts();
    // The key "bye" is in neither table, so that node has to keep the text it was written with,
    // and without an error being logged.
    Settings.Files["scenes/A.yaml"] = R"(children:
      - {name: Known, components: [Text: {text: Hi}, LanguageTextKey: {text_key: hello}]}
      - {name: Unknown, components: [Text: {text: Bye}, LanguageTextKey: {text_key: bye}]})";
    StartGame();
    const auto shown = [] { return ComponentAt<Text>("Known").GetText() + ComponentAt<Text>("Unknown").GetText(); };
    EXPECT_EQ(shown(), "HelloBye");

    Languages::SetLanguage(Languages::GetNextLanguage());
    EXPECT_EQ(shown(), "ПриветBye");

    // A language outside the available ones is refused with an error and the current one stays.
    Languages::SetLanguage(Language::Thai);
    EXPECT_THAT(TakeErrors(), ElementsAre("LocalizationManager: Language are not available for project Thai"));
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);

    // The language does become German although the words shown are the English ones. As German is
    // last in the list, the next language wraps round to English.
    Languages::SetLanguageByName("German");
    EXPECT_EQ(shown(), "HelloBye");
    EXPECT_EQ(Languages::GetLanguage(), Language::German);
    EXPECT_EQ(Languages::GetNextLanguage(), Language::English);
    // The missing table is logged, but not as an error: the errors taken below hold only the
    // missing key.
    EXPECT_EQ(LinesWith("Text file for German not found !"), 1);

    // Unlike a scene text, a direct request for an unknown key with an empty default yields "####"
    // and an error.
    EXPECT_EQ(LocalizationManager::GetString("bye", ""), "####");
    EXPECT_THAT(TakeErrors(), ElementsAre("LocalizationManager: Text with key 'bye'  does not exist ."));
}

TEST_F(LanguageTest, AnUnsupportedFormatHoldsNoTransition) {
    UseTexts("Words/", "Obsolete");
    // Start-up normally waits for the table, so this would time out if a format that can't be
    // loaded kept it waiting.
    StartGame();
    EXPECT_EQ(Hello(), "default");
    EXPECT_THAT(TakeErrors(), ElementsAre("LoadableLangText: are not supported text format Obsolete",
                                          HasSubstr("get the string [hello] early")));
}

TEST_F(LanguageTest, ClipsGoByTheirEntrysNameAndTheLanguagesOwnComeFirst) {
    UseLocalTexts();
    // Names are compared without regard to case, so CHEER clashes with Cheer: the first entry
    // stays and the second is reported.
    Settings.Files["resources/Sounds/NonLanguage.yaml"] = "folder: {Cheer: effects/fanfare, CHEER: effects/tick}";
    Settings.Files["resources/Sounds/MultiLanguage/Russian.yaml"] = "folder: {cheer: voice/ru/praise_1}";
    BootInto("A");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't add sound [CHEER]")));

    // Russian comes first so that the step to English also shows that the voice clip doesn't
    // linger once its language is left.
    for (const auto& [language, path] :
         {std::pair(Language::Russian, "voice/ru/praise_1"), {Language::English, "effects/fanfare"}}) {
        Languages::SetLanguage(language);
        EXPECT_EQ(LocalizationManager::GetSound("cHeer")->GetPath(), path);
    }
    EXPECT_EQ(LocalizationManager::GetSound("boo"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("LocalizationManager: Sound [boo] not found!"));
}

// Leaves the settings alone, so the game's own tables, sounds and fonts are put to the test.
TEST_F(LanguageTest, TheShippedContentCoversEveryLanguage) {
    BootInto("A");
    EXPECT_NE(LocalizationManager::GetSound(ZRQSettings::settings().click_btn_sound), nullptr);
    for (const Language language : Languages::available_languages()) {
        Languages::SetLanguage(language);
        EXPECT_EQ(LocalizationManager::loaded_text_lang(), language);
        // Sets real phrases in each language, so a font that lacks a letter of its script fails
        // here.
        const auto text = Node::Create("Probe")->AddComponent<Text>();
        text->SetText(LocalizationManager::GetString("quit_dialogue", "") +
                      LocalizationManager::GetString("play_btn", ""));
        EXPECT_FALSE(text->HasMissingGlyph()) << text->GetText();
    }
}

TEST_F(LanguageTest, EveryLayoutIsReadAndTheFirstOfTwoEqualKeysWins) {
    // Three spellings of the same rows: "a", "n" and a second "a". The XML has a foreign element
    // to be passed over. The comma-separated one mixes its line ends, has a row without a key, and
    // has spaces and a backslash that must go; its 007 reads as 7.
    const std::pair<TextFormat, const char*> files[]{
        {TextFormat::JsonSeveralRoot, R"({"more": 1, "data": [{"key": "a", "text": "x, y", "note": 2},
                                          {"key": "n", "text": "7"}, {"key": "a", "text": "late"}]})"},
        {TextFormat::XmlSingleRoot, R"(<LocalizationText><data><String key="a" text="x, y"/><Other key="n"/>
                                       <String key="n" text="7"/><String key="a" text="late"/></data></LocalizationText>)"},
        {TextFormat::Obsolete, "Keys,German,English\r\n a ,z,\"x, \\y \"\n\r,skipped,line\rn,1,007,extra\na,,late"},
    };
    for (const auto& [format, content] : files) {
        const auto table = LocalizationText::TryParse(content, format, "English");
        ASSERT_NE(table, nullptr) << content;
        // The repeated key stays in the data, hence three rows; only the lookup prefers the
        // earlier one. It also minds case, as "A" finds nothing.
        EXPECT_EQ(table->data.size(), 3u);
        EXPECT_EQ(table->Get("a", "?") + "|" + table->Get("n", "?") + "|" + table->Get("A", "?"), "x, y|7|?");
    }
    // A language without a column gives null, whereas content of the wrong shape throws.
    EXPECT_EQ(LocalizationText::TryParse(files[2].second, TextFormat::Obsolete, "Thai"), nullptr);
    EXPECT_ANY_THROW(LocalizationText::TryParse("<html/>", TextFormat::XmlSingleRoot, ""));
    EXPECT_ANY_THROW(LocalizationText::TryParse(R"({"error": 1})", TextFormat::JsonSingleRoot, ""));
}

struct DownloadTest : LanguageTest {
    // Runs after the members below are initialised, so the server already exists when its client
    // is handed out.
    DownloadTest() {
        UseTexts("https://texts.example/all/");
        Settings.Platform.Web = Server.Client();
        Server.Serve("/all/english.json", {.Body = Table("Hello")});
    }

    // Throws if the cache folder doesn't exist. The order of the entries is unspecified, so a test
    // that expects several files must not depend on it.
    std::vector<std::string> FilesInCache() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Cache)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().lexically_relative(Cache));
            }
        }
        return files;
    }

    support::WebServer Server;
    const fs::path Cache = DataFolder.Path() / "cache";
};

TEST_F(DownloadTest, TheFirstSceneWaitsForTheTableWhichIsThenCachedForThisVersion) {
    StartGame();
    EXPECT_EQ(Hello(), "Hello");
    ASSERT_EQ(Server.Queries.size(), 1u);
    EXPECT_EQ(Server.Queries[0].Url, "https://texts.example/all/english.json");
    EXPECT_THAT(FilesInCache(), ElementsAre("CachedText/english1.0.0.t"));

    // The server now has other words, so "Hello" and an unchanged query count show that the second
    // start read the cache.
    Server.Serve("/all/english.json", {.Body = Table("Newer")});
    StartGame();
    EXPECT_EQ(Hello(), "Hello");
    EXPECT_EQ(Server.Queries.size(), 1u);

    // The version is part of the file's name, so a new one causes a new download beside the old
    // file. Its slashes and dots must not turn into folders, which the pattern below checks.
    Settings.Product.Version = "/../../2";
    StartGame();
    EXPECT_EQ(Hello(), "Newer");
    EXPECT_THAT(FilesInCache(), AllOf(SizeIs(2), Each(MatchesRegex("CachedText/[^/]+\\.t"))));
}

TEST_F(DownloadTest, AnEmptyOrHalfWrittenCacheFileIsReplaced) {
    StartGame();
    // An empty file and one cut off after 20 bytes. Two starts per round make one query: the first
    // replaces the file and the second reads it.
    for (const std::size_t length : {0, 20}) {
        Server.Queries.clear();
        fs::resize_file(Cache / "CachedText/english1.0.0.t", length);
        StartGame();
        EXPECT_EQ(Hello(), "Hello");
        StartGame();
        EXPECT_EQ(Server.Queries.size(), 1u);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LoadableLangText: Read cache error:")));
}

TEST_F(DownloadTest, AFailedOrUnreadableDownloadFallsBackAndIsNotCached) {
    Settings.Platform.Device.Language = "Russian";
    // First a good table under an error status, then a good status with a page that is no table.
    // Neither may be shown or stored, and only one of the two is logged as an error.
    for (const int status : {500, 200}) {
        Server.Serve("/all/russian.json", {.Body = status == 200 ? "<html>Log in" : Table("Oops"), .Status = status});
        StartGame();
        EXPECT_EQ(Hello(), "Hello");
        EXPECT_THAT(FilesInCache(), ElementsAre("CachedText/english1.0.0.t"));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LoadableLangText")));
}

TEST_F(DownloadTest, WithoutACacheFolderTheTableStillLoads) {
    fs::create_directories(Cache);
    // A plain file takes the name the folder needs, so nothing can be stored.
    std::ofstream(Cache / "CachedText") << "in the way";
    StartGame();
    EXPECT_EQ(Hello(), "Hello");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LoadableLangText")));
}

TEST_F(DownloadTest, ALateReplyDoesNotOverruleALaterChoice) {
    Server.Serve("/all/russian.json", {.Body = Table("Привет")});
    StartGame();
    Languages::SetLanguage(Language::Russian);
    // Chosen before the Russian reply has been handled. The steps below let it arrive, and its
    // words must not replace the English ones. English needs no third query.
    Languages::SetLanguage(Language::English);
    Step(5);
    EXPECT_EQ(Server.Queries.size(), 2u);
    EXPECT_EQ(Hello(), "Hello");
}

}  // namespace
}  // namespace zrq
