#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace support {

/// A temporary folder that goes, with all in it, when this does.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

/// A test on a running engine, at 60 frames a second, with the built assets and tests/fixtures in front of them.
/// It fails if an error is logged that it didn't take with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 60;

    EngineTest();
    void TearDown() override;

    /// Starts the engine with `Settings`, after quitting the one before. The data folder stays the same.
    void Boot();
    /// Boots into a scene called "Test" with this description, and plays its first frame.
    void Boot(const std::string& sceneYaml);
    void Quit();

    void Step(int frames = 1);
    void Pass(float seconds);
    /// Plays until the condition holds, and tells whether it came to that in time.
    [[nodiscard]] bool PassUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    // Touches, at screen pixels from the bottom left. `Press`, `Move`, `Release` and `PressKey` play one frame each.

    void Press(engine::Vec2 point, int finger = 0);
    void Move(engine::Vec2 point, int finger = 0);
    /// Where the finger is.
    void Release(int finger = 0);
    void Tap(engine::Vec2 point);
    void Tap(engine::Node& node) { Tap(TouchPoint(node)); }
    /// Moves a finger that is down there in a straight line.
    void Slide(engine::Vec2 to, float seconds = 0.25f, int finger = 0);
    /// Presses, slides and releases.
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25f);
    void Drag(engine::Node& from, const engine::Node& to) { Drag(TouchPoint(from), ScreenPoint(to)); }
    void PressKey(engine::KeyCode key);

    /// The middle of the node.
    static engine::Vec2 ScreenPoint(const engine::Node& node);
    /// Where a press reaches the node. Throws if none would.
    static engine::Vec2 TouchPoint(engine::Node& node);

    /// The node at a path such as "Lid" or "Chest/Lid" in any scene, active or not. Throws if there is none.
    static engine::Node& NodeAt(const std::string& path);
    template <class T>
    static T& ComponentAt(const std::string& path) {
        return *NodeAt(path).GetComponent<T>();
    }

    /// The error and exception lines since the last call.
    std::vector<std::string> TakeErrors();

    TempFolder DataFolder;
    engine::EngineSettings Settings;
    std::vector<engine::LogMessage> LogLines;
    std::optional<engine::Engine> Running;

private:
    std::vector<std::string> m_Errors;
    std::map<int, engine::Vec2> m_Fingers;
};

}  // namespace support
