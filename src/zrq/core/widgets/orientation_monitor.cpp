/*
 * Watches the screen's orientation from an agent object and calls the listeners when it passes
 * between landscape and portrait. The listeners live in the run's state, not in the agent.
 * Subscribing switches the agent on, and removing the last listener switches it off, so that
 * nothing is polled in vain.
 */
#include "zrq/core/widgets/orientation_monitor.h"

#include "engine/system/log.h"
#include "engine/system/screen.h"

namespace zrq {

using namespace engine;

namespace {

struct State {
    SafeEvent<Action<>> changed;
};

SafeEvent<Action<>>& Changed() {
    return RunState<State>().changed;
}

}  // namespace

EventAccessor<> OrientationMonitor::OnOrientationChanged() {
    return {Subscribe, Unsubscribe};
}

void OrientationMonitor::Subscribe(const Action<>& listener) {
    const Autorotation& may = Screen::AllowedRotations();
    // At least one landscape and one portrait rotation must be allowed.
    if ((may.ToLandscapeLeft || may.ToLandscapeRight) && (may.ToPortrait || may.ToPortraitUpsideDown)) {
        CheckAgent();
        agent()->SetEnabled(true);
        Changed() += listener;
    }
}

void OrientationMonitor::Unsubscribe(const Action<>& listener) {
    Changed() -= listener;
    if (!Changed() && agent()) {
        agent()->SetEnabled(false);
    }
}

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    return agent()->landscape;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    const ScreenOrientation orientation = Screen::Orientation();
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

void OrientationMonitor::Awake() {
    AgentObject::Awake();
    landscape = CheckLandscapeOrientation();
}

void OrientationMonitor::Update() {
    if (Changed() && landscape != CheckLandscapeOrientation()) {
        // Updated before the listeners run, so that `IsLandscape` already gives them the new
        // answer. A turn from one landscape side to the other changes nothing here.
        landscape = !landscape;
        Log::Error("Changed");
        Changed().Invoke();
    }
}

}  // namespace zrq
