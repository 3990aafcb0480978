#include "zrq/core/service_ui/pause_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/timing/time.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/basement/application_event_agent.h"
#include "zrq/basement/awake_static.h"
#include "zrq/basement/coroutine_handler.h"

namespace zrq {

using namespace engine;

namespace {

struct State {
    bool paused = false;
    bool game_paused = false;  ///< By the game, not by the application going to the background.
    SafeEvent<Action<bool>> pauseEvent;
};

}  // namespace

void PauseManager::StaticAwake() {
    AwakeStatic::Done(typeid(PauseManager));
    ApplicationEventAgent::OnPause() += &FollowApplication;
}

bool PauseManager::IsPaused() {
    return RunState<State>().paused;
}

SafeEvent<Action<bool>>& PauseManager::OnPause() {
    return RunState<State>().pauseEvent;
}

void PauseManager::SetPause(bool pause, bool save_state) {
    State& state = RunState<State>();
    if (save_state) {
        state.game_paused = pause;  // Also when the application's pause has come first.
    }
    if (std::exchange(state.paused, pause) == pause) {
        return;
    }
    Time::SetScale(pause ? 0 : 1);
    AudioListener::SetPaused(pause);
    if (pause) {
        CoroutineHandler::Start(UpdateTimeScale());
    }
    state.pauseEvent.Invoke(pause);
}

void PauseManager::FollowApplication(bool paused) {
    if (!RunState<State>().game_paused && !AdsInterop::isFullscreenAdVisible()) {
        SetPause(paused, false);
    }
}

// A fixed step during the pause means that someone else has set the time going again.
Routine PauseManager::UpdateTimeScale() {
    while (IsPaused()) {
        Time::SetScale(0);
        co_await FixedStep();
    }
}

}  // namespace zrq
