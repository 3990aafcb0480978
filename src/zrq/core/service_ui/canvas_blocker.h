#pragma once

#include "engine/input/pointer.h"
#include "zrq/prelude.h"

namespace zrq {

/// Announces that its node, a layer that blocks the screen, has come, gone or been clicked.
class CanvasBlocker : public Component, public engine::IPointerClickHandler {
public:
    static engine::Event<bool>& OnCanvasLocked() { return RunState<Events>().Locked; }
    static engine::Event<>& OnClick() { return RunState<Events>().Clicked; }

    void OnEnable() override { OnCanvasLocked()(true); }
    void OnDisable() override { OnCanvasLocked()(false); }
    void OnPointerClick(const engine::PointerEvent&) override { OnClick()(); }

private:
    struct Events {
        engine::Event<bool> Locked;
        engine::Event<> Clicked;
    };

    BOOST_DESCRIBE_CLASS(CanvasBlocker, (Component), (), (), ())
};

}  // namespace zrq
