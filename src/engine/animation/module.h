/*
 * Declares the call that adds the animation types to a `Registry`.
 */
#pragma once

#include "engine/engine_fwd.h"

namespace engine {

void RegisterAnimation(Registry& registry);

}  // namespace engine
