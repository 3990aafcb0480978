#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/action.h"
#include "engine/scene/object.h"
#include "engine/timing/routine.h"

namespace engine {

/// One behaviour of a node. The engine calls the hooks below in tree order; one that throws is logged.
///
/// The fields and methods that a subclass lists with `BOOST_DESCRIBE_CLASS` can be set in scene data, are copied with
/// the node, and can be called by name. The class must also be listed in a `Registry`.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }
    /// The node's name.
    const std::string& GetName() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    /// The first `T` on the same node.
    template <class T>
    Ref<T> GetComponent() const {
        return dynamic_cast<T*>(FindSibling([](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
    }

    /// Runs the routine up to its first wait. It stops when the node is deactivated or this component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The life cycle.

    /// When every field of the scene or template has been read; not for copies. The place to check the data: a
    /// `std::invalid_argument` thrown here is reported with the file and line.
    virtual void OnLoaded() {}
    /// Once, when the node is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `Awake` ran.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class LifeCycle;
    friend class Node;

    Component* FindSibling(bool (*matches)(Component&)) const;

    Node* m_Node = nullptr;
    bool m_Enabled = true;
    bool m_IsAwake = false;
    bool m_IsRunning = false;
    bool m_HasStarted = false;
    bool m_HostsRoutines = false;
    bool m_IsDying = false;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), ())
};

}  // namespace engine
