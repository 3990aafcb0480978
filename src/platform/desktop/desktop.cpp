/*
 * Opens the window, gathers the desktop's services and steps the game until it asks to quit. The
 * window comes first, since the renderer draws through it and the real screen size is read from
 * it. RunOnDesktop completes the settings before the engine takes them; RunFrames then repeats
 * events, step, drawing and a short sleep.
 */
#include "platform/desktop/desktop.h"

#include <SDL.h>

#include <random>
#include <thread>
#include <utility>

#include "engine/graphics/graphics.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "platform/desktop/events.h"
#include "platform/desktop/language.h"
#include "platform/desktop/window.h"
#include "platform/services/curl_client.h"
#include "platform/services/openal_device.h"

namespace platform {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// After a hitch the game goes on from where it was, and doesn't leap ahead.
constexpr float LongestFrameSeconds = 0.1f;

std::filesystem::path UserDataFolder(const std::string& product) {
    // SDL allocates the path and wants it back through SDL_free. It gives null on failure, which
    // becomes an empty path.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", product.c_str()), SDL_free);
    return path ? path.get() : "";
}

/// The shortest that a frame may be. Vsync usually ends it later; a driver may promise that and not do it.
Duration FrameLimit(const Window& window) {
    // With a target of 30 on a 60 Hz display the limit is 0.97 / 30, about 32 ms; a target of 120
    // is cut to 60, about 16 ms. Zero or less means the display's own rate.
    const int wanted = Application::TargetFrameRate();
    const int rate = wanted > 0 ? std::min(wanted, window.RefreshRate()) : window.RefreshRate();
    return Duration(0.97f / static_cast<float>(rate));
}

void RunFrames(Engine& engine, Window& window) {
    Events events;
    for (auto previous = Clock::now(); !Application::IsQuitRequested();) {
        if (Application::IsPaused()) {
            // With null the event stays in the queue, so the loop below still handles it. A paused
            // game sleeps here instead of spinning.
            SDL_WaitEvent(nullptr);
        }
        const auto start = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Device::Profile().ScreenSize = window.PixelSize();
            events.Handle(event, window.PointSize());
        }
        // Asked again, because the events just handled may have paused the game.
        if (!Application::IsPaused()) {
            // `previous` moves on only in frames that run, so the first step after a pause of five
            // seconds would be five seconds long. The cap makes it 0.1.
            engine.Step(std::min(Duration(start - std::exchange(previous, start)).count(), LongestFrameSeconds));
            Graphics::Render();
            window.Present();
            // A frame that took longer than the limit gives a negative time, and the sleep returns
            // at once.
            std::this_thread::sleep_for(FrameLimit(window) - (Clock::now() - start));
        }
    }
}

}  // namespace

void RunOnDesktop(EngineSettings settings) {
    Platform& services = settings.Platform;
    const auto window = std::make_shared<Window>(settings.Product.Name, services.Device.ScreenSize);
    // Until here this was the size asked for. The drawable's pixels can differ from it, for
    // instance on a dense display.
    services.Device.ScreenSize = window->PixelSize();
    services.Device.Language = DesktopLanguage();
    services.Device.OperatingSystem = SDL_GetPlatform();
    services.Device.ProcessorCount = SDL_GetCPUCount();
    services.Device.MemoryMegabytes = SDL_GetSystemRAM();
    services.Graphics = MakeGlRenderer(window);
    services.System = window;
    services.Audio = OpenSoundCard();
    services.Web = std::make_shared<CurlClient>();
    settings.Seed = std::random_device()();
    if (settings.DataFolder.empty()) {
        settings.DataFolder = UserDataFolder(settings.Product.Name);
    }
    // `services` refers into the settings moved from here, so it mustn't be used after this line.
    Engine engine(std::move(settings));
    RunFrames(engine, *window);
}

}  // namespace platform
