#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised after the calls of the scene data.
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;

private:
    std::vector<MethodCall> m_OnClick;

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), (m_OnClick))
};

class Toggle;

/// Of the toggles that name it, at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether a tap on the toggle that is on switches it off.
    bool AllowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> m_Members;

    BOOST_DESCRIBE_CLASS(ToggleGroup, (Component), (AllowSwitchOff), (), ())
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Raised after the calls of the scene data, which get the new state unless they give an argument.
    Event<bool> OnValueChanged;
    /// Shown only while the toggle is on.
    Ref<Graphic> Checkmark;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> Group() const { return m_Group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowValue();
    void SwitchOthersOff();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    std::vector<MethodCall> m_OnValueChanged;

    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (Checkmark), (), (m_IsOn, m_Group, m_OnValueChanged))
};

}  // namespace engine
