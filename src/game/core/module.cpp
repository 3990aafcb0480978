#include "game/core/module.h"

#include "engine/assets/registry.h"

namespace game {

void RegisterCore(engine::Registry&) {}

}  // namespace game
