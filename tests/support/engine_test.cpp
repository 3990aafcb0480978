/*
 * Runs an engine inside a test. The constructor fills the settings, `Boot` makes an engine from
 * them, and time passes only through `Step`, in frames of equal length. The touch helpers queue an
 * input and then play the frame that handles it. Logged errors pile up until they are taken, and
 * what remains at the end fails the test.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/assets/asset_files.h"
#include "engine/assets/node_loader.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "platform/services/idle_java.h"

namespace support {

using namespace engine;

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "yorla-test-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's, so it needs a string of our own to change.
    m_Path = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    // With an error code the removal doesn't throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

EngineTest::EngineTest() {
    using namespace std::chrono;
    Settings.AssetFolders = {AssetFiles::ProgramFolder() / "fixtures", AssetFiles::ProgramFolder() / "assets"};
    Settings.DataFolder = DataFolder.Path();
    Settings.Platform.Java = std::make_shared<platform::IdleJava>();
    Settings.BootScene = "";
    // A fixed date keeps whatever depends on it the same in every run.
    Settings.StartDate = sys_days(2026y / June / 1) + 12h;
    Settings.OnLog = [this](const LogMessage& message) {
        LogLines.push_back(message);
        if (message.Type == LogType::Error || message.Type == LogType::Exception) {
            m_Errors.push_back(message.Text);
        }
    };
}

void EngineTest::TearDown() {
    // Quitting first lets errors from the shutdown count too. It also ends the engine while the
    // lists that `OnLog` writes to still exist.
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Boot() {
    Quit();
    Running.emplace(Settings);
}

void EngineTest::Boot(const std::string& sceneYaml) {
    // Both settings stay, so a later plain `Boot()` starts this scene again.
    Settings.Files["scenes/Test.yaml"] = sceneYaml;
    Settings.BootScene = "Test";
    Boot();
    Step();
}

void EngineTest::Quit() {
    Running.reset();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Running->Step(FrameSeconds);
    }
}

void EngineTest::Pass(float seconds) {
    // Rounds to whole frames: 0.25 seconds are 15, and less than half a frame plays none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::PassUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is checked before the first frame and again after the last: a limit of 10
    // seconds allows 600 frames and 601 checks.
    for (auto frames = std::lround(limitSeconds / FrameSeconds); !condition(); --frames) {
        if (frames == 0) {
            return false;
        }
        Step();
    }
    return true;
}

void EngineTest::Press(Vec2 point, int finger) {
    // Remembers the place, from which `Slide` starts and at which `Release` lets go. Both throw
    // for a finger that was never put down.
    Input::QueueTouch(TouchAction::Down, m_Fingers[finger] = point, finger);
    Step();
}

void EngineTest::Move(Vec2 point, int finger) {
    Input::QueueTouch(TouchAction::Move, m_Fingers[finger] = point, finger);
    Step();
}

void EngineTest::Release(int finger) {
    Input::QueueTouch(TouchAction::Up, m_Fingers.at(finger), finger);
    Step();
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void EngineTest::Slide(Vec2 to, float seconds, int finger) {
    // A copy, since each `Move` overwrites the remembered place.
    const Vec2 from = m_Fingers.at(finger);
    // At least one move is made, and the last has a fraction of 1, so it ends on `to`.
    const float frames = std::max(std::round(seconds / FrameSeconds), 1.f);
    for (float frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, frame / frames), finger);
    }
}

void EngineTest::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Slide(to, seconds);
    Release();
}

void EngineTest::PressKey(KeyCode key) {
    Input::QueueKey(key);
    Step();
}

Vec2 EngineTest::ScreenPoint(const Node& node) {
    return Canvases::ScreenRect(node).Center();
}

Vec2 EngineTest::TouchPoint(Node& node) {
    if (const auto point = Pointers::ReachPoint(node)) {
        return *point;
    }
    throw std::runtime_error("No press would reach '" + node.Path() + "'.");
}

Node& EngineTest::NodeAt(const std::string& path) {
    // The first root with a match wins, so a path found under several roots gives only one of the
    // nodes.
    for (const auto& root : SceneManager::Roots()) {
        if (const auto node = ResolvePath(*root, path)) {
            return *node;
        }
    }
    throw std::runtime_error("There is no node '" + path + "'.");
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(m_Errors, {});
}

}  // namespace support
