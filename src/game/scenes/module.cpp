/*
 * Registers the laundry, room, mini-game and yard types through one call, in that order.
 */
#include "game/scenes/module.h"

#include "engine/assets/registry.h"
#include "game/scenes/room/module.h"

namespace game {

void RegisterScenes(engine::Registry& registry) {
    RegisterLaundry(registry);
    RegisterRoom(registry);
    RegisterMinigames(registry);
    RegisterYard(registry);
}

}  // namespace game
