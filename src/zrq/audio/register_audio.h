#pragma once

#include "engine/engine_fwd.h"

namespace zrq {

/// Lists the audio engine's components and its control in the operator menu.
void RegisterAudioCore(engine::Registry& registry);

}  // namespace zrq
