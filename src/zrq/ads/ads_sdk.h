#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <stdexcept>
#include <string>

#include "zrq/prelude.h"

namespace zrq {

enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };
enum class AdType { Banner, Interstitial, Rewarded };
enum class AdSize { Banner, Wide };
enum class AdPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined };
BOOST_DESCRIBE_ENUM(AdPosition, TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined)

/// The family's answer to a privacy question.
enum class Permission { NotAsked, Granted, Denied };

struct AdsSdkSettings {
    bool IsDebugMode = false;
    bool DeliversEventsOnMainThread = false;
    bool CollectsAnalytics = false;
    bool AllowsInterstitialsWhenVideoCostIsLower = false;
    bool MutesAdSounds = false;
    Permission UserConsent = Permission::NotAsked;
    Permission SaleOfData = Permission::NotAsked;  ///< The CCPA status: `Denied` opts out.
};

/// Thrown by an SDK that can't work on this device.
class AdsNotSupported : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An SDK's running side. This one, which the game ships with, has nothing to show and reports nothing.
class AdsSdkManager {
public:
    virtual ~AdsSdkManager() = default;

    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual Vec2 BannerSizeInPixels() const { return {}; }
    virtual AdSize BannerSize() const { return AdSize::Banner; }
    virtual AdPosition BannerPosition() const { return m_BannerPosition; }
    virtual void SetBannerPosition(AdPosition position) { m_BannerPosition = position; }
    virtual void AllowAdsOnReturn(bool /*allow*/) {}
    virtual bool IsProcessing(AdType) const { return false; }
    virtual std::string LastActiveAd(AdType) const { return {}; }

    // A failure comes with its error text.
    engine::Event<> BannerShown;
    engine::Event<const std::string&> BannerFailedToShow;
    engine::Event<> BannerHidden;
    engine::Event<const std::string&> InterstitialFailedToShow;
    engine::Event<> InterstitialClosed;
    engine::Event<const std::string&> RewardedFailedToShow;
    engine::Event<> RewardedCompleted;
    engine::Event<> RewardedClosed;

private:
    AdPosition m_BannerPosition = AdPosition::BottomCenter;
};

/// What the ads front needs of an advertising SDK. This one, which the game ships with, contacts nobody.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    static AdsSdk& Current();
    /// Replaces the shipped SDK for this run. Call it before the front sets it up.
    static void Install(std::shared_ptr<AdsSdk> sdk);

    /// Builds and initialises a manager for those kinds of advertisement.
    virtual std::shared_ptr<AdsSdkManager> CreateManager(AdTypeFlags) { return std::make_shared<AdsSdkManager>(); }
    virtual void RestartInterstitialInterval() {}
    /// Whether the scene holds a banner object of the SDK's own, which then rules the banner.
    virtual bool HasBannerObject() const { return false; }

    AdsSdkSettings Settings;
};

}  // namespace zrq
