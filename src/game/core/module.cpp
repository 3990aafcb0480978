/*
 * Fills the registry by running the core's separate registration functions in turn and adding one
 * scene extension of its own.
 */
#include "game/core/module.h"

#include "engine/assets/registry.h"
#include "game/core/ads_rules.h"
#include "game/core/scene_loader.h"

namespace game {

void RegisterCore(engine::Registry& registry) {
    RegisterAdsRules(registry);
    registry.AddExtension(zrq::InitializeSceneOfferAttribute::For<SleeplessSceneOffer>());
    RegisterPlay(registry);
    RegisterFeedback(registry);
}

}  // namespace game
