#pragma once

#include "engine/engine_fwd.h"

namespace game {

/// Lists the components and data assets of the chores and mini-games.
void RegisterScenes(engine::Registry& registry);
void RegisterLaundry(engine::Registry& registry);
void RegisterMinigames(engine::Registry& registry);
void RegisterYard(engine::Registry& registry);

}  // namespace game
