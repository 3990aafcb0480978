/*
 * Keeps two nodes in the run's state: a container that survives scene loads, and a canvas parented
 * to it. `gameObject()` and the two copying methods first check for the node they need, and the
 * canvas check in turn goes through `gameObject()`, so callers need no set-up call or order. Once
 * a node is there, its check changes nothing.
 */
#include "zrq/basement/service_container.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "zrq/core/canvas_constructor.h"

namespace zrq {

using namespace engine;

namespace {

constexpr int CanvasOrder = 32766;

struct State {
    Ref<Node> container;
    Ref<Node> canvas_container;
};

}  // namespace

Node& ServiceContainer::gameObject() {
    CheckContainer();
    return *RunState<State>().container;
}

// Compares only and makes nothing, so null, or a call before the container exists, gives false.
bool ServiceContainer::IsContainer(const Ref<Object>& object) {
    return object && object == RunState<State>().container;
}

void ServiceContainer::CheckContainer() {
    // It needs no child to read input: the engine routes pointer events by itself.
    auto& container = RunState<State>().container;
    if (!container) {
        container = Node::Create("ServiceContainer");
        KeepAcrossLoads(*container);
    }
}

void ServiceContainer::CheckCanvas() {
    auto& canvas_container = RunState<State>().canvas_container;
    if (!canvas_container) {
        Canvas& canvas = CanvasConstructor::CreateCanvas("ServiceCanvas", RenderMode::Overlay);
        canvas.SetOrder(CanvasOrder);
        canvas_container = canvas.GetNode();
        canvas_container->SetParent(gameObject(), false);
    }
}

Ref<Node> ServiceContainer::Instantiate(const Template& prefab) {
    return engine::Instantiate(prefab.Root(), gameObject());
}

Ref<Node> ServiceContainer::InstantiateUI(const Template& prefab, bool add_beginning) {
    CheckCanvas();
    const auto instance = engine::Instantiate(prefab.Root(), RunState<State>().canvas_container);
    // Gives the copy the prefab root's own offset, now measured within the service canvas.
    instance->SetAnchoredPosition(prefab.Root().AnchoredPosition());
    if (add_beginning) {
        instance->SetAsFirstSibling();
    }
    return instance;
}

}  // namespace zrq
