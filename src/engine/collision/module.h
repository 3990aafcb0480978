/*
 * Declares the call that adds the collider types to a registry.
 */
#pragma once

#include "engine/engine_fwd.h"

namespace engine {

void RegisterCollision(Registry& registry);

}  // namespace engine
