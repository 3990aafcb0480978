#pragma once

#include "engine/ui/canvas.h"
#include "game/core/prelude.h"

namespace game {

/// A shadow on the floor under a cloth or the boots while they are washed at `Holder`. It lies in a shade and comes
/// with it, but it goes as soon as they are taken away, whereas a stage may keep the shade until they have been hung
/// up.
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
