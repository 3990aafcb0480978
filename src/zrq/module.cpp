#include "zrq/module.h"

#include "zrq/logic/register_base.h"

namespace zrq {

void RegisterFramework(engine::Registry& registry) {
    RegisterBase(registry);
}

}  // namespace zrq
