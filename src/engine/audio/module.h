/*
 * Declares the call that adds the audio types to a registry.
 */
#pragma once

#include "engine/engine_fwd.h"

namespace engine {

void RegisterAudio(Registry& registry);

}  // namespace engine
