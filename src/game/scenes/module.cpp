#include "game/scenes/module.h"

#include "engine/assets/registry.h"

namespace game {

void RegisterScenes(engine::Registry& registry) {
    RegisterLaundry(registry);
    RegisterMinigames(registry);
    RegisterYard(registry);
}

}  // namespace game
