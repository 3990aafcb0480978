#pragma once

#include "zrq/ads/banner_lifecycle.h"
#include "zrq/ads/interstitial_offer.h"

namespace game {

/// No scene of the game has a banner.
class SmallBannerLifecycle : public zrq::SmallBannerAdLifecycle {
public:
    /// The start routine: takes over from the framework's lifecycle.
    static void StaticAwake();

protected:
    bool IsVisibleOnScene(const std::string&) const override { return false; }
};

/// No advertisement comes between the game's scenes.
class InterstitialAdsOffer : public zrq::InterstitialAdsBaseOffer {
public:
    zrq::SceneNames ScenesList() const override { return not_allowed_interstitial; }
    bool CanBeShown(const std::string&) const override { return false; }

private:
    zrq::SceneNames not_allowed_interstitial{"Start"};
};

void RegisterAdsRules(engine::Registry& registry);

}  // namespace game
