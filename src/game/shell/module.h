#pragma once

#include "engine/engine_fwd.h"

namespace game {

/// Lists the components of the menus and popups.
void RegisterShell(engine::Registry& registry);

}  // namespace game
