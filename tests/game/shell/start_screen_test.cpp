/*
 * Walks from the start screen to the places it leads to: the first game or the choice of games,
 * the settings, the consent scene, the web pages and the quit question. Launch begins a test as a
 * player would, and some tests launch or enter again to see what outlasts a restart. Device
 * language, version and host are set beforehand, since the boot takes them up.
 */
#include "game/shell/start_screen.h"

#include "engine/animation/animation.h"
#include "engine/system/application.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/localization/localization_controller.h"
#include "game/core/settings.h"
#include "shell_test.h"
#include "support/recording_host.h"
#include "zrq/core/service_ui/warning_panel.h"

namespace game {
namespace {

using namespace testing;

class StartScreen : public ShellTest {
protected:
    static std::vector<std::string> ShownLogos() {
        std::vector<std::string> shown;
        for (const LocalizeLogos& entry : FindObjectOfType<StartScene>()->Logos) {
            if (entry.Logo->IsActiveSelf()) {
                shown.push_back(entry.Logo->GetName());
            }
        }
        return shown;
    }
};

TEST_F(StartScreen, LeadsIntoTheRoomOnceAndThenToTheChoiceOfGames) {
    Launch();
    Push("PlayButton");
    EXPECT_EQ(CurrentScene(), "Room");
    // Counts log lines with exactly this text, so a click reported twice would fail.
    EXPECT_EQ(std::ranges::count(LogLines, "ACTION: button_click", &LogMessage::Text), 1);

    Push("PauseButton");
    Push("HomeButton");
    EXPECT_EQ(CurrentScene(), "ChooseGame");
    Push("BackButton");
    Push("PlayButton");
    EXPECT_EQ(CurrentScene(), "ChooseGame");

    // A restart must not send the player to the Room a second time.
    Launch();
    Push("PlayButton");
    EXPECT_EQ(CurrentScene(), "ChooseGame");
}

TEST_F(StartScreen, LeavesTheNewcomersQuickHintsToTheFirstGame) {
    // Restarts the wait for a tip and looks after three quarters of the usual time, so a thumb
    // found by then can only be a quick hint. The second call, after entering the Room again, must
    // find none.
    const auto isHintedAtEarly = [this] {
        TipsController::ChangeMechanics(&NodeAt("PauseButton"));
        TipsController::ResetTips();
        Pass(GlobalSettings::Current().TipAppearTime * 0.75f);
        return static_cast<bool>(FindObjectOfType<TipThumb>());
    };
    Launch();
    Push("PlayButton");
    EXPECT_TRUE(isHintedAtEarly());
    Enter("Room");
    EXPECT_FALSE(isHintedAtEarly());
}

TEST_F(StartScreen, ShowsTheLogoOfTheLanguageOrElseTheFirst) {
    Settings.Platform.Device.Language = "Japanese";
    Launch();
    EXPECT_THAT(ShownLogos(), ElementsAre("Japanese"));
    Push("SettingsButton");
    // Turkish has no logo of its own, so the first entry, Latin, takes over from the Japanese one.
    Push("Flags/tr");
    EXPECT_THAT(ShownLogos(), ElementsAre("Latin"));
}

TEST_F(StartScreen, HasYorlaWaveWhenSheIsTapped) {
    Launch();
    const auto& skeleton = ComponentAt<Skeleton>("Stage/Yorla");
    ASSERT_TRUE(PassUntil([&] { return skeleton.AnimationName() == "Yorla_idle1"; }));
    // Tapped without settling, as the second that Settle lets pass could carry the skeleton beyond
    // the wave.
    Tap(NodeAt("Stage/Yorla"));
    EXPECT_EQ(skeleton.AnimationName(), "Yorla_wave");
}

TEST_F(StartScreen, ServesParents) {
    const auto host = std::make_shared<support::RecordingHost>();
    Settings.Platform.System = host;
    Settings.Product.Version = "3.1.4";
    Launch();
    EXPECT_EQ(TextAt("Version"), "3.1.4");
    EXPECT_FALSE(NodeAt("Given").IsActiveSelf());
    EXPECT_TRUE(NodeAt("Refused").IsActiveSelf());
    Push("PublisherButton");
    Push("PolicyButton");

    int loads = 0;
    // The tap and the direct Change below both ask for the consent scene before anything settles;
    // the count proves that it loads once.
    SceneManager::SceneLoaded() += [&](const Scene&, LoadMode) { ++loads; };
    Tap(NodeAt("ConsentButton"));
    ComponentAt<ConsentStatus>("ConsentButton").Change();
    Settle();
    EXPECT_EQ(CurrentScene(), "Consent");
    EXPECT_EQ(loads, 1);
    Push("TermsButton");
    EXPECT_THAT(host->OpenedUrls, ElementsAre("https://www.example.com/", HasSubstr("privacy"), HasSubstr("terms")));

    Push("BackButton");
    EXPECT_EQ(CurrentScene(), "Start");
    PressKey(KeyCode::Escape);
    Settle();
    EXPECT_TRUE(FindObjectOfType<zrq::WarningPanel>()) << "the quit question";
}

TEST_F(StartScreen, ATranslatedLogoIsLoadedByItsPath) {
    Settings.Files["resources/Logos.yaml"] =
        "folder: {main: {type: SpriteInfo, Sprite: logo/latin}, "
        "mainru: {type: SpriteInfo, Sprite: logo/cyrillic}}";
    Settings.Platform.Device.Language = "Russian";
    EnterMenuWith(
        "{name: Logo, components: [Image: {}, "
        "LogoTranslate: {LogoImage: ., LanguageIds: [ru, ja], LogoSpriteInfoPath: Logos/main}]}");
    // The language id is appended to the path, so ru loads Logos/mainru. For ja, which is listed
    // but has no sprite, an error is logged and the old picture stays. For de, which is not
    // listed, the plain Logos/main is used.
    EXPECT_EQ(PictureAt("Logo"), "logo/cyrillic");
    LocalizationController::ChangeLanguage("ja", true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Sprite wasn't found on path - Logos/mainja"));
    EXPECT_EQ(PictureAt("Logo"), "logo/cyrillic");
    LocalizationController::ChangeLanguage("de", true);
    EXPECT_EQ(PictureAt("Logo"), "logo/latin");
}

}  // namespace
}  // namespace game
