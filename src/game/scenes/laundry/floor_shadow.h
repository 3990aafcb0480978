#pragma once

#include "engine/ui/canvas.h"
#include "game/core/prelude.h"

namespace game {

/// A shadow on the floor under what is held at `Holder`. It lies in a shade and comes with it, but it goes as soon as
/// the thing is taken away, whereas the stage keeps the shade until the thing has been hung up.
class FloorShadow : public Component {
public:
    static constexpr float FadeTime = 0.2f;

    void LateUpdate() override;

    Ref<Node> Holder;
    Ref<CanvasGroup> Group;

private:
    bool m_IsHeld = false;

    BOOST_DESCRIBE_CLASS(FloorShadow, (Component), (Holder, Group), (), (m_IsHeld))
};

}  // namespace game
