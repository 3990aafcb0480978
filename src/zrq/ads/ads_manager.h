#pragma once

#include <memory>
#include <string>

#include "zrq/ads/ads_sdk.h"
#include "zrq/basement/safe_event.h"

namespace zrq {

class BaseBannerLifecycle;

/// The front over the advertising SDK. No kind of advertisement is enabled, so nothing is ever shown, and every
/// rewarded request is granted on the next frame.
class AdsManager {
public:
    /// The start routine: sets the SDK up once the game is under way.
    static void StaticAwake();
    /// Null before the set-up, or if it failed.
    static AdsSdkManager* current();

    /// Raises `OnRewardedComplete`, then `OnRewardedClosed`, on the next frame. False while an advertisement covers
    /// the screen.
    static bool ShowRewardedVideoAd(bool ignore_delay = false);
    /// The same, with callbacks for this request alone.
    static bool TryShowRewardedVideoAd(Action<> successful, Action<> fail, bool successOnDisabled, bool not_used);
    static void ShowRewardedAd(Action<> success, Action<> fail);
    static bool ShowRewardedElseInterAd(Action<> successful, Action<> fail, bool successOnDisabled);
    static bool IsRewardedReady() { return true; }
    static bool IsAdReady(AdType type) { return type == AdType::Rewarded; }
    static bool IsDisplayedRewardedVideo();
    static bool IsDisplayedInterstitial();

    /// There is none to show, so it reports a clear screen at once. That lets a waiting transition go on.
    static void ShowInterstitial();
    static bool IsInterDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0; }
    static void SetInterDelayDone() {}
    static void ResetLastInterstitialTime();

    static void ShowSmallBanner(AdPosition position);
    static void HideSmallBanner();
    static void RefreshSmallBannerForCurrentScene();
    static void RefreshSmallBanner(AdPosition position, AdSize size);
    static void SetBannerPosition(AdPosition position);
    static bool GetBannerVisible();
    static std::shared_ptr<BaseBannerLifecycle> smallBannerLifecycle();
    /// Puts it in charge of the banner, in place of the one before.
    static void SetSmallBannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle);

    static Vec2 GetBannerSizeInPX();
    static AdPosition GetAdPos();
    static AdSize GetAdSize();
    static std::string GetInfoLastActiveAd(AdType type);
    static bool IsAdsProcessing(AdType type);

    static SafeEvent<Action<>>& OnRewardedShown();
    static SafeEvent<Action<>>& OnRewardedComplete();
    static SafeEvent<Action<>>& OnRewardedClosed();
    static SafeEvent<Action<>>& OnInterstitialShown();
    static SafeEvent<Action<>>& OnInterstitialClosed();
    static SafeEvent<Action<>>& OnBannerShown();
    static SafeEvent<Action<>>& OnBannerHidden();
    static SafeEvent<Action<bool>>& OnAdsEnabled();

    /// Writes a tagged line, if the SDK is in debug mode.
    static void LogDebug(const std::string& message);
};

}  // namespace zrq
