#pragma once

#include "engine/engine_fwd.h"

namespace game {

/// Lists everything that makes up the game, the framework included.
void RegisterModules(engine::Registry& registry);

}  // namespace game
