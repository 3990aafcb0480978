#pragma once

#include "engine/engine_fwd.h"

namespace game {

/// Lists the rate dialogue's offer and controls, and the voter popup.
void RegisterRate(engine::Registry& registry);

}  // namespace game
