/*
 * Checks how logged lines are gathered and copied to the clipboard, once in the real boot with
 * fingers on the screen and once by calling the component directly. A `RecordingHost` takes the
 * place of the platform's system, so each copy can be read back from `CopiedTexts`.
 */
#include "game/diagnostics/log_capture.h"

#include "engine/scene/scene_manager.h"
#include "engine/timing/time.h"
#include "game/modules.h"
#include "support/engine_test.h"
#include "support/recording_host.h"

namespace game {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::Not;

class LogCaptureTest : public support::EngineTest {
protected:
    LogCaptureTest() {
        Settings.Register = RegisterModules;
        Settings.Platform.System = System;
    }

    void PressFinger(int finger) { Press({400.f + 20.f * static_cast<float>(finger), 10}, finger); }

    // Initialised before the constructor's body, which passes it to the settings.
    const std::shared_ptr<support::RecordingHost> System = std::make_shared<support::RecordingHost>();
};

TEST_F(LogCaptureTest, ExactlyFourFingersCopyWhatEarlierScenesLoggedEveryFourSeconds) {
    Settings.BootScene = "InitScene";
    Boot();
    Log::Info("While booting");
    ASSERT_TRUE(PassUntil([] { return SceneManager::Active().Name == "Start"; }));
    for (const int finger : {0, 1, 2}) {
        PressFinger(finger);
    }
    Pass(1);
    EXPECT_THAT(System->CopiedTexts, testing::IsEmpty());

    // Game time stands still from here, so the copies can't depend on scaled time.
    Time::SetScale(0);
    PressFinger(3);
    Pass(10);
    PressFinger(4);
    Pass(5);
    // Copies at about 0, 4 and 8 s make three. The fifth finger comes down at 10 s, before the
    // next would be due at 12.
    ASSERT_EQ(System->CopiedTexts.size(), 3u);
    EXPECT_THAT(System->CopiedTexts[2], testing::StartsWith("---- Dump log from: Yorla version 1.0.0 timestamp: "));
    EXPECT_THAT(System->CopiedTexts[2], HasSubstr("\n[Log 0.00 (0)]: While booting\n"));
}

TEST_F(LogCaptureTest, ItKeepsTheLatestLinesAndOnlyTheTracesOfErrors) {
    Boot("children: [{name: Capture, components: [LogCapture: {}]}]");
    auto& capture = ComponentAt<LogCapture>("Capture");
    for (int line = 1; line <= 598; ++line) {
        Log::Info("line " + std::to_string(line));
    }
    capture.OnLogMessage("Careful", "here", LogType::Warning);
    capture.OnLogMessage("Broken", "there", LogType::Exception);
    capture.CopyLogToClipboard();

    const std::string& dump = System->CopiedTexts.at(0);
    EXPECT_THAT(dump, testing::AllOf(Not(HasSubstr("line 88\n")), HasSubstr("line 89\n")));
    EXPECT_THAT(dump, testing::EndsWith("[Warning 0.02 (1)]: Careful\n[Exception 0.02 (1)]: Broken\n"
                                        "------ Stack trace: -----\nthere\n"));
}

}  // namespace
}  // namespace game
