// watched_game DATA_DIR [SCENE...]: the game in its real window, watched after every picture. It tells what the start
// screen cost, then visits the scenes and tells the same of each.

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <deque>

#include "engine/scene/scene_manager.h"
#include "engine/system/application.h"
#include "game/modules.h"
#include "platform/command_line.h"
#include "platform/desktop/desktop.h"
#include "readings.h"
#include "zrq/core/scenes/scene_loader_base.h"
#include "zrq/core/scenes/service_fade.h"

namespace {

using namespace launch_cost;

/// How long a scene is shown before its memory is read.
constexpr double StayMilliseconds = 2500;

// A small state machine that advances once per picture. It waits until the scene takes touches,
// lets it stay that way for `StayMilliseconds`, reports, and moves on. A time of 0 means "not
// yet", so LAUNCHED_AT must be set: without it the clock stands at 0.
class Watcher {
public:
    std::deque<std::string> ScenesToVisit;

    void AfterPicture() {
        const double now = MillisecondsSinceLaunch();
        if (m_LastPicture == 0) {
            fmt::print("game first_picture_ms {:.0f}\n", now);
        } else {
            m_LongestFrame = std::max(m_LongestFrame, now - m_LastPicture);
        }
        m_LastPicture = now;
        if (!TakesTouches()) {
            // A cover that returns starts the stay anew. Ready at 4000, covered at 5000 and ready
            // again at 6000 gives a report after 8500, with 6000 as the ready time.
            m_ReadyAt = 0;
        } else if (m_ReadyAt == 0) {
            m_ReadyAt = now;
        } else if (now > m_ReadyAt + StayMilliseconds) {
            fmt::print("{} takes_touch_ms {:.0f} longest_frame_ms {:.0f} rss_mb {:.1f} peak_mb {:.1f}\n",
                       engine::SceneManager::Active().Name, m_ReadyAt - m_AskedAt, m_LongestFrame, Megabytes("VmRSS:"),
                       Megabytes("VmHWM:"));
            GoOn(now);
        }
    }

private:
    // Without a fade object the scene counts as not ready yet.
    static bool TakesTouches() {
        const auto fade = zrq::ServiceFade::agent();
        return !zrq::SceneLoaderBase::IsLoadingLevel() && fade && !fade->GetNode().IsActiveSelf();
    }

    void GoOn(double now) {
        if (ScenesToVisit.empty()) {
            return engine::Application::Quit();
        }
        zrq::SceneLoaderBase::SwitchToScene(ScenesToVisit.front());
        ScenesToVisit.pop_front();
        m_AskedAt = now;
        // `m_LastPicture` is already `now`, so the work of the switch falls into the first gap of
        // the new scene.
        m_LongestFrame = 0;
    }

    double m_LastPicture = 0;
    double m_LongestFrame = 0;
    // Stays 0 for the start screen, whose wait is therefore counted from the launch.
    double m_AskedAt = 0;
    double m_ReadyAt = 0;
};

Watcher TheWatcher;

}  // namespace

// The linker sends the game's own calls here.
extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);
extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    // Swapping comes first, so that the time taken includes handing over the picture.
    __real_SDL_GL_SwapWindow(window);
    TheWatcher.AfterPicture();
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: watched_game DATA_DIR [SCENE...]\n");
        return 2;
    }
    // With no scenes given the list is empty, and the game quits after the start screen's report.
    TheWatcher.ScenesToVisit.assign(argv + 2, argv + argc);
    engine::EngineSettings settings = platform::Options().ToSettings();
    settings.DataFolder = argv[1];
    settings.Register = game::RegisterModules;
    settings.OnLog = platform::PrintLogLine;
    platform::RunOnDesktop(std::move(settings));
}
