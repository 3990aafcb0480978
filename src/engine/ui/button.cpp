/*
 * Handles taps on buttons and toggles. Taps and `SetOn` alike change a toggle through `Set`, which
 * stores and shows the state, switches off the rest of the group and only then notifies.
 */
#include "engine/ui/button.h"

#include <algorithm>

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) {
        return;
    }
    for (const MethodCall& call : m_OnClick) {
        call();
    }
    OnClick();
}

void Toggle::SetOn(bool on) {
    Set(on, true);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    m_Group = group;
    // A toggle stays listed in groups it has left, so one that comes back must not be added twice.
    if (group && std::ranges::count(group->m_Members, Ref(this)) == 0) {
        group->m_Members.emplace_back(this);
    }
    SwitchOthersOff();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = m_IsOn && m_Group && !m_Group->AllowSwitchOff;
    if (IsUsable() && !mustStayOn) {
        SetOn(!m_IsOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(m_Group);
    ShowValue();
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(m_IsOn, on) == on) {
        return;
    }
    ShowValue();
    SwitchOthersOff();
    if (notify) {
        for (const MethodCall& call : m_OnValueChanged) {
            call(Data::FromText(on ? "true" : "false"));
        }
        OnValueChanged(on);
    }
}

void Toggle::ShowValue() {
    if (Checkmark) {
        Checkmark->SetEnabled(m_IsOn);
    }
}

void Toggle::SwitchOthersOff() {
    // The conditions and the size are read anew each round, as handlers called by `SetOn` may
    // switch this toggle, move it or add members.
    for (std::size_t i = 0; m_IsOn && m_Group && i < m_Group->m_Members.size(); ++i) {
        const Ref<Toggle> other = m_Group->m_Members[i];
        if (other && other != this && other->m_Group == m_Group) {
            other->SetOn(false);
        }
    }
}

}  // namespace engine
