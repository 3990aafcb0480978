#pragma once

#include "engine/input/input.h"
#include "zrq/basement/agent_object.h"
#include "zrq/basement/safe_event.h"

namespace zrq {

using engine::KeyCode;

/// Reports presses of the watched keys, at first only Escape, but never during a scene switch.
class KeyListener : public AgentObject<KeyListener> {
public:
    /// Every listener hears every watched key.
    static EventAccessor<KeyCode> OnKeyPressed();
    static void AddKey(KeyCode key, const Action<KeyCode>& on_pressed = {});
    static void RemoveKey(KeyCode key);

    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(KeyListener, (Component), (), (), ())
};

}  // namespace zrq
