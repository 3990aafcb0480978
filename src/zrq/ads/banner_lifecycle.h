#pragma once

#include <limits>
#include <optional>

#include "zrq/ads/ads_sdk.h"
#include "zrq/core/ordered_views.h"
#include "zrq/core/scenes/service_fade.h"

namespace zrq {

/// Decides when and where the small banner shows: scene by scene, never behind a fade, and never under another view.
/// It takes over with `AdsManager::SetSmallBannerLifecycle`.
class BaseBannerLifecycle : public engine::Object, public IFadeCallbackReceiver, public IOrderedView {
public:
    void Show();
    void Hide();
    void RefreshForCurrentScene();

    /// Overrules the rules for the next scene only.
    void OverrideSettings(std::optional<bool> visible, AdPosition position);
    /// Does nothing.
    void OverrideSettings(std::optional<bool>, AdPosition, AdSize) {}
    void ResetOverride();

    bool IsVisible() const { return visible_now; }
    bool ShouldVisible() const { return should_visible; }
    bool IsVisible(const std::string& scene_name) const;
    AdPosition GetPosition(const std::string& scene_name) const;

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
    void OnVisibilityChanged(bool visible) override;

    /// Lifecycles of one class are equal.
    bool Equals(const IFadeCallbackReceiver& other) const override { return typeid(*this) == typeid(other); }
    std::size_t Hash() const { return typeid(*this).hash_code(); }

protected:
    virtual void InternalShow() = 0;
    virtual void InternalHide() = 0;
    virtual bool IsInternalEnabled() const = 0;
    virtual bool IsVisibleOnScene(const std::string& scene_name) const = 0;
    virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
    virtual AdPosition GetPositionOnScene(const std::string&) const { return AdPosition::BottomCenter; }

private:
    friend class AdsManager;

    void Link();
    void Unlink();
    void LogDebug(const std::string& message) const;

    int allow_next_show = 0;  ///< 1 to show, -1 to hide, 0 to follow the rules.
    AdPosition next_show_pos = AdPosition::Undefined;
    bool visible_now = false;
    bool should_visible = false;
};

/// Drives the SDK's banner, in every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
protected:
    void InternalShow() override;
    void InternalHide() override;
    bool IsInternalEnabled() const override;
    bool IsVisibleOnScene(const std::string&) const override { return true; }
};

}  // namespace zrq
