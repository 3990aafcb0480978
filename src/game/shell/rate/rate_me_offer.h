#pragma once

#include "zrq/core/scenes/scene_offer.h"

namespace game {

/// Leads a scene switch through the rate dialogue, on phones and in the editor.
class RataMeBaseOffer : public zrq::SceneOfferBase, public engine::Object {
public:
    int priority() const override { return 50; }
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current_scene) override;
    zrq::OfferReply OnShow(const std::string& current_scene) override;

protected:
    // Obsolete: override `CanBeShown` and `OnShow` instead.

    virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target*/) { return true; }
    virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target*/) {}
    virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

private:
    void OnDialogueClosed(bool positive);
};

/// Asks on the third and the seventh time in a run that the child leaves a game, whatever was answered before.
class RateMeOffer final : public RataMeBaseOffer {
public:
    RateMeOffer();

    std::string OfferScene() const override;
    zrq::SceneNames ScenesList() const override { return rate_me_after_end; }
    float Interval(const std::string& /*current_scene*/) override { return 0; }
    bool CanBeShown(const std::string& current_scene) override;

private:
    int rate_us_counter = 0;
    zrq::SceneNames rate_me_after_end;
};

}  // namespace game
