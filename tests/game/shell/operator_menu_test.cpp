#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/ui/text.h"
#include "shell_test.h"
#include "support/recording_host.h"
#include "support/recording_services.h"
#include "zrq/audio/audio_controller_base.h"
#include "zrq/core/settings.h"
#include "zrq/logic/hidden_menu/test_helper.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The menu as a tester meets it: over the shipped scenes, with every module's controls.
class OperatorMenu : public ShellTest {
protected:
    OperatorMenu() {
        Settings.Platform.Device.Kind = PlatformKind::Android;
        // System and Java are declared further down but already exist here, since members are
        // initialised before the constructor's body runs.
        Settings.Platform.System = System;
        Settings.Platform.Java = Java;
    }

    void Knock() {
        // Six taps on the hidden spot bring up the entry screen, whose scene is checked before
        // anything is typed.
        for (int tap = 0; tap < 6; ++tap) {
            Tap(NodeAt("HiddenSpot"));
        }
        Settle();
        ASSERT_EQ(CurrentScene(), "HiddenMenu");
    }

    void OpenMenu() {
        Knock();
        Push("InputField");
        // The text is queued after the push on the input field, which has to be ready to receive
        // it, and before Enter is chosen.
        Input::QueueText("9085");
        Choose("Enter");
    }

    /// The control whose label holds that text.
    static Node& Control(const std::string& label) {
        for (const auto& text : FindObjectsOfType<Text>()) {
            // Matches part of a label, and the first match wins, so the text passed in must be
            // distinctive. The label's parent is returned, as that is the node to be tapped.
            if (text->GetText().find(label) != std::string::npos) {
                return *text->GetNode().Parent();
            }
        }
        // Throwing lets a test check for a label's presence with EXPECT_NO_THROW alone.
        throw std::runtime_error("Nothing reads " + label);
    }

    void Choose(const std::string& label) {
        Tap(Control(label));
        Settle();
    }

    const std::shared_ptr<support::RecordingHost> System = std::make_shared<support::RecordingHost>();
    const std::shared_ptr<support::RecordingJava> Java = std::make_shared<support::RecordingJava>();
};

TEST_F(OperatorMenu, ItLiesBehindTheVersionNumberAndEveryControlWorks) {
    // Set before the menu opens, so that the menu finds this answer when it asks Java for the
    // saved reminders.
    Java->Results["getAllSavedNotificationsString"] = std::string("One reminder");
    Launch();
    Knock();
    Choose("Cancel");
    EXPECT_EQ(CurrentScene(), "Start");

    OpenMenu();
    EXPECT_NO_THROW(Control("One reminder"));
    Choose("Rate app");
    EXPECT_THAT(System->OpenedUrls, ElementsAre(HasSubstr("details?id=com.razuzodoru.yorla")));
    Choose("Unlock progress");
    EXPECT_TRUE(zrq::ZRQSettings::isUnlockedProgress());
    Choose("Enable Music");
    EXPECT_TRUE(zrq::AudioControllerBase::GetGroup(zrq::AudioGroupSettings::MUSIC)->IsMuted());
    Choose("Test Helper");
    // Without this check, the expectation after "Clear data" would also pass if the key had never
    // been stored.
    ASSERT_TRUE(Preferences::HasKey("CurrentLanguage"));
    Choose("Clear data");
    EXPECT_FALSE(Preferences::HasKey("CurrentLanguage"));

    // The start screen is loaded behind the scene loader's back, and without its preferences. It must still lead on.
    Choose("Close");
    Push("PlayButton");
    EXPECT_NE(CurrentScene(), "Start");
    EXPECT_TRUE(FindObjectOfType<zrq::HiddenInformation::TestHelper>());

    SceneLoader::SwitchToScene("Start");
    Settle();
    OpenMenu();
    Choose("Unlock progress");
    EXPECT_FALSE(zrq::ZRQSettings::isUnlockedProgress());
    Choose("Enable Music");
    EXPECT_FALSE(zrq::AudioControllerBase::GetGroup(zrq::AudioGroupSettings::MUSIC)->IsMuted());
    Tap(Control("Test Push"));
    // Reads the newest recorded call, so any further call to Java after the tap would upset this
    // check.
    EXPECT_THAT(std::get<std::string>(Java->Calls.back().Arguments.at(1)), HasSubstr("Test Title"));
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace game
