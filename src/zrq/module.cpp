#include "zrq/module.h"

#include "engine/assets/registry.h"

namespace zrq {

void RegisterFramework(engine::Registry&) {}

}  // namespace zrq
