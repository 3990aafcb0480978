#include "zrq/audio/audio_controls.h"

#include "engine/system/preferences.h"
#include "support/recording_services.h"
#include "support/speakers.h"
#include "zrq/audio/audio_controller_base.h"
#include "zrq/audio/vibration.h"
#include "zrq/core/canvas_constructor.h"
#include "zrq/core/service_ui/warning_panel.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;

class AudioControlsTest : public support::FrameworkTest {
protected:
    // Android is the default here, since the vibration toggle is shown there and not on the other
    // platforms tested.
    AudioControlsTest() {
        Settings.Platform.Device.Kind = PlatformKind::Android;
        Settings.Platform.Java = Plugins;
    }

    /// A row of toggles, each named after its type.
    void BootToggles() {
        std::string scene = "children:\n- name: Canvas\n  components: [Canvas: {}]\n  children:\n";
        int x = -600;
        for (const std::string type : {"MusicDeprecated", "Sounds", "Vibro", "FX", "Music", "Voice"}) {
            // The positions run from -400 to 600 in steps of 200. With toggles 100 wide there is a
            // gap between neighbours, so a tap hits one of them.
            scene += "  - {name: " + type + ", rect: {size: 100, position: [" + std::to_string(x += 200) +
                     ", 0]}, components: [Image: {}, Toggle: {}, AudioToggle: {ToggleType: " + type + "}]}\n";
        }
        Boot(scene);
    }

    static bool IsOn(const std::string& name) { return ComponentAt<Toggle>(name).IsOn(); }

    // Matches one recorded call by class, method and arguments.
    static auto Vibrated(const std::string& method, const std::vector<JavaValue>& arguments) {
        return FieldsAre("com.razuzodoru.nativevibration.Vibration", method, arguments);
    }

    std::shared_ptr<support::RecordingJava> Plugins = std::make_shared<support::RecordingJava>();
};

TEST_F(AudioControlsTest, TheMainMuteAndVibrationOutlastARestartAndGroupMutesDont) {
    BootToggles();
    // This type of toggle takes itself out of the scene.
    EXPECT_FALSE(NodeAt("MusicDeprecated").IsActiveSelf());
    EXPECT_FALSE(Preferences::HasKey("ZRQMainVolume") || Preferences::HasKey("vibroEnabled"));
    int id = 0;
    // The names are in the order of the group ids: FX is 0, Voice 1 and Music 2.
    for (const char* name : {"FX", "Voice", "Music"}) {
        EXPECT_FALSE(AudioControllerBase::GetGroup(id)->IsMuted());
        Tap(NodeAt(name));
        EXPECT_TRUE(AudioControllerBase::GetGroup(id++)->IsMuted()) << name;
    }
    Tap(NodeAt("Sounds"));
    Tap(NodeAt("Vibro"));

    BootToggles();
    // In this scene a toggle that is on means muted, which is why the volume is 0 while "Sounds"
    // is on.
    EXPECT_TRUE(IsOn("Sounds") && IsOn("Vibro"));
    EXPECT_FALSE(IsOn("Music"));
    EXPECT_EQ(AudioListener::Volume(), 0);
    Vibration::Vibrate(20);
    EXPECT_THAT(Plugins->Calls, IsEmpty());

    Preferences::DeleteAll();
    AudioControllerBase::Mute(false, false);
    // Switching the node off and on makes the toggle read the state again. It must show the new
    // state without writing it to the preferences.
    NodeAt("Sounds").SetActive(false);
    NodeAt("Sounds").SetActive(true);
    EXPECT_FALSE(IsOn("Sounds"));
    EXPECT_THAT(Preferences::All(), IsEmpty());
}

TEST_F(AudioControlsTest, AToggleForAMissingGroupLogsAndDoesNothing) {
    // Two groups have ids 0 and 1, so the music's id 2 leads nowhere.
    UseSettings("audio_groups: [{}, {}]");
    BootToggles();
    Tap(NodeAt("Music"));
    AudioControllerBase::AddMuteMusicToHiddenMenu(NodeAt("Canvas"));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(StartsWith("Audio Groups are not initialized!"))));
    EXPECT_THAT(AudioControllerBase::GetGroups(), Each(Property(&AudioStreamContainer::IsMuted, false)));
    EXPECT_FALSE(NodeAt("Canvas").Find("Toggle"));
}

TEST_F(AudioControlsTest, TheOperatorsToggleMutesTheMusicWithoutSavingIt) {
    Boot();
    AudioControllerBase::AddMuteMusicToHiddenMenu(CanvasConstructor::CreateSimpleCanvas());
    // The toggle needs an area before a tap can hit it.
    NodeAt("Toggle").SetSize(Vec2(100));
    // Here on means that the music plays, the reverse of the toggles in the scene.
    EXPECT_TRUE(IsOn("Toggle"));
    Tap(NodeAt("Toggle"));
    EXPECT_TRUE(AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC)->IsMuted());
    EXPECT_FALSE(Preferences::HasKey("zrqgroupmutedMUSIC"));
}

TEST_F(AudioControlsTest, AMessageBoxClicksAndBuzzesEvenInAPause) {
    // Created before the boot, so the game starts with these speakers as its output.
    support::Speakers ears(Settings);
    BootInto("A");
    WarningPanel::Show("Sure?", false, true).OnAccept({}, true);
    Pass(0.5f);
    // The click and the buzz must come through although the game's sounds are paused.
    AudioControllerBase::Pause(true);
    Tap(NodeAt("Accept"));
    EXPECT_GT(ears.Loudness(*Running, 0.1f), 0.005f);
    EXPECT_THAT(Plugins->Calls, ElementsAre(Vibrated("Vibrate", {std::int64_t{20}})));
}

TEST_F(AudioControlsTest, VibrationLooksItsPlugInUpOnceAndOnlyOnAndroid) {
    const std::vector<std::int64_t> pattern{0, 50, 100};
    // Android comes last, so a call or lookup left by the other two platforms would show up in the
    // counts below.
    for (const PlatformKind platform : {PlatformKind::Desktop, PlatformKind::Ios, PlatformKind::Android}) {
        Settings.Platform.Device.Kind = platform;
        BootToggles();
        EXPECT_EQ(NodeAt("Vibro").IsActiveSelf(), platform == PlatformKind::Android);
        Vibration::VibratePattern(pattern);
        Vibration::Cancel();
    }
    // Two calls went out after a single lookup, so the class that was found is kept for later use.
    EXPECT_THAT(Plugins->Calls, ElementsAre(Vibrated("VibratePattern", {pattern}), Vibrated("Stop", {})));
    EXPECT_THAT(Plugins->Lookups, SizeIs(1));
}

TEST_F(AudioControlsTest, AFailingOrMissingPlugInEndsVibrationForTheRun) {
    Plugins->ThrowingMethods = {"Vibrate"};
    // In the first run the plug-in throws when called; in the second its class can't be found.
    for (int run = 0; run < 2; ++run) {
        Boot();
        Vibration::OnVibroEnabled() += [this](bool) { Calls.push_back("changed"); };
        Vibration::Vibrate(20);
        // Asking for vibration again doesn't bring it back after a failure.
        Vibration::SetEnabled(true, true);
        Vibration::Vibrate(20);
        EXPECT_FALSE(Vibration::IsEnabled());
        // The loss is announced once, and the later attempt to enable vibration announces nothing.
        EXPECT_THAT(TakeCalls(), SizeIs(1));
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(StartsWith("Vibration: com.razuzodoru.nativevibration.Vibration class not found!\n")));
        Plugins->MissingClasses = {Vibration::native_android_class_name};
    }
    // The one call is the throwing one of the first run. Nothing is sent after a failure or
    // without the class.
    EXPECT_THAT(Plugins->Calls, SizeIs(1));
}

}  // namespace
}  // namespace zrq
