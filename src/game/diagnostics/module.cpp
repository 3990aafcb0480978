/*
 * Adds the log capture to the registry, so that scenes can use it.
 */
#include "game/diagnostics/module.h"

#include "engine/assets/registry.h"
#include "game/diagnostics/log_capture.h"

namespace game {

void RegisterDiagnostics(engine::Registry& registry) {
    registry.Add<LogCapture>();
}

}  // namespace game
