#pragma once

#include "engine/engine_fwd.h"

namespace zrq {

/// Lists the message boxes, panels and widgets, and the start routines of the pause, the language and the ads front.
void RegisterUi(engine::Registry& registry);

}  // namespace zrq
