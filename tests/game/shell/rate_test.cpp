/*
 * Plays the rating dialogue as a player meets it: through scene switches, through taps on its
 * stars and buttons, and through direct calls that show it as a panel. The fixture describes an
 * Android device whose host records the addresses opened, so a test can compare the scene reached,
 * the counts in the preferences and the pages opened. Settings and replaced files have to be in
 * place before Enter, which boots with them. The parsers of language names are tested by
 * themselves, without the fixture.
 */
#include "engine/audio/audio_source.h"
#include "engine/system/preferences.h"
#include "engine/timing/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/shell/rate/rate_me_module.h"
#include "game/shell/rate/rate_me_text.h"
#include "shell_test.h"
#include "support/recording_host.h"
#include "zrq/core/localization/languages.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using zrq::Language;

class RateDialogue : public ShellTest {
protected:
    // System has its own initialiser, which runs before this body, so the host already exists when
    // it is handed over.
    RateDialogue() {
        Settings.Platform.Device.Kind = PlatformKind::Android;
        Settings.Platform.System = System;
    }

    /// Gives the scene that the switch has come to.
    std::string Go(const std::string& scene) {
        // The switch may be diverted to the dialogue, so the scene is read back after settling and
        // not taken from the argument.
        SceneLoader::SwitchToScene(scene);
        Settle();
        return CurrentScene();
    }

    /// Starts anew, and leaves games until the dialogue stands in the way to the shop.
    void ReachDialogue() {
        // Room to Yard, Yard to Loundry and Loundry to Shop make three exits, and the third brings
        // the dialogue.
        Enter("Room");
        Go("Yard");
        Go("Loundry");
        ASSERT_EQ(Go("Shop"), "RateMeScene");
    }

    /// Positive, negative and declined.
    static std::array<int, 3> Counts() {
        return {Preferences::GetInt("RateMeModule:positive"), Preferences::GetInt("RateMeModule:negative"),
                Preferences::GetInt("RateMeModule:closed")};
    }

    static AudioSource& Voice() { return ComponentAt<AudioSource>("RateMeAudio"); }

    const std::shared_ptr<support::RecordingHost> System = std::make_shared<support::RecordingHost>();
};

TEST_F(RateDialogue, ItComesOnTheThirdAndSeventhExitFromAGameAndNeverOnADesktop) {
    for (const auto& [platform, expected] :
         {std::pair(PlatformKind::Android, std::vector{3, 7}), {PlatformKind::Desktop, {}}}) {
        Settings.Platform.Device.Kind = platform;
        Enter("Shop");
        std::vector<int> asked;
        int exits = 0;
        for (const std::string scene : GameScenes) {
            Go(scene);
            // Loading the same game again is not an exit: the two switches add one to the count,
            // and the dialogue must still come at 3 and 7.
            Go(scene);
            ++exits;
            if (Go("Shop") == "RateMeScene") {
                asked.push_back(exits);
                Push("CloseButton");
            }
            ASSERT_EQ(CurrentScene(), "Shop");
        }
        EXPECT_EQ(asked, expected);
    }
}

TEST_F(RateDialogue, EveryAnswerIsCountedOnceAndTheSwitchGoesOn) {
    // Five stars lead on without the button, while the next test shows that three or one do not.
    // In the row Star5, Star1 the later star arrives before the dialogue leaves, so the answer
    // turns negative. Closing after four stars still counts as positive, after three as declined.
    const std::pair<std::vector<const char*>, std::array<int, 3>> cases[]{
        {{"Star5"}, {1, 0, 0}},
        {{"Star5", "Star4", "RateButton"}, {1, 0, 0}},
        {{"Star4", "CloseButton"}, {1, 0, 0}},
        {{"Star2", "RateButton"}, {0, 1, 0}},
        {{"Star5", "Star1"}, {0, 1, 0}},
        {{"RateButton", "CloseButton"}, {0, 0, 1}},
        {{"Star3", "CloseButton"}, {0, 0, 1}},
    };
    for (const auto& [taps, counts] : cases) {
        SCOPED_TRACE(testing::PrintToString(taps));
        ReachDialogue();
        for (const char* name : taps) {
            // Tapped without settling in between, because Settle lets over a second pass and Star5
            // could then leave before the next tap.
            Tap(ScreenPoint(NodeAt(name)));
        }
        Pass(1.2f);
        Settle();
        EXPECT_EQ(CurrentScene(), "Shop");
        EXPECT_EQ(Counts(), counts);
        // A positive answer opens one page and the others none. The exchange empties the record
        // for the next row.
        EXPECT_EQ(std::ssize(std::exchange(System->OpenedUrls, {})), counts[0]);
        EXPECT_FALSE(Voice().IsPlaying() || RateMeModule::IsVisible());
        // The counts live in the preferences and would otherwise add up from row to row.
        Preferences::DeleteAll();
    }
}

TEST_F(RateDialogue, AStarLightsThoseToItsLeftAndTheQuestionIsSpokenUnlessSoundIsOff) {
    ReachDialogue();
    EXPECT_TRUE(Voice().IsPlaying() && !Voice().Mute);
    // The higher star comes first, so the second tap also proves that stars 2 and 3 go out again.
    for (const int tapped : {3, 1}) {
        Push("Star" + std::to_string(tapped));
        for (int star = 1; star <= 5; ++star) {
            EXPECT_EQ(PictureAt("Star" + std::to_string(star)),
                      star <= tapped ? "ui/rate_star_on" : "ui/rate_star_off");
        }
    }
    EXPECT_EQ(CurrentScene(), "RateMeScene");

    // ReachDialogue restarts the application, so the muting has to outlast that too.
    SoundManager::MuteSound(true);
    ReachDialogue();
    EXPECT_TRUE(Voice().Mute);
}

TEST_F(RateDialogue, EveryLanguageHasItsOwnVoiceAndATextThatFits) {
    Enter("Shop");
    std::set<std::string> found;
    for (const Language language : zrq::Languages::available_languages()) {
        zrq::Languages::SetLanguage(language);
        Step(2);
        // The second argument forces the dialogue; without it, a call so soon after the last one
        // would be refused.
        RateMeModule::ShowDialogue(true, true, false);
        const Text& question = ComponentAt<Text>("Question");
        EXPECT_FALSE(question.IsCutOff() || question.HasMissingGlyph()) << question.GetText();
        // Texts and clip paths share one set, where a repeated string counts once. The 24 expected
        // below are thus 12 languages with two strings each, none shared.
        found.insert({question.GetText(), Voice().Clip()->GetPath()});
        RateMeModule::ShowDialogue(false, false, false);
    }
    EXPECT_EQ(found.size(), 24u);
}

TEST_F(RateDialogue, AMissingLanguageFallsBackToRussianOrEnglish) {
    Settings.Files["resources/ProjectSettings.yaml"] =
        "{type: ProjectSettingsContainer, available_languages: [English, Ukrainian, Polish, Czech]}";
    Settings.Files["resources/RateMeModuleRes/RateMeText.txt"] = "English:en\nRussian:ru\nCzech:cs";
    Enter("Shop");
    // Text and voice fall back separately: Czech has its own text here but speaks English.
    // Ukrainian gets Russian although that is not among the available languages.
    for (const auto& [language, text, clip] : {std::tuple(Language::Ukrainian, "ru", "voice/ru/rate_us"),
                                               {Language::Polish, "en", "voice/en/rate_us"},
                                               {Language::Czech, "cs", "voice/en/rate_us"}}) {
        zrq::Languages::SetLanguage(language);
        Step(2);
        EXPECT_EQ(RateMeModule::GetLocalisedText(), text);
        EXPECT_EQ(RateMeModule::GetLocalisedAudio()->GetPath(), clip);
    }
}

TEST(RateMeText, WhatNamesNoLanguageIsSkipped) {
    // The first colon ends the name, so "English:a:b" gives "a:b". A lone carriage return also
    // ends a line, names are matched by case, numbers are refused, and the later French line
    // replaces the earlier with an empty text.
    EXPECT_THAT(ParseRateMeText("English:a:b\r\n:c\rGerman\nrussian:d\n99:e\n\nFrench:f\nFrench:"),
                ElementsAre(Pair(Language::English, "a:b"), Pair(Language::French, "")));
    EXPECT_EQ(ParseRateMeClipName("rateme_Thai_2"), Language::Thai);
    for (const char* name : {"rateme", "rateme_", "rate_Thai", "rateme_Pirate"}) {
        EXPECT_FALSE(ParseRateMeClipName(name)) << name;
    }
}

TEST_F(RateDialogue, UnforcedThePanelWaitsItsIntervalAndGivesUpAfterThreeRefusals) {
    Enter("Shop");
    for (int refusal = 0; refusal < 3; ++refusal) {
        ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false));
        const Image& shade = ComponentAt<Image>("RatePanel");
        EXPECT_EQ(shade.Alpha(), 0);
        // With game time stopped the shade must still reach its full 100/255, so the fade cannot
        // depend on the time scale.
        Time::SetScale(0);
        Pass(0.5f);
        Time::SetScale(1);
        EXPECT_EQ(shade.Alpha(), 100.f / 255);
        Push("RatePanel/CloseButton");
        EXPECT_FALSE(RateMeModule::rate_me_panel()->IsActiveSelf());
        // Refused at once after closing; the 60 seconds that follow make the next round's call
        // succeed.
        EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
        Pass(60);
    }
    // The interval has passed again, so this refusal comes from the three closings, and it holds
    // after the restart below.
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
    Enter("Shop");
    EXPECT_FALSE(RateMeModule::IsValidEvaluation());
}

TEST_F(RateDialogue, TheControlsAlsoServeOutsideIt) {
    EnterMenuWith(R"(
        {name: Plain, rect: {size: 100, position: [-300, 0]}, components: [Image: {}, StarScript: {}]},
        {name: Rate, rect: {size: 100}, components: [Image: {}, Button: {}, RateButtonScript: {ignoreStars: true}]},
        {name: Close, rect: {size: 100, position: [300, 0]}, components: [Image: {}, CloseButton: {}]})");
    EXPECT_EQ(ComponentAt<Image>("Plain").Alpha(), 100.f / 255);
    Push("Close");
    EXPECT_EQ(CurrentScene(), "Start");

    Go("Menu");
    Push("Plain");
    EXPECT_EQ(ComponentAt<Image>("Plain").Alpha(), 1);
    // With ignoreStars set, the button counts a positive answer though no dialogue is open.
    Push("Rate");
    EXPECT_THAT(Counts(), ElementsAre(1, 0, 0));
}

TEST_F(RateDialogue, TheParentsHeartLeadsThroughTheVoterPopupToTheStore) {
    for (const auto platform : {PlatformKind::Desktop, PlatformKind::Ios}) {
        Settings.Platform.Device.Kind = platform;
        Launch();
        Push("VoterButton");
        Push("VoteButton");
        Push("CloseButton");
        EXPECT_EQ(OpenPopups(), 0u);
    }
    EXPECT_THAT(System->OpenedUrls, ElementsAre(HasSubstr("https://ios-store.example.com/app/id1000000002")));
    // Errors are collected over both rounds, so the one expected here also shows that the iOS
    // round logged none.
    EXPECT_THAT(TakeErrors(), ElementsAre(RateMeModule::no_store_error)) << "a desktop has no store page";
}

}  // namespace
}  // namespace game
