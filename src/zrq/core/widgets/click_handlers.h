#pragma once

#include "engine/ui/button.h"
#include "zrq/prelude.h"

namespace zrq {

/// Takes the clicks on its node, unless the node has a control that is switched off.
class PointerClickBase : public Component, public engine::IPointerClickHandler {
public:
    void Awake() override;
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    virtual void Click(const engine::PointerEvent& event) = 0;

    Ref<engine::Selectable> selectable;

    BOOST_DESCRIBE_CLASS(PointerClickBase, (Component), (), (), ())
};

class PointerClickHandler : public PointerClickBase {
public:
    /// The node's handler, which is added if it has none.
    static PointerClickHandler& On(Node& node);

    PointerClickHandler& OnClick(Action<const engine::PointerEvent&> action);

    engine::Event<const engine::PointerEvent&> click;

protected:
    void Click(const engine::PointerEvent& event) override { click(event); }

    BOOST_DESCRIBE_CLASS(PointerClickHandler, (PointerClickBase), (), (), ())
};

/// Gives the button on its node something to do.
class ButtonClickHandler : public Component {
public:
    void Awake() override;

protected:
    virtual void OnButtonClick() = 0;

    bool center_pivot = true;
    Ref<engine::Button> button;

    BOOST_DESCRIBE_CLASS(ButtonClickHandler, (Component), (), (center_pivot), ())
};

/// Gives the toggle on its node something to do.
class ToggleButton : public Component {
public:
    void Awake() override;
    /// A change comes back through `OnValueChanged`.
    void SetToggle(bool on) { toggle->SetOn(on); }

protected:
    virtual void OnValueChanged(bool on) = 0;

    Ref<engine::Toggle> toggle;
    bool center_pivot = true;

    BOOST_DESCRIBE_CLASS(ToggleButton, (Component), (), (center_pivot), ())
};

}  // namespace zrq
