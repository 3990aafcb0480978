/*
 * Passes one registry through each module's own register function, the framework first; a new
 * module has to be called here too.
 */
#include "modules.h"

#include "game/core/module.h"
#include "game/diagnostics/module.h"
#include "game/scenes/module.h"
#include "game/shell/module.h"
#include "zrq/module.h"

namespace game {

void RegisterModules(engine::Registry& registry) {
    zrq::RegisterFramework(registry);
    RegisterCore(registry);
    RegisterScenes(registry);
    RegisterShell(registry);
    RegisterDiagnostics(registry);
}

}  // namespace game
