#pragma once

#include "engine/engine_fwd.h"

namespace zrq {

/// Lists the agents, the settings, the fade, and the scene loader's start routine.
void RegisterBase(engine::Registry& registry);

}  // namespace zrq
