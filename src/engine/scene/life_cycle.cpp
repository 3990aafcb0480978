/*
 * Decides when hooks run and how nodes and components end. Changes go through `Refresh`, which
 * compares the wanted state with the stored one and calls hooks only where they differ. The calls
 * for a frame walk a cached list of running components, rebuilt once the tree version has moved.
 * Destruction marks the object as dying, runs its last hooks, expires its handle and parks it in
 * the graveyard until `EndFrame`.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"
#include "engine/system/run_state.h"
#include "engine/timing/time.h"

namespace engine {
namespace {

struct Doomed {
    Ref<Object> Target;
    double DueTime;
};

// The two versions start apart, so the first use builds the list. The graveyard owns destroyed
// objects for a while, because one of their own hooks may still be running when they are taken out
// of the tree.
struct State {
    unsigned TreeVersion = 1;
    unsigned ListedVersion = 0;
    std::vector<Ref<Component>> Listed;
    bool HasPendingStarts = false;
    std::vector<Doomed> ToDestroy;
    std::vector<std::unique_ptr<Object>> Graveyard;
};

void ListRunning(std::vector<Ref<Component>>& list) {
    list.clear();
    SceneManager::WalkActive([&](const Node& node) {
        for (const auto& component : node.Components()) {
            if (component->IsActiveAndEnabled()) {
                list.emplace_back(component.get());
            }
        }
    });
}

/// Only the frame loop walks this list, so it is never rebuilt during a walk.
const std::vector<Ref<Component>>& Listed() {
    auto& state = RunState<State>();
    // The list is marked current before it is rebuilt. A hook that changes the tree during a walk
    // raises the version, and the next call here picks that up.
    if (std::exchange(state.ListedVersion, state.TreeVersion) != state.TreeVersion) {
        ListRunning(state.Listed);
    }
    return state.Listed;
}

void Call(Component& component, void (Component::*hook)()) {
    Guarded(&component, [&] { (component.*hook)(); });
}

}  // namespace

void LifeCycle::Insert(std::unique_ptr<Node> node, Node& parent) {
    Node& inserted = *node;
    parent.Adopt(std::move(node));
    Refresh(inserted);
}

void LifeCycle::Refresh(Node& node) {
    const bool isAllowed = node.m_IsSceneRoot || (node.m_Parent && node.m_Parent->m_IsActive);
    const bool active = isAllowed && node.m_IsActiveSelf && !node.m_IsDying;
    if (active == node.m_IsActive) {
        return;
    }
    TreeChanged();
    std::vector<Ref<Component>> affected;
    // The flags of the whole subtree change before any hook runs. Then every `Awake` comes before
    // the first `OnEnable`, so a component can count on its neighbours being awake. The references
    // read as empty for components destroyed along the way.
    Switch(node, active, affected);
    // Any hook may switch nodes again, so each step looks at the flags as they are by then.
    for (const auto& component : affected) {
        if (component) {
            Wake(*component);
        }
    }
    for (const auto& component : affected) {
        if (component) {
            Refresh(*component);
        }
    }
}

void LifeCycle::Switch(Node& node, bool active, std::vector<Ref<Component>>& affected) {
    node.m_IsActive = active;
    for (const auto& component : node.m_Components) {
        affected.emplace_back(component.get());
        if (!active) {
            component->StopAllRoutines();
        }
    }
    for (const auto& child : node.m_Children) {
        // A child that is switched off itself was not active before and does not become so now, so
        // its subtree is left alone.
        if (child->m_IsActiveSelf && !child->m_IsDying) {
            Switch(*child, active, affected);
        }
    }
}

void LifeCycle::Wake(Component& component) {
    // The exchange stands last so that `Awake` is not used up while the node is inactive.
    if (component.m_Node->m_IsActive && !component.m_IsDying && !std::exchange(component.m_IsAwake, true)) {
        Call(component, &Component::Awake);
    }
}

void LifeCycle::Refresh(Component& component) {
    Wake(component);
    // Worked out after `Wake`, since `Awake` may itself disable the component or deactivate the
    // node.
    const bool running = component.m_Enabled && component.m_Node->m_IsActive && !component.m_IsDying;
    // The new state is stored before the hook is called, so a hook that leads back here does not
    // get called twice for one change.
    if (std::exchange(component.m_IsRunning, running) == running) {
        return;
    }
    TreeChanged();
    if (running && !component.m_HasStarted) {
        RunState<State>().HasPendingStarts = true;
    }
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void LifeCycle::TreeChanged() {
    ++RunState<State>().TreeVersion;
}

unsigned LifeCycle::TreeVersion() {
    return RunState<State>().TreeVersion;
}

void LifeCycle::StartPending() {
    // A `Start` may enable further components, which sets the flag again and brings another pass.
    // Clearing it before the pass keeps such a request from being lost.
    while (std::exchange(RunState<State>().HasPendingStarts, false)) {
        for (const auto& listed : Listed()) {
            Component* component = listed.Get();
            if (component && component->m_IsRunning && !std::exchange(component->m_HasStarted, true)) {
                Call(*component, &Component::Start);
            }
        }
    }
}

void LifeCycle::CallAll(void (Component::*hook)()) {
    for (const auto& listed : Listed()) {
        Component* component = listed.Get();
        // A component enabled during the frame is passed over until its `Start` has run.
        if (component && component->m_IsRunning && component->m_HasStarted) {
            Call(*component, hook);
        }
    }
}

std::vector<Ref<Component>> LifeCycle::Running() {
    std::vector<Ref<Component>> running;
    ListRunning(running);
    return running;
}

void LifeCycle::Finish(Component& component) {
    // Marking it first makes `Refresh` see it as not running, which brings `OnDisable` before
    // `OnDestroy`, and makes a nested call return at once.
    if (std::exchange(component.m_IsDying, true)) {
        return;
    }
    Refresh(component);
    if (component.m_IsAwake) {
        Call(component, &Component::OnDestroy);
    }
    // Comes after the hooks, to stop routines that they started as well.
    component.StopAllRoutines();
}

void LifeCycle::DestroyNow(Node& node) {
    if (!node.m_Parent || std::exchange(node.m_IsDying, true)) {
        return;
    }
    Refresh(node);
    for (const auto& component : node.GetComponentsInChildren<Component>(true)) {
        // An earlier hook may have destroyed this component or moved its node out of the subtree;
        // a moved one is spared.
        if (component && component->m_Node->IsChildOf(node)) {
            Finish(*component);
        }
    }
    if (!node.IsAlive()) {
        return;  // One of the hooks destroyed an ancestor.
    }
    node.Walk(true, [](Node& dead) {
        dead.m_IsDying = true;
        dead.Expire();
        for (const auto& component : dead.m_Components) {
            component->Expire();
        }
    });
    RunState<State>().Graveyard.push_back(node.Detach());
}

void LifeCycle::DestroyNow(Component& component) {
    if (component.m_IsDying) {
        return;
    }
    Finish(component);
    component.Expire();
    auto& siblings = component.m_Node->m_Components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    RunState<State>().Graveyard.push_back(std::move(*place));
    siblings.erase(place);
    TreeChanged();
}

void LifeCycle::EndFrame() {
    auto& state = RunState<State>();
    // Goes by index and reads the size each time, because hooks run from here may call `Destroy`
    // and grow the list. The entry is emptied before the call, so no reference into the list is
    // held meanwhile, and the sweep below drops it.
    for (std::size_t i = 0; i < state.ToDestroy.size(); ++i) {
        if (state.ToDestroy[i].DueTime <= Time::Now()) {
            DestroyImmediate(std::exchange(state.ToDestroy[i].Target, {}));
        }
    }
    std::erase_if(state.ToDestroy, [](const Doomed& doomed) { return !doomed.Target; });
    while (!state.Graveyard.empty()) {
        // Taken off the list before it is deleted, so a destructor that adds to the graveyard does
        // not disturb the loop.
        const auto dead = std::move(state.Graveyard.back());
        state.Graveyard.pop_back();
    }
}

void Destroy(Ref<Object> object, float delay) {
    if (object) {
        // A delay of 2 asked for at time 10 falls due at 12. Even without a delay the object lasts
        // until `EndFrame`.
        RunState<State>().ToDestroy.push_back({object, Time::Now() + delay});
    }
}

void DestroyImmediate(Ref<Object> object) {
    if (const auto node = object.As<Node>()) {
        LifeCycle::DestroyNow(*node);
    } else if (const auto component = object.As<Component>()) {
        LifeCycle::DestroyNow(*component);
    }
}

}  // namespace engine
