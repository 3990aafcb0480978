/*
 * Turns a press into an amount between 0 and 1 and shows it as a tint and a scale. The pointer
 * handlers only set or clear a flag; LateUpdate moves the amount towards that flag, and ShowState
 * redraws from it. ScaleBy keeps the node's own scale apart from the factor laid on it.
 */
#include "engine/ui/selectable.h"

#include "engine/timing/time.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float PressSeconds = 0.08f;

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    ShowState();
}

bool Selectable::IsUsable() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const auto* group = node->FindComponent<CanvasGroup>();
        // One enabled group that isn't interactable is enough, however far up the parents it sits.
        if (group && group->IsEnabled() && !group->Interactable) {
            return false;
        }
    }
    return m_Interactable && IsActiveAndEnabled();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsUsable()) {
        m_IsPressed = true;
        Pointers::SetSelected(GetNode());
    }
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_IsPressed = false;
}

void Selectable::OnEnable() {
    ShowState();
}

void Selectable::OnDisable() {
    m_IsPressed = false;
    // Drops the press at once instead of easing it out, which puts the node back to its rest
    // scale.
    m_Press = 0;
    ShowState();
}

void Selectable::LateUpdate() {
    if (m_IsPressed || m_Press > 0) {
        // A frame of 0.02 seconds moves the amount by 0.25.
        m_Press = Clamp01(m_Press + (m_IsPressed ? 1.f : -1.f) * Time::RealDelta() / PressSeconds);
        ShowState();
    }
}

void Selectable::ShowState() {
    const Ref<Graphic> target = TargetGraphic ? TargetGraphic : GetComponent<Graphic>();
    if (target && Transition == Transition::Tint) {
        target->SetTint(m_Interactable ? Lerp(Color::White(), PressedColor, m_Press) : DisabledColor);
    }
    ScaleBy(Lerp(1.f, PressScale, m_Press));
}

void Selectable::ScaleBy(float factor) {
    // Leaves the node's scale unread and unwritten until a press first changes it.
    if (factor == 1 && m_AppliedScale == 1) {
        return;
    }
    Node& node = GetNode();
    if (node.LocalScale() != m_RestScale * m_AppliedScale) {
        m_RestScale = node.LocalScale();  // Something else has scaled the node since.
    }
    m_AppliedScale = factor;
    node.SetLocalScale(m_RestScale * factor);
}

}  // namespace engine
