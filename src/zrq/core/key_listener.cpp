/*
 * Holds the watched keys and their listeners in one shared state and polls the keys from Update.
 * Whatever changes either list must call SwitchAgent afterwards, or the agent could sleep through
 * presses or poll for nobody.
 */
#include "zrq/core/key_listener.h"

#include "zrq/core/scenes/scene_loader_base.h"

namespace zrq {
namespace {

struct State {
    State() { keys_to_check.Add(KeyCode::Escape); }

    SafeEvent<Action<KeyCode>> on_key_pressed;
    ListenerList<KeyCode> keys_to_check;
};

/// The agent polls only while there is something to report and someone to hear it.
void SwitchAgent() {
    const auto& state = RunState<State>();
    // There may be no agent yet; Awake calls this again once there is one.
    if (const auto agent = KeyListener::agent()) {
        agent->SetEnabled(state.on_key_pressed && state.keys_to_check.Size() > 0);
    }
}

}  // namespace

EventAccessor<KeyCode> KeyListener::OnKeyPressed() {
    return {[](const Action<KeyCode>& listener) {
                CheckAgent();
                RunState<State>().on_key_pressed += listener;
                SwitchAgent();
            },
            [](const Action<KeyCode>& listener) {
                RunState<State>().on_key_pressed -= listener;
                SwitchAgent();
            }};
}

void KeyListener::AddKey(KeyCode key, const Action<KeyCode>& on_pressed) {
    RunState<State>().keys_to_check.Add(key);
    if (on_pressed) {
        OnKeyPressed() += on_pressed;
    }
    // Needed even after the subscription above, because a call without a listener skips that.
    SwitchAgent();
}

// Only the key goes: a listener passed to AddKey stays subscribed until it is removed through
// OnKeyPressed.
void KeyListener::RemoveKey(KeyCode key) {
    RunState<State>().keys_to_check.Remove(key);
    SwitchAgent();
}

void KeyListener::Awake() {
    AgentObject::Awake();
    SwitchAgent();
}

void KeyListener::Update() {
    // Keys are not even looked at here, and nothing is kept to be reported after the switch.
    if (SceneLoaderBase::IsLoadingLevel()) {
        return;
    }
    const auto& state = RunState<State>();
    state.keys_to_check.Walk([&](KeyCode key) {
        if (engine::Input::WasPressed(key)) {
            state.on_key_pressed.Invoke(key);
        }
    });
}

}  // namespace zrq
