/*
 * Turns scene changes, fades and direct calls into showing or hiding the small banner. Show only
 * records the wish and enters the ordered views; the banner itself appears when
 * OnVisibilityChanged reports that it is on top. A fade to dark hides it, and the return of the
 * screen runs RefreshForCurrentScene, which decides anew from the override and the scene's rules.
 * SmallBannerAdLifecycle reports itself disabled, so its Show never enters the views and its
 * refresh ends early.
 */
#include "zrq/ads/banner_lifecycle.h"

#include "engine/system/application.h"
#include "zrq/ads/ads_manager.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace zrq {

using namespace engine;

void BaseBannerLifecycle::Link() {
    ServiceFade::AddReceiver(this);
    LogDebug("with system linked");
    // Applies the rules to the scene already open, without waiting for the next fade.
    NextFrameCall::Add({this, &BaseBannerLifecycle::RefreshForCurrentScene});
}

void BaseBannerLifecycle::Unlink() {
    ServiceFade::RemoveReceiver(this);
    OrderedViewsManager::RemoveView(this);
}

void BaseBannerLifecycle::Show() {
    // Set before AddView, because OnVisibilityChanged ignores reports while the banner isn't
    // wanted.
    should_visible = true;
    if (IsInternalEnabled()) {
        OrderedViewsManager::AddView(this, GetVisibleOrder());
    } else {
        LogDebug("Hidden because internal manager is disabled!");
    }
}

void BaseBannerLifecycle::Hide() {
    LogDebug("Hidden by API");
    // Both flags are cleared before RemoveView, so a report made during the removal is ignored and
    // InternalHide runs just once, below.
    visible_now = false;
    should_visible = false;
    OrderedViewsManager::RemoveView(this);
    InternalHide();
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    if (AdsSdk::Current().HasBannerObject()) {
        AdsManager::LogDebug("Refersh banner for current scene not support with BannerAdObject on scene.");
        return;
    }
    // These early returns leave an override in place for a later refresh. Only a refresh that
    // reaches a decision uses it up.
    if (!IsInternalEnabled()) {
        return;
    }
    if (!Application::IsEditor() && !Application::IsMobile()) {
        LogDebug("Hidden because current runtime platform not supported!");
        return;
    }
    const std::string scene = SceneLoaderBase::GetCurrentSceneName();
    if (!IsVisible(scene)) {
        ResetOverride();
        Hide();
        return;
    }
    const AdPosition position = GetPosition(scene);  // Before the override that may decide it is reset.
    LogDebug("Visible on Scene " + scene + " with position " + EnumName(position));
    ResetOverride();
    AdsManager::SetBannerPosition(position);
    Show();
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition position) {
    // Visibility and position are overridden separately: no value for visible together with
    // TopLeft moves the banner but leaves the scene's rules to decide whether it shows.
    allow_next_show = !visible ? 0 : *visible ? 1 : -1;
    next_show_pos = position;
    const std::string value = !visible ? "undefined" : *visible ? "True" : "False";
    LogDebug("Set Behaviour overrides to Visible " + value + " pos: " + EnumName(position));
}

void BaseBannerLifecycle::ResetOverride() {
    allow_next_show = 0;
    next_show_pos = AdPosition::Undefined;
    LogDebug("Reset behaviour overrides");
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) const {
    if (allow_next_show < 0) {
        LogDebug("Hidden because the behavior is overridden for the current one shown!");
        return false;
    }
    // An override to show wins even in zero_scene, where the banner is otherwise hidden without
    // asking IsVisibleOnScene.
    if (allow_next_show > 0 || (scene_name != SceneLoaderBase::zero_scene && IsVisibleOnScene(scene_name))) {
        return true;
    }
    LogDebug("Hidden because Scene " + scene_name + " in black list!");
    return false;
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) const {
    if (next_show_pos != AdPosition::Undefined) {
        return next_show_pos;
    }
    // With no scene name there is no rule to look up, so the manager's present position is kept.
    return scene_name.empty() && AdsManager::current() ? AdsManager::GetAdPos() : GetPositionOnScene(scene_name);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    if (AdsSdk::Current().HasBannerObject()) {
        AdsManager::LogDebug("Hide Banner OnScreenBeganToGetDark not support with BannerAdObject on scene.");
    } else {
        Hide();
    }
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // The exchange runs only while the banner is wanted, and it filters repeats. With visible_now
    // false, a first report of true shows the banner; a second finds true already stored and
    // returns.
    if (!should_visible || std::exchange(visible_now, visible) == visible) {
        return;
    }
    if (visible) {
        InternalShow();
    } else {
        LogDebug("Hidden because found view with higher order!");
        InternalHide();
    }
}

void BaseBannerLifecycle::LogDebug(const std::string& message) const {
    AdsManager::LogDebug(TypeName(typeid(*this)) + " " + message);
}

void SmallBannerAdLifecycle::InternalShow() {
    if (AdsManager::current()) {
        AdsManager::current()->ShowBanner();
    } else {
        AdsManager::LogDebug("Show banner failed: Internal manager not initialzied");
    }
}

// Stays silent without a manager, since a fade can call Hide before the set-up.
void SmallBannerAdLifecycle::InternalHide() {
    if (AdsManager::current()) {
        AdsManager::current()->HideBanner();
    }
}

bool SmallBannerAdLifecycle::IsInternalEnabled() const {
    AdsManager::LogDebug(AdsManager::smallBannerLifecycle() ? "Show banner failed: Banner manager is disabled"
                                                            : "Show banner failed: Banner Lifecycle not found");
    return false;
}

}  // namespace zrq
