/*
 * Declares the call that adds UI component types to a registry.
 */
#pragma once

#include "engine/engine_fwd.h"

namespace engine {

void RegisterUi(Registry& registry);

}  // namespace engine
