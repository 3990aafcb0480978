#pragma once

#include "engine/engine_fwd.h"

namespace zrq {

/// Lists the notification component, and what notifications add to the operator menu.
void RegisterNotifications(engine::Registry& registry);

}  // namespace zrq
