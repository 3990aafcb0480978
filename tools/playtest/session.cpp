/*
 * Runs the game without a screen, advancing it frame by frame in fixed steps. The constructor
 * gathers the settings, hooks into the log and the sounds, and then boots the engine; everything
 * afterwards moves time through Step. Input is queued first and takes effect in the frame that
 * follows. Errors and sounds pile up in the session until a caller takes them.
 */
#include "playtest/session.h"

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/application.h"
#include "game/modules.h"
#include "game/shell/rate/rate_me_module.h"
#include "platform/headless/headless.h"
#include "playtest/dump.h"
#include "zrq/core/scenes/scene_loader_base.h"
#include "zrq/core/scenes/service_fade.h"

namespace playtest {

using namespace engine;

namespace {

EngineSettings HeadlessSettings(const SessionOptions& options) {
    using namespace std::chrono;
    EngineSettings settings = options.ToSettings();
    settings.Register = game::RegisterModules;
    // Seed and start date are fixed here, so that sessions with the same options don't differ by
    // the clock of the machine.
    settings.Seed = options.Seed;
    settings.StartDate = sys_days(2026y / June / 1) + 12h;
    settings.Platform.Device.Language = options.Language;
    settings.Platform.Graphics = platform::MakeHeadlessRenderer();
    return settings;
}

}  // namespace

Session::ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "yorla-playtest-XXXXXX";
    // mkdtemp makes the folder and writes its real name over the X's in the string, which is why
    // the pattern itself becomes the path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Can't make a temporary folder.");
    }
    Path = pattern;
}

Session::ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw; a folder that
    // can't be removed is left behind.
    std::filesystem::remove_all(Path, ignored);
}

Session::Session(const SessionOptions& options) {
    EngineSettings settings = HeadlessSettings(options);
    if (settings.DataFolder.empty()) {
        settings.DataFolder = m_Scratch.emplace().Path;
    }
    // Runs after the defaults, so it sees the data folder and can replace it, but before the two
    // hooks below, which wrap whatever log listener and registration it has set.
    if (options.Configure) {
        options.Configure(settings);
    }
    settings.OnLog = [this, also = settings.OnLog](const LogMessage& message) {
        Hear(message);
        also(message);
    };
    settings.Register = [this, modules = settings.Register](Registry& registry) {
        // Listening from here catches what the first scene plays as it wakes.
        Audio::ClipStarted() += [this](const AudioClip& clip) { m_Sounds.push_back(clip.GetName()); };
        modules(registry);
    };
    // The hooks write to the lists of this object, so the engine is built last. It is also
    // declared after them and the scratch folder, and thus destroyed first.
    m_Engine.emplace(std::move(settings));
    Step();
    // The boot may lead there by itself.
    if (!options.Scene.empty() && !(WaitUntil(IsScreenClear) && SceneManager::Active().Name == options.Scene)) {
        SwitchTo(options.Scene);
    }
}

bool Session::IsScreenClear() {
    const auto fade = zrq::ServiceFade::agent();
    return !zrq::SceneLoaderBase::IsLoadingLevel() && !(fade && fade->GetNode().IsActiveSelf());
}

void Session::Step(long frames) {
    const std::function<void()> frame = [this] { m_Engine->Step(1.f / FramesPerSecond); };
    for (long i = 0; i < frames; ++i) {
        // AroundFrame has to call the frame it is given, or the game stands still for that turn.
        AroundFrame ? AroundFrame(frame) : frame();
    }
}

void Session::Wait(double seconds) {
    // Rounds to whole frames: 0.05 seconds are 3 frames, while 0.005 are none.
    Step(std::lround(seconds * FramesPerSecond));
}

bool Session::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before each frame, so one that already holds costs no time. The
    // default of 30 seconds allows 1800 frames, and the last of them is judged by the return
    // below.
    for (long frames = std::lround(limitSeconds * FramesPerSecond); frames > 0 && !condition(); --frames) {
        Step();
    }
    return condition();
}

void Session::SwitchTo(const std::string& scene) {
    if (!SceneManager::CanLoad(scene)) {
        throw std::runtime_error("There is no scene '" + scene + "'.");
    }
    // Order matters: a switch is asked for only once an earlier one and its fade are over, and the
    // second wait sees the new one through. The name is still compared afterwards, as a clear
    // screen alone doesn't tell which scene it shows.
    const bool hasSwitched =
        WaitUntil(IsScreenClear) && zrq::SceneLoaderBase::SwitchToScene(scene) && WaitUntil(IsScreenClear);
    if (!hasSwitched || SceneManager::Active().Name != scene) {
        throw std::runtime_error("The game did not arrive in the scene '" + scene + "'.");
    }
}

void Session::Touch(TouchAction action, Vec2 point, int finger) {
    Input::QueueTouch(action, point, finger);
    Step();
}

void Session::Key(KeyCode key) {
    Input::QueueKey(key);
    Step();
}

void Session::Type(std::string_view text) {
    Input::QueueText(text);
    Step();
}

void Session::SetInBackground(bool inBackground) {
    // Whatever is still held is queued for release on the way out; coming back queues nothing.
    if (inBackground) {
        Input::QueueReleaseAll();
    }
    Application::SetFocused(!inBackground);
    Application::SetPaused(inBackground);
    Step();
}

void Session::Shot(const std::filesystem::path& file) {
    // Made absolute, so a relative name counts from the working directory of the process.
    Graphics::CaptureScreenshot(std::filesystem::absolute(file));
}

std::vector<std::string> Session::TakeErrors() {
    return std::exchange(m_Errors, {});
}

std::vector<std::string> Session::TakeSounds() {
    return std::exchange(m_Sounds, {});
}

std::string Session::Dump() {
    return DumpState(TakeErrors(), TakeSounds());
}

void Session::Hear(const LogMessage& message) {
    const bool isError = message.Type == LogType::Error || message.Type == LogType::Exception;
    // Any double tap asks for a second switch, and no harm comes of it; and a desktop has no store to rate the game in.
    const bool isExpected = message.Text.ends_with(zrq::SceneLoaderBase::second_switch_error) ||
                            message.Text == game::RateMeModule::no_store_error;
    if (isError && !isExpected) {
        m_Errors.push_back(message.Trace.empty() ? message.Text : message.Text + " (" + message.Trace + ")");
    }
}

}  // namespace playtest
