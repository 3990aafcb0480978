/*
 * Puts the game's advertising rules in place: a start routine after the first scene hands over the
 * banner lifecycle, and the interstitial offer joins the registry as an extension.
 */
#include "game/core/ads_rules.h"

#include "engine/assets/registry.h"
#include "zrq/ads/ads_manager.h"
#include "zrq/basement/awake_static.h"

namespace game {

void SmallBannerLifecycle::StaticAwake() {
    zrq::AwakeStatic::Done(typeid(SmallBannerLifecycle));
    zrq::AdsManager::SetSmallBannerLifecycle(std::make_shared<SmallBannerLifecycle>());
}

void RegisterAdsRules(engine::Registry& registry) {
    registry.AddStartRoutine(engine::StartPhase::AfterFirstScene, &SmallBannerLifecycle::StaticAwake);
    registry.AddExtension(zrq::InitializeSceneOfferAttribute::For<InterstitialAdsOffer>());
}

}  // namespace game
