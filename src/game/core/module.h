#pragma once

#include "engine/engine_fwd.h"

namespace game {

/// Lists the components and data assets that every game scene uses.
void RegisterCore(engine::Registry& registry);

}  // namespace game
