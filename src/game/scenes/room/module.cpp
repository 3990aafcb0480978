#include "game/scenes/room/module.h"

#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "game/core/objects/place.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/scenes/room/dirty_toy.h"
#include "game/scenes/room/leaves.h"

namespace game {

void RegisterRoom(Registry& registry) {
    registry.Add<CleaningCamera, Broom, NormalizeRect, DirtPoints, DirtyToy, WhaledCloth, Leaves>();
}

}  // namespace game
