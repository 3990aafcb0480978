#pragma once

#include <stdexcept>

#include "engine/system/run_state.h"
#include "game/core/prelude.h"

namespace game {

/// Base of a manager that lives in a scene and is reached from anywhere; `T` is the manager itself. The latest to wake
/// is the instance, and destroying any of them leaves none. A subclass's `Awake` and `OnDestroy` call these first.
///
/// It has no fields, so a manager may name `Component` as its base in `BOOST_DESCRIBE_CLASS`.
template <class T>
class SceneSingleton : public Component {
public:
    /// Throws if there is none.
    static T& Instance() {
        if (!HaveInstance()) {
            throw std::runtime_error("Instance of type '" + TypeName(typeid(T)) + "' not found.");
        }
        return static_cast<T&>(*Registered());
    }
    static bool HaveInstance() { return static_cast<bool>(Registered()); }

    void Awake() override { Registered() = this; }
    void OnDestroy() override { Registered() = nullptr; }

private:
    struct Registration {
        Ref<Component> Manager;
    };

    static Ref<Component>& Registered() { return RunState<Registration>().Manager; }

    BOOST_DESCRIBE_CLASS(SceneSingleton, (Component), (), (), ())
};

}  // namespace game
