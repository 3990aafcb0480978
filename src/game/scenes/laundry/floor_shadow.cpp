#include "game/scenes/laundry/floor_shadow.h"

#include <algorithm>

#include "engine/timing/tween.h"
#include "engine/ui/canvas.h"
#include "game/scenes/laundry/loundry_cloth.h"

namespace game {

void FloorShadow::LateUpdate() {
    const auto held = Holder->Children();
    const bool isHeld = std::ranges::any_of(
        held, [](const Ref<Node>& thing) { return thing->IsActiveSelf() && thing->GetComponent<LoundryCloth>(); });
    if (isHeld != std::exchange(m_IsHeld, isHeld)) {
        Tween::FadeGroup(Group, isHeld ? 1.f : 0.f, FadeTime);
    }
}

}  // namespace game
