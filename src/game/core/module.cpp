#include "game/core/module.h"

#include "game/core/ads_rules.h"

namespace game {

void RegisterCore(engine::Registry& registry) {
    RegisterAdsRules(registry);
}

}  // namespace game
