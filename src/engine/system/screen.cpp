/*
 * Derives the safe area and orientation from the device profile, and passes size and sleep
 * requests to the host if there is one.
 */
#include "engine/system/screen.h"

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/system/host.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

struct Sleep {
    int Timeout = Screen::SystemSleepSetting;
};

}  // namespace

Rect Screen::SafeArea() {
    const Rect& fractions = Device::Profile().SafeArea;
    // On a screen 720 pixels high, a lower edge at 0.1 lies at 72.
    return {fractions.Min * Size(), fractions.Max * Size()};
}

void Screen::SetResolution(int width, int height) {
    // A width or height below 1 becomes 1.
    const glm::ivec2 size = glm::max(glm::ivec2(width, height), 1);
    Device::Profile().ScreenSize = size;
    if (const auto& host = Engine::Settings().Platform.System) {
        host->ResizeWindow(size);
    }
}

ScreenOrientation Screen::Orientation() {
    // A square screen counts as landscape.
    return Width() >= Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Autorotation& Screen::AllowedRotations() {
    return RunState<Autorotation>();
}

int Screen::SleepTimeout() {
    return RunState<Sleep>().Timeout;
}

void Screen::SetSleepTimeout(int seconds) {
    RunState<Sleep>().Timeout = seconds;
    if (const auto& host = Engine::Settings().Platform.System) {
        // A number of seconds is only stored; the host gets false for it, as for the system
        // setting.
        host->KeepScreenAwake(seconds == NeverSleep);
    }
}

}  // namespace engine
