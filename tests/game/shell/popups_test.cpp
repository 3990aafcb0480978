/*
 * Opens the shell's popups over real scenes and checks what their buttons do to the scene, the
 * sound, the language and the number of open popups. Most tests enter or launch a scene, open a
 * popup by its button or by its type, push its controls and then compare the state that the game's
 * managers report. The last test uses the sound and language switches in a plain menu, without a
 * popup around them.
 */
#include <cstdio>
#include <set>

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/analytics.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/game_context.h"
#include "game/core/localization/language_manager.h"
#include "game/core/localization/localization_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/shell/popups/parent_check_popup.h"
#include "game/shell/popups/settings_popup.h"
#include "shell_test.h"

namespace game {
namespace {

using namespace testing;

using Popups = ShellTest;

TEST_F(Popups, CongratulationsLeadAlongTheChainOfGames) {
    // The first three games lead to one another and then to the choice screen. The five minigames
    // form a ring, so MatchItemsMinigame comes back to CleanDirtItemsMinigame. Shop has no
    // follower and stays where it is.
    const std::pair<const char*, const char*> chain[] = {
        {"Room", "Loundry"},
        {"Loundry", "Yard"},
        {"Yard", "ChooseGame"},
        {"CleanDirtItemsMinigame", "ChooseItemMinigame"},
        {"ChooseItemMinigame", "WashClothMinigame"},
        {"WashClothMinigame", "FindTraceMinigame"},
        {"FindTraceMinigame", "MatchItemsMinigame"},
        {"MatchItemsMinigame", "CleanDirtItemsMinigame"},
        {"Shop", "Shop"},
    };
    for (const auto& [scene, next] : chain) {
        Enter(scene);
        Open(TPopupType::Congrats);
        Push("NextButton");
        EXPECT_EQ(CurrentScene(), next);
        EXPECT_EQ(OpenPopups(), 0u);
    }
}

TEST_F(Popups, CongratulationsCountTheLastCandiesIgnoreStrayTapsAndCanRestart) {
    Enter("Yard");
    // This reference turns false once its node is destroyed. The scene's name is the same after a
    // restart, so only this shows that the scene was really replaced.
    const Ref<Node> playArea = NodeAt("Canvas/Play");
    CandyCollector::Instance().SpawnCandies(2, 1);
    Step();
    GameContext::Instance().EndGame(true);
    // The purse is still hidden at 0.3 s and visible with a count of 0 at 0.55 s. It reaches 2
    // only later, so the candies are counted in before the player's eyes.
    Pass(0.3f);
    EXPECT_FALSE(NodeAt("Purse").IsActiveInHierarchy());
    // Taps the place of the pause button while the end of the game is playing. The single open
    // popup counted below shows that no pause was added.
    Tap(ScreenPoint(NodeAt("PauseButton")));
    Pass(0.25f);
    EXPECT_TRUE(NodeAt("Purse").IsActiveInHierarchy());
    EXPECT_EQ(TextAt("Purse/Count"), "0");
    Settle();
    EXPECT_EQ(TextAt("Purse/Count"), "2");
    Push("Shade");
    EXPECT_EQ(OpenPopups(), 1u);

    Push("RestartButton");
    EXPECT_EQ(CurrentScene(), "Yard");
    EXPECT_FALSE(playArea) << "the scene is a new one";
}

TEST_F(Popups, MutesAndLanguageOutlastARestart) {
    Launch();
    Push("SettingsButton");
    EXPECT_EQ(NodeAt("Check").Parent()->GetName(), "en");
    Push("SoundButton");
    EXPECT_TRUE(SoundManager::IsSoundMuted());
    EXPECT_FALSE(SoundManager::IsMusicMuted());
    Push("MusicButton");
    Push("Flags/zh-CN");
    EXPECT_EQ(NodeAt("Check").Parent()->GetName(), "zh-CN");

    // A second launch stands for closing and reopening the game, so what is checked from here on
    // must come from stored preferences.
    Launch();
    EXPECT_EQ(LanguageManager::LoadedLanguage(), "zh-CN");
    Push("SettingsButton");
    EXPECT_EQ(NodeAt("Check").Parent()->GetName(), "zh-CN");
    EXPECT_EQ(PictureAt("SoundButton"), "ui/sound_off");
    EXPECT_EQ(PictureAt("MusicButton"), "ui/music_off");
    // Unmuting the sound must leave the music muted, as the two settings are stored and switched
    // separately.
    Push("SoundButton");
    EXPECT_EQ(PictureAt("SoundButton"), "ui/sound_on");
    EXPECT_FALSE(SoundManager::IsSoundMuted());
    EXPECT_TRUE(SoundManager::IsMusicMuted());
}

TEST_F(Popups, ALanguageButtonChoosesOnThePressAndMovesTheCheck) {
    Launch();
    const auto popup = Open(TPopupType::Settings).As<SettingsPopup>();
    const auto button = NodeAt("Panel/Frame").AddComponent<LanguageButton>();
    // The button is added by hand, so its code and its popup have to be filled in before it is
    // pressed.
    button->LanguageCode = "zh-CN";
    button->SettingsPopup = popup;
    // There is no Release, which shows that the choice is made on the press itself.
    Press(ScreenPoint(NodeAt("Panel/Frame")) + Vec2(250, 120));
    EXPECT_EQ(LocalizationController::GetCurrentLanguageCode(), "zh-CN");
    // zh-CN is the last entry in the popup's list, so the check mark must now sit in that entry's
    // place.
    EXPECT_EQ(popup->Circle->Parent(), popup->Languages.back().CheckPlace);
}

TEST_F(Popups, PauseGoesOnByAnyOfItsWaysOut) {
    Enter("Room");
    // Pausing replaces this category with "pause", and each way out must bring it back.
    AnalyticsGameUtil::SetCurrentCategory("room");
    for (const char* wayOut : {"ContinueButton", "CloseButton", "Shade"}) {
        Push("PauseButton");
        EXPECT_EQ(AnalyticsGameUtil::GetCurrentSceneCategory(), "pause");
        // A push on the frame itself must not close the popup, though one on the shade around it
        // does. The congratulations popup differs: there the shade does nothing.
        Push("Frame");
        EXPECT_EQ(OpenPopups(), 1u);
        Push(wayOut);
        EXPECT_EQ(OpenPopups(), 0u) << wayOut;
        EXPECT_EQ(AnalyticsGameUtil::GetCurrentSceneCategory(), "room");
    }
}

TEST_F(Popups, AButtonOpensItsPopupAtMostOnceASecond) {
    Launch();
    Tap(NodeAt("SettingsButton"));
    // The popup is closed at once, so that finding none open after the second tap means that the
    // tap was ignored.
    PopupManager::Instance().CloseCurrentPopup();
    Pass(0.5f);
    Tap(NodeAt("SettingsButton"));
    EXPECT_EQ(OpenPopups(), 0u);
    Pass(0.5f);
    // A second after the first tap but only half a second after the ignored one, so an ignored tap
    // does not start the wait again.
    Tap(NodeAt("SettingsButton"));
    EXPECT_EQ(OpenPopups(), 1u);
}

TEST_F(Popups, TheParentCheckLetsOnlyTheRightAnswerThrough) {
    Launch();
    const auto check = Open(TPopupType::ParentCheck).As<ParentCheckPopup>();
    std::set<int> sums;
    int sum = 0;
    // A hundred draws make it very unlikely that one of the eight possible sums is missed. With
    // both numbers at least 1, the smallest is 1 + 1 = 2. After the loop, sum holds the answer to
    // the question now on display.
    for (int draws = 0; draws < 100; ++draws) {
        check->SetAnswers();
        int first = 0;
        int second = 0;
        ASSERT_EQ(std::sscanf(TextAt("Question").c_str(), "%d + %d = ?", &first, &second), 2);
        EXPECT_GT(std::min(first, second), 0);
        sums.insert(sum = first + second);
    }
    EXPECT_THAT(sums, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));

    int passes = 0;
    check->SetSucessAction([&] { ++passes; });
    // Picks an answer that is surely wrong: 2 for a sum of 7, say, and 3 only when 2 would be
    // right.
    Tap(NodeAt(sum == 2 ? "Answers/3" : "Answers/2"));
    Step(3);
    // Three frames after a wrong answer the panel is tilted. It must be looked at before Settle,
    // which lets the movement finish.
    EXPECT_NE(check->PanelRect->LocalRotation(), 0);
    Settle();
    EXPECT_EQ(passes, 0);
    Push("Answers/" + std::to_string(sum));
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(OpenPopups(), 0u);

    // Closing the popup must not run the action, so the count stays at the 1 from the correct
    // answer.
    Open(TPopupType::ParentCheck).As<ParentCheckPopup>()->SetSucessAction([&] { ++passes; });
    Push("CloseButton");
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(OpenPopups(), 0u);
}

TEST_F(Popups, EveryFlagGivesTextsThatAreCompleteAndFit) {
    Enter("Consent");
    for (const auto type :
         {TPopupType::Congrats, TPopupType::ParentCheck, TPopupType::NoConnection, TPopupType::Voter}) {
        // The popups are left open on top of one another, so that their labels are all present
        // when the language changes. Settings comes last, which puts its flags on top where they
        // can be tapped.
        Open(type);
    }
    // This is a copy of the list, so the loop does not depend on the popup's own one.
    const auto flags = Open(TPopupType::Settings).As<SettingsPopup>()->Languages;
    // There must be one flag for each localization file; a new language without a flag fails here.
    ASSERT_EQ(flags.size(), Resources::List("Localization").size());
    for (const auto& flag : flags) {
        Tap(flag.Button->GetNode());
        Step(2);
        ASSERT_EQ(LanguageManager::LoadedLanguage(), flag.LanguageCode);
        // The labels are looked up again for each language and checked for the right text, for
        // glyphs the font lacks and for text that does not fit.
        for (const auto& label : FindObjectsOfType<LocalText>()) {
            SCOPED_TRACE(flag.LanguageCode + " " + label->Key);
            const auto text = label->GetComponent<Text>();
            EXPECT_EQ(text->GetText(), LocalizationController::GetText(label->Key, "missing"));
            EXPECT_FALSE(text->HasMissingGlyph());
            EXPECT_FALSE(text->IsCutOff());
        }
    }
}

using Switches = ShellTest;

TEST_F(Switches, OutsideAPopupMuteAndShowItAndFollowTheLanguage) {
    EnterMenuWith(R"(
        {name: SoundButton, extends: shell/parts/button, with: {icon: sound_on}},
        {name: MusicButton, extends: shell/parts/button, with: {icon: music_on}, rect: {position: [300, 0]}},
        {name: Flag, components: [Image: {}, ChangeLanguage: {IconsInfo: common/language_icons, LanguageIcon: .}]},
        {name: Switch, components: [MusicSoundSwitch: {
            SoundButton: SoundButton, SoundImage: SoundButton, SoundOn: ui/sound_on, SoundOff: ui/sound_off,
            MusicButton: MusicButton, MusicImage: MusicButton, MusicOn: ui/music_on, MusicOff: ui/music_off}]})");
    Push("SoundButton");
    Push("MusicButton");
    // The second push on the sound button undoes the first, while the music was pushed once. One
    // ends up on and the other off, which would show a switch wired to the wrong setting.
    Push("SoundButton");
    EXPECT_FALSE(SoundManager::IsSoundMuted());
    EXPECT_TRUE(SoundManager::IsMusicMuted());
    EXPECT_EQ(PictureAt("SoundButton"), "ui/sound_on");
    EXPECT_EQ(PictureAt("MusicButton"), "ui/music_off");

    EXPECT_EQ(PictureAt("Flag"), "ui/flag_en");
    // No frame is stepped before the next check, so the flag must change within this call.
    LocalizationController::ChangeLanguage("ko", true);
    EXPECT_EQ(PictureAt("Flag"), "ui/flag_ko");
}

}  // namespace
}  // namespace game
