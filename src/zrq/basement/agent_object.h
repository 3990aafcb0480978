#pragma once

#include "zrq/basement/service_container.h"

namespace zrq {

/// What `AgentObject` does the same way for every type.
class AgentBase : public Component {
public:
    /// Like `engine::Destroy`, but refuses the service container.
    static void Destroy(Ref<engine::Object> object, float delay = 0);

protected:
    /// Null, with a warning, if there is no such template.
    static std::shared_ptr<engine::Template> LoadTemplate(const std::type_info& type, const std::string& path);

    BOOST_DESCRIBE_CLASS(AgentBase, (Component), (), (), ())
};

/// A service component of which there is at most one, made on first use; `T` is the deriving class. A subclass with an
/// `Awake` of its own calls this one first.
template <class T>
class AgentObject : public AgentBase {
public:
    /// Empty until the agent is made, and again once it is destroyed.
    static Ref<T> agent() { return RunState<Slot>().Agent; }

    /// Adds the agent to the service container unless there is one.
    static void CheckAgent() {
        if (!agent()) {
            ServiceContainer::AddComponent<T>();
        }
    }

    /// Makes the agent from a template unless there is one. False if the template is missing.
    static bool CheckAgent(const std::string& path) { return CheckFromTemplate(path, ServiceContainer::Instantiate); }

    /// The same, on the service canvas.
    static bool CheckUIAgent(const std::string& path, bool add_beginning) {
        return CheckFromTemplate(
            path, [=](const engine::Template& prefab) { ServiceContainer::InstantiateUI(prefab, add_beginning); });
    }

    /// Registers this component, or destroys it if another is registered.
    void Awake() override {
        if (agent() && !IsAgent()) {
            engine::DestroyImmediate(this);
        } else {
            SetAgent(static_cast<T*>(this));
        }
    }

protected:
    bool IsAgent() const { return agent() == this; }
    static void SetAgent(Ref<T> component) { RunState<Slot>().Agent = component; }

private:
    struct Slot {
        Ref<T> Agent;
    };

    static bool CheckFromTemplate(const std::string& path, auto instantiate) {
        if (agent()) {
            return true;
        }
        const auto prefab = LoadTemplate(typeid(T), path);
        if (prefab) {
            instantiate(*prefab);
        }
        return prefab != nullptr;
    }

    BOOST_DESCRIBE_CLASS(AgentObject, (AgentBase), (), (), ())
};

}  // namespace zrq
