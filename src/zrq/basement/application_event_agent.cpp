/*
 * Relays the engine's pause, focus and quit callbacks to listeners held in per-run state. The
 * lists live apart from the agent, which only passes the callbacks on.
 */
#include "zrq/basement/application_event_agent.h"

#include "engine/system/preferences.h"

namespace zrq {
namespace {

struct Events {
    SafeEvent<Action<bool>> applicationPause;
    SafeEvent<Action<bool>> applicationFocus;
    SafeEvent<Action<>> applicationQuit;
};

// Builds the accessor for the event that the template argument points to. Adding makes the agent
// first, since without it no callback would arrive; removing touches only the list, so it creates
// nothing.
template <auto Event, class... Args>
EventAccessor<Args...> AccessorOf() {
    return {[](const Action<Args...>& listener) {
                ApplicationEventAgent::CheckAgent();
                RunState<Events>().*Event += listener;
            },
            [](const Action<Args...>& listener) { RunState<Events>().*Event -= listener; }};
}

}  // namespace

EventAccessor<bool> ApplicationEventAgent::OnPause() {
    return AccessorOf<&Events::applicationPause, bool>();
}

EventAccessor<bool> ApplicationEventAgent::OnFocus() {
    return AccessorOf<&Events::applicationFocus, bool>();
}

EventAccessor<> ApplicationEventAgent::OnQuit() {
    return AccessorOf<&Events::applicationQuit>();
}

void ApplicationEventAgent::OnApplicationPause(bool paused) {
    RunState<Events>().applicationPause.Invoke(paused);
}

void ApplicationEventAgent::OnApplicationFocus(bool focused) {
    RunState<Events>().applicationFocus.Invoke(focused);
}

void ApplicationEventAgent::OnApplicationQuit() {
    // Listeners run before the save, so preferences they write on quitting are stored too.
    RunState<Events>().applicationQuit.Invoke();
    engine::Preferences::Save();
}

}  // namespace zrq
