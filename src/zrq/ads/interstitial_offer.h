#pragma once

#include "zrq/core/scenes/scene_loader_base.h"

namespace zrq {

/// The place of an advertisement between two scenes. Interstitials are not enabled, so every switch passes.
class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return -300; }
    std::string OfferScene() const override { return {}; }

    OfferReply TryShow(const std::string& current_scene, const std::string&) override {
        if (CanBeShown(current_scene)) {
            OnShow(current_scene);
        }
        return OfferReply::Skipped;
    }

    /// `ScenesList` holds the scenes that are left without one.
    virtual bool CanBeShown(const std::string& current_scene) const {
        return current_scene != SceneLoaderBase::zero_scene && !ScenesList().contains(current_scene);
    }
    virtual bool IsForceShow() const { return false; }
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace zrq
