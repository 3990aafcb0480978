#include "game/shell/module.h"

#include "engine/assets/registry.h"

namespace game {

void RegisterShell(engine::Registry&) {}

}  // namespace game
