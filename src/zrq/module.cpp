#include "zrq/module.h"

#include "zrq/logic/register_base.h"
#include "zrq/logic/register_ui.h"

namespace zrq {

void RegisterFramework(engine::Registry& registry) {
    RegisterBase(registry);
    RegisterUi(registry);
}

}  // namespace zrq
