#pragma once

#include "engine/engine_fwd.h"

namespace zrq {

/// Lists the framework's components, data assets and start routines.
void RegisterFramework(engine::Registry& registry);

}  // namespace zrq
