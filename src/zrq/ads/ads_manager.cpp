/*
 * Grants rewarded requests without showing an advertisement, and passes the SDK manager's events
 * on to the game. A rewarded request leaves its callbacks in the shared State and queues
 * CallRewardedApply, which settles them on the next frame and raises the completed and closed
 * events. Events from the manager enter through ListenTo and end in the same settling code.
 * StaticAwake puts a banner lifecycle in place first, then creates the manager, at once in the
 * editor and after a delay elsewhere. Until that succeeds current() is null and the getters answer
 * with defaults.
 */
#include "zrq/ads/ads_manager.h"

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "zrq/ads/banner_lifecycle.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/basement/awake_static.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/next_frame_call.h"

namespace zrq {

using namespace engine;

namespace {

using Signal = SafeEvent<Action<>>;

// How long StaticAwake puts off CreateManager outside the editor. Calls that need the manager must
// cope with null during that time.
constexpr float SetUpDelay = 5;

struct State {
    std::shared_ptr<AdsSdkManager> current;
    std::shared_ptr<BaseBannerLifecycle> small_banner_lifecycle;
    // Holds a position asked for while there is no manager. CreateManager applies it, and later
    // changes go straight to the manager without updating it.
    AdPosition bannerInitPosition = AdPosition::BottomCenter;

    SafeEvent<Action<bool>> adsEnabledEvent;
    Signal bannerShownEvent, bannerHiddenEvent;
    Signal interstitialShowEvent, interstitialClosedEvent;
    Signal rewardedShowEvent, rewardedCompletedEvent, rewardedClosedEvent;
    // Callbacks of the pending requests, emptied by SettleRequest. Requests made before the same
    // settlement share these two events and so get the same outcome.
    Signal rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
};

State& Ads() {
    return RunState<State>();
}

std::string Tagged(const std::string& message) {
    return (Application::IsEditor() ? "<color=green>Ads ► </color>" : "Ads ► ") + message;
}

/// Calls the request's callbacks of one kind and drops those of the other. What they request in turn stays.
void SettleRequest(bool succeeded) {
    // The unwanted kind is cleared before the wanted one is called. In the other order, a success
    // callback that makes a new request would have its new fail callback wiped along with the old
    // ones.
    Signal& successful = Ads().rewardedSuccessfulOnceEvent;
    Signal& failed = Ads().rewardedFailOnceEvent;
    (succeeded ? failed : successful).Clear();
    (succeeded ? successful : failed).InvokeAndClear();
}

// The callbacks of the request itself run before the general listeners.
void CallRewardedAdCompleted() {
    AdsManager::LogDebug("Call Rewarded Ad Completed");
    SettleRequest(true);
    Ads().rewardedCompletedEvent.Invoke();
}

/// After an at-once grant, the callbacks that wait belong to a request made meanwhile, which must not fail.
void CallRewardedAdClosed(bool wasGranted) {
    AdsManager::LogDebug("Call Rewarded Ad Closed");
    AdsManager::ResetLastInterstitialTime();
    // Say a success callback makes a second request B during an at-once grant. B's callbacks are
    // already waiting when this runs, and settling with false would fail B before its own frame
    // comes. When the SDK closes an advertisement after completing it, the old callbacks are gone
    // already, so only a closing without completion fails the request.
    if (!wasGranted) {
        SettleRequest(false);
    }
    Ads().rewardedClosedEvent.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

// Runs both halves in one go, in the order an SDK would report them: completed, then closed.
void CallRewardedApply() {
    CallRewardedAdCompleted();
    CallRewardedAdClosed(true);
}

// The end of an interstitial counts as success for any rewarded callbacks that wait, whereas a
// failure to show one counts as failure.
void CallInterstitialAdClosed() {
    AdsManager::LogDebug("Call Interstitial Ad Closed");
    SettleRequest(true);
    Ads().interstitialClosedEvent.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallFailedToShow(const std::string& message, const Signal& closed) {
    Log::Warning(Tagged(message));
    // The flag drops before any callback runs, so one that asks for another advertisement at once
    // isn't refused by ShowRewardedVideoAd. The closed event is raised after a failure too, so
    // that code waiting for the end can go on.
    AdsInterop::SetFullscreenAdVisible(false);
    SettleRequest(false);
    closed.Invoke();
}

// A banner that fails to show also comes through here, with the hidden event, so listeners treat
// both alike.
void CallBanner(const std::string& news, const Signal& event) {
    AdsManager::LogDebug("Call Banner Ad " + news);
    event.Invoke();
}

void CallMuteSoundsChanged(bool mute) {
    AdsManager::LogDebug(std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
    AdsSdk::Current().Settings.MutesAdSounds = mute;
}

// The handlers capture nothing and look State up when they fire, so they hold no reference to it
// or to the manager.
void ListenTo(AdsSdkManager& manager) {
    manager.BannerShown += [] { CallBanner("Shown", Ads().bannerShownEvent); };
    manager.BannerHidden += [] { CallBanner("Hidden", Ads().bannerHiddenEvent); };
    manager.BannerFailedToShow +=
        [](const std::string& error) { CallBanner("Failed to Show with error: " + error, Ads().bannerHiddenEvent); };
    manager.InterstitialFailedToShow += [](const std::string& error) {
        CallFailedToShow("Interstitial Ad Failed to Show: " + error, Ads().interstitialClosedEvent);
    };
    manager.InterstitialClosed += &CallInterstitialAdClosed;
    manager.RewardedFailedToShow += [](const std::string& error) {
        CallFailedToShow("Rewarded Ad Failed to Show: " + error, Ads().rewardedClosedEvent);
    };
    manager.RewardedCompleted += &CallRewardedAdCompleted;
    manager.RewardedClosed += [] { CallRewardedAdClosed(false); };
}

void CreateManager() {
    // The settings are filled in before the manager is created, so that CreateManager can already
    // read them, the two refusals of consent included.
    AdsSdk& sdk = AdsSdk::Current();
    sdk.RestartInterstitialInterval();
    sdk.Settings.DeliversEventsOnMainThread = true;
    sdk.Settings.CollectsAnalytics = true;
    sdk.Settings.AllowsInterstitialsWhenVideoCostIsLower = true;
    sdk.Settings.UserConsent = Permission::Denied;
    sdk.Settings.SaleOfData = Permission::Denied;
    try {
        // If this throws, current stays null and neither the mute handler nor the event handlers
        // are attached. AdsNotSupported must be caught first, since it is itself a std::exception:
        // it is an expected outcome and logged as information, not as an error.
        Ads().current = sdk.CreateManager(AdTypeFlags::None);
    } catch (const AdsNotSupported& problem) {
        Log::Info(Tagged(problem.what()));
        return;
    } catch (const std::exception& problem) {
        Log::Error(Tagged(problem.what()));
        return;
    }

    AdsSdkManager& manager = *Ads().current;
    AdsInterop::OnMuteSoundsChanged() += &CallMuteSoundsChanged;
    // Listening starts before ShowBanner below, so an event raised during that call is heard.
    ListenTo(manager);
    manager.AllowAdsOnReturn(true);
    // Catches up with what was asked before the manager existed. For example,
    // SetBannerPosition(TopLeft) during the delay only stored TopLeft, and it reaches the SDK
    // here.
    if (Ads().small_banner_lifecycle) {
        manager.SetBannerPosition(Ads().bannerInitPosition);
        if (AdsManager::GetBannerVisible()) {
            manager.ShowBanner();
        }
    }
}

/// The same as `smallBannerLifecycle`, with a line in the log if there is none.
std::shared_ptr<BaseBannerLifecycle> NeedLifecycle() {
    if (!Ads().small_banner_lifecycle) {
        AdsManager::LogDebug("Small Banner Lifecycle not found");
    }
    return Ads().small_banner_lifecycle;
}

}  // namespace

void AdsManager::StaticAwake() {
    // A lifecycle chosen before the start is kept.
    if (!smallBannerLifecycle()) {
        SetSmallBannerLifecycle(std::make_shared<SmallBannerAdLifecycle>());
    }
    AwakeStatic::Done(typeid(AdsManager));
    if (Application::IsEditor()) {
        CreateManager();
    } else {
        DelayedCallHandler::DelayedCallScaled(&CreateManager, SetUpDelay, true);
    }
}

AdsSdkManager* AdsManager::current() {
    return Ads().current.get();
}

bool AdsManager::ShowRewardedVideoAd(bool) {
    if (AdsInterop::isFullscreenAdVisible()) {
        Log::Warning(Tagged("Show error: Fullscreen Ad already visible"));
        return false;
    }
    // Nothing is granted inside this call. TryShowRewardedVideoAd relies on that, because it adds
    // its callbacks only afterwards.
    NextFrameCall::Add(&CallRewardedApply);
    return true;
}

bool AdsManager::TryShowRewardedVideoAd(Action<> successful, Action<> fail, bool successOnDisabled, bool) {
    // Read once, before the request. If the flag is clear here, ShowRewardedVideoAd can't refuse,
    // so its result needs no check.
    const bool joinsShown = IsDisplayedRewardedVideo();
    if (joinsShown) {
        Log::Error(Tagged("Rewarded video ad already displayed, subscribed to current shown."));
    } else {
        ShowRewardedVideoAd();
    }
    Ads().rewardedSuccessfulOnceEvent += std::move(successful);
    // With successOnDisabled a fresh request drops its fail callback. One that joins an
    // advertisement already on screen keeps it whatever the argument says, as that one may still
    // fail.
    if (joinsShown || !successOnDisabled) {
        Ads().rewardedFailOnceEvent += std::move(fail);
    }
    return true;
}

void AdsManager::ShowRewardedAd(Action<> success, Action<> fail) {
    TryShowRewardedVideoAd(std::move(success), std::move(fail), true, false);
}

bool AdsManager::ShowRewardedElseInterAd(Action<> successful, Action<> fail, bool successOnDisabled) {
    return TryShowRewardedVideoAd(std::move(successful), std::move(fail), successOnDisabled, false);
}

// One flag serves both kinds, so this and IsDisplayedInterstitial give the same answer.
bool AdsManager::IsDisplayedRewardedVideo() {
    return AdsInterop::isFullscreenAdVisible();
}

bool AdsManager::IsDisplayedInterstitial() {
    return AdsInterop::isFullscreenAdVisible();
}

void AdsManager::ShowInterstitial() {
    AdsInterop::SetFullscreenAdVisible(false);
}

void AdsManager::ResetLastInterstitialTime() {
    AdsSdk::Current().RestartInterstitialInterval();
}

void AdsManager::ShowSmallBanner(AdPosition position) {
    if (const auto lifecycle = NeedLifecycle()) {
        // The position is set first, so the banner doesn't appear in the old place and then jump.
        SetBannerPosition(position);
        lifecycle->Show();
    }
}

void AdsManager::HideSmallBanner() {
    if (const auto lifecycle = NeedLifecycle()) {
        lifecycle->Hide();
    }
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    if (const auto lifecycle = NeedLifecycle()) {
        lifecycle->RefreshForCurrentScene();
    }
}

// Only moves the banner: the size is ignored, and nothing is shown or hidden.
void AdsManager::RefreshSmallBanner(AdPosition position, AdSize) {
    SetBannerPosition(position);
}

void AdsManager::SetBannerPosition(AdPosition position) {
    if (current()) {
        current()->SetBannerPosition(position);
        return;
    }
    Ads().bannerInitPosition = position;
    Log::Warning(Tagged("SetBannerPosition " + EnumName(position) + " failed: Ads Manager Bridge not intialized"));
}

bool AdsManager::GetBannerVisible() {
    return smallBannerLifecycle() && smallBannerLifecycle()->IsVisible();
}

std::shared_ptr<BaseBannerLifecycle> AdsManager::smallBannerLifecycle() {
    return Ads().small_banner_lifecycle;
}

void AdsManager::SetSmallBannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle) {
    // The new lifecycle is stored before either call, so code reached from Unlink or Link finds it
    // through smallBannerLifecycle(). The old one is unlinked first because lifecycles of one
    // class compare equal as fade receivers, and a later removal could hit the new one. Passing
    // null just removes the old one.
    if (const auto previous = std::exchange(Ads().small_banner_lifecycle, lifecycle)) {
        previous->Unlink();
    }
    if (lifecycle) {
        lifecycle->Link();
    }
}

Vec2 AdsManager::GetBannerSizeInPX() {
    return current() ? current()->BannerSizeInPixels() : Vec2();
}

AdPosition AdsManager::GetAdPos() {
    return current() ? current()->BannerPosition() : AdPosition::BottomCenter;
}

AdSize AdsManager::GetAdSize() {
    return current() ? current()->BannerSize() : AdSize::Banner;
}

std::string AdsManager::GetInfoLastActiveAd(AdType type) {
    return current() ? current()->LastActiveAd(type) : "";
}

bool AdsManager::IsAdsProcessing(AdType type) {
    return current() && current()->IsProcessing(type);
}

Signal& AdsManager::OnRewardedShown() {
    return Ads().rewardedShowEvent;
}

Signal& AdsManager::OnRewardedComplete() {
    return Ads().rewardedCompletedEvent;
}

Signal& AdsManager::OnRewardedClosed() {
    return Ads().rewardedClosedEvent;
}

Signal& AdsManager::OnInterstitialShown() {
    return Ads().interstitialShowEvent;
}

Signal& AdsManager::OnInterstitialClosed() {
    return Ads().interstitialClosedEvent;
}

Signal& AdsManager::OnBannerShown() {
    return Ads().bannerShownEvent;
}

Signal& AdsManager::OnBannerHidden() {
    return Ads().bannerHiddenEvent;
}

SafeEvent<Action<bool>>& AdsManager::OnAdsEnabled() {
    return Ads().adsEnabledEvent;
}

// Only these lines depend on debug mode. Warnings and errors elsewhere go to the log directly.
void AdsManager::LogDebug(const std::string& message) {
    if (AdsSdk::Current().Settings.IsDebugMode) {
        Log::Info(Tagged(message));
    }
}

}  // namespace zrq
