/*
 * Connects clicks and toggle changes to the virtual methods or actions that answer them. The
 * components look up their control in `Awake`, so a subclass that overrides `Awake` has to call
 * the base version.
 */
#include "zrq/core/widgets/click_handlers.h"

#include "engine/animation/animation.h"
#include "zrq/basement/layout_rect_utils.h"

namespace zrq {

using namespace engine;

namespace {

/// Lets a control animate during a pause, and grow about its middle.
void PrepareControl(Node& node, bool centerPivot) {
    if (const auto animator = node.GetComponent<Animator>()) {
        animator->SetRealTime(true);
    }
    if (centerPivot) {
        LayoutRectUtils::CenterPivot(node);
    }
}

}  // namespace

void PointerClickBase::Awake() {
    selectable = GetComponent<Selectable>();
}

void PointerClickBase::OnPointerClick(const PointerEvent& event) {
    // A node without a `Selectable` takes every click.
    if (!selectable || selectable->IsInteractable()) {
        Click(event);
    }
}

PointerClickHandler& PointerClickHandler::On(Node& node) {
    const auto handler = node.GetComponent<PointerClickHandler>();
    return handler ? *handler : *node.AddComponent<PointerClickHandler>();
}

PointerClickHandler& PointerClickHandler::OnClick(Action<const PointerEvent&> action) {
    // Adds to the earlier actions and doesn't replace them, so callers that share a handler
    // through `On` don't disturb each other.
    click += std::move(action);
    return *this;
}

void ButtonClickHandler::Awake() {
    button = GetComponent<Button>();
    // The button is used unchecked: the node must have one.
    button->OnClick += {this, &ButtonClickHandler::OnButtonClick};
    PrepareControl(GetNode(), center_pivot);
}

void ToggleButton::Awake() {
    toggle = GetComponent<Toggle>();
    toggle->OnValueChanged += {this, &ToggleButton::OnValueChanged};
    PrepareControl(GetNode(), center_pivot);
}

}  // namespace zrq
