#pragma once

#include "engine/assets/template.h"
#include "zrq/prelude.h"

namespace zrq {

/// The node that carries the framework's services and the canvas for its own UI. Both are made on first need and last
/// for the run.
class ServiceContainer {
public:
    static Node& gameObject();
    static bool IsContainer(const Ref<engine::Object>& object);
    static void CheckContainer();
    static void CheckCanvas();

    template <class T>
    static Ref<T> AddComponent() {
        return gameObject().AddComponent<T>();
    }

    static Ref<Node> Instantiate(const engine::Template& prefab);
    /// A copy on the service canvas: beneath all else there if `add_beginning`, otherwise on top.
    static Ref<Node> InstantiateUI(const engine::Template& prefab, bool add_beginning);
};

}  // namespace zrq
