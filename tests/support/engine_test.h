#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/engine.h"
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
};

}  // namespace support
