#include "game/scenes/laundry/floor_shadow.h"

#include <utility>

#include "engine/timing/tween.h"
#include "engine/ui/canvas.h"
#include "game/scenes/laundry/loundry_cloth.h"

namespace game {

void FloorShadow::LateUpdate() {
    // Looked at every frame, so without making a list of the children.
    bool isHeld = false;
    for (int i = 0; i < Holder->ChildCount() && !isHeld; ++i) {
        const Node& thing = Holder->Child(i);
        isHeld = thing.IsActiveSelf() && thing.FindComponent<LoundryCloth>();
    }
    if (isHeld != std::exchange(m_IsHeld, isHeld)) {
        Tween::FadeGroup(Group, isHeld ? 1.f : 0.f, FadeTime);
    }
}

}  // namespace game
