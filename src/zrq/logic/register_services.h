#pragma once

#include "engine/engine_fwd.h"

namespace zrq {

/// Lists the operator menu, the version check and the analytics sinks.
void RegisterServices(engine::Registry& registry);

}  // namespace zrq
