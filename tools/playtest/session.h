#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "platform/command_line.h"

namespace playtest {

struct SessionOptions : platform::Options {
    std::string Scene;  ///< Where to switch once the game has booted; empty leaves it to the game.
    std::uint64_t Seed = 0;
    std::string Language = "English";
    /// The last word on the engine's settings: more components, files, services, a log listener.
    std::function<void(engine::EngineSettings&)> Configure;
};

/// The whole game on the headless platform, at exactly 60 frames a second. While it lives the engine is running, so
/// its scenes can be read directly. Points are the engine's: pixels from the bottom left.
class Session {
public:
    static constexpr int FramesPerSecond = 60;

    /// Boots and plays the first frame, or up to the arrival in the scene; throws if it doesn't get there.
    /// Without a data folder it uses a fresh one and removes it at the end.
    explicit Session(const SessionOptions& options = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// No switch is under way, and the fade has gone.
    static bool IsScreenClear();

    void Step(long frames = 1);
    void Wait(double seconds);
    /// Plays until the condition holds, and tells whether it came to that in time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    /// Goes there as the game would, and plays until the screen is clear again. Throws if it doesn't arrive.
    void SwitchTo(const std::string& scene);

    // Each of these is followed by one frame.

    void Touch(engine::TouchAction action, engine::Vec2 point, int finger = 0);
    void Key(engine::KeyCode key);
    void Type(std::string_view text);
    void SetInBackground(bool inBackground);

    /// Saves the screen as a PNG file; throws if it can't.
    void Shot(const std::filesystem::path& file);

    /// The error and exception lines since the last call.
    std::vector<std::string> TakeErrors();
    /// The clips started since the last call.
    std::vector<std::string> TakeSounds();
    /// The state as a JSON object, with points from the top left. It takes the errors and the sounds.
    std::string Dump();

    /// If set, it is given each frame to play: for those who measure frames.
    std::function<void(const std::function<void()>& frame)> AroundFrame;

private:
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder();
        std::filesystem::path Path;
    };

    void Hear(const engine::LogMessage& message);

    std::optional<ScratchFolder> m_Scratch;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Sounds;
    std::optional<engine::Engine> m_Engine;
};

}  // namespace playtest
