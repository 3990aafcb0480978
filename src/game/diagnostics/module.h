#pragma once

#include "engine/engine_fwd.h"

namespace game {

/// Lists the testers' tools.
void RegisterDiagnostics(engine::Registry& registry);

}  // namespace game
