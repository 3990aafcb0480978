#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Wakes, enables, updates and destroys components. For the engine's own modules; game code goes through `Node`.
class LifeCycle {
public:
    /// Hangs a finished subtree under `parent`. If that makes it active, all of it wakes, then all of it is enabled.
    static void Insert(std::unique_ptr<Node> node, Node& parent);

    /// Calls the hooks that the present active and enabled flags ask for.
    static void Refresh(Node& node);
    static void Refresh(Component& component);

    static void TreeChanged();
    /// Grows whenever a node is added, removed, moved in the tree or switched, or a component enabled or disabled.
    /// A module that keeps a list drawn from the tree rebuilds it only then.
    static unsigned TreeVersion();

    /// Runs `Start` of every enabled component that hasn't had it.
    static void StartPending();
    /// Calls the hook on every enabled component that has started, in tree order.
    static void CallAll(void (Component::*hook)());
    /// The enabled components in tree order.
    static std::vector<Ref<Component>> Running();

    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
    /// Destroys what is due and frees what has been destroyed. No game code may be running.
    static void EndFrame();

private:
    static void Switch(Node& node, bool active, std::vector<Ref<Component>>& affected);
    static void Wake(Component& component);
    static void Finish(Component& component);
};

}  // namespace engine
