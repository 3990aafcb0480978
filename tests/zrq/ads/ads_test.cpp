/*
 * Runs AdsManager against a fake advertising SDK and checks who gets a reward, in what order the
 * callbacks come, and when the banner shows. The fixture boots a scene, installs the fake and
 * notes the global events in Calls. The SDK's manager is created about five seconds later, so
 * tests that need it let 5.1 seconds pass first. From then on they play the SDK's part by calling
 * the manager's event methods themselves.
 */
#include "engine/collision/collider.h"
#include "support/canvas_test.h"
#include "zrq/ads/ads_manager.h"
#include "zrq/ads/banner_lifecycle.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/core/service_ui/warning_panel.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;
using support::IsNear;

// Reports the change in the same call, so a test can read the state without waiting for an SDK.
struct BannerManager : AdsSdkManager {
    void ShowBanner() override {
        IsShowing = true;
        BannerShown();
    }
    void HideBanner() override {
        IsShowing = false;
        BannerHidden();
    }
    Vec2 BannerSizeInPixels() const override { return {400, 100}; }

    bool IsShowing = false;
};

struct RecordingSdk : AdsSdk {
    // Notes the request before it may throw, so a failed set-up leaves its trace too.
    std::shared_ptr<AdsSdkManager> CreateManager(AdTypeFlags types) override {
        Requested = types;
        // A copy of the settings as they stood at this moment; Settings itself may go on changing.
        SettingsThen = Settings;
        return IsBroken ? throw std::runtime_error("no luck") : Manager;
    }

    bool IsBroken = false;
    std::optional<AdTypeFlags> Requested;
    AdsSdkSettings SettingsThen;
    std::shared_ptr<BannerManager> Manager = std::make_shared<BannerManager>();
};

// Turns the banner on but bars it from scene B, so a switch of scene shows whether the rule is
// applied.
struct EnabledLifecycle : SmallBannerAdLifecycle {
    bool IsInternalEnabled() const override { return true; }
    bool IsVisibleOnScene(const std::string& scene) const override { return scene != "B"; }
};

struct AdsTest : support::FrameworkTest {
    // The SDK is installed after the boot, and IsBroken has to be set before its manager is
    // created.
    void BootWithSdk() {
        Settings.Platform.Device.Kind = PlatformKind::Android;
        BootInto("A");
        AdsSdk::Install(Sdk);
        AdsManager::OnRewardedComplete() += Note("complete");
        AdsManager::OnRewardedClosed() += Note("closed");
    }

    void Visit(const std::string& scene) {
        ASSERT_TRUE(SwitchTo(scene));
        // Right after the switch the banner must be down, whatever the scene's rule; the wait then
        // gives it time to come back.
        EXPECT_FALSE(Sdk->Manager->IsShowing);
        Pass(0.6f);
    }

    std::shared_ptr<RecordingSdk> Sdk = std::make_shared<RecordingSdk>();
};

TEST_F(AdsTest, EveryRewardedRequestIsGrantedOnTheNextFrame) {
    BootWithSdk();
    EXPECT_TRUE(AdsManager::ShowRewardedVideoAd());
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("won"), Note("lost"), false, false));
    // Nothing runs inside the request itself, so a caller can finish its own work before the
    // reward arrives.
    EXPECT_THAT(Calls, IsEmpty());
    Step();
    // Two requests give two pairs of events, and "won" comes before both although its request was
    // the second.
    EXPECT_THAT(TakeCalls(), ElementsAre("won", "complete", "closed", "complete", "closed"));

    // The inner request is made from a reward callback and is granted a frame after the outer one,
    // hence the two steps.
    AdsManager::ShowRewardedAd([this] { AdsManager::ShowRewardedElseInterAd(Note("again"), Note("lost"), false); }, {});
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("complete", "closed", "again", "complete", "closed"));
}

TEST_F(AdsTest, TheSdkIsSetUpLateWithoutConsentOrAnyKindOfAdvertisement) {
    BootWithSdk();
    AdsManager::SetBannerPosition(AdPosition::TopLeft);
    Visit("B");
    EXPECT_EQ(Sdk->Requested, std::nullopt);
    // With the 0.6 seconds of Visit this goes past the delay, and the SDK is asked for no kind of
    // advertisement.
    Pass(5);
    EXPECT_EQ(Sdk->Requested, AdTypeFlags::None);
    EXPECT_EQ(Sdk->SettingsThen.UserConsent, Permission::Denied);
    EXPECT_EQ(Sdk->SettingsThen.SaleOfData, Permission::Denied);
    EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::TopLeft);

    AdsInterop::SetMuteSounds(true);
    EXPECT_TRUE(Sdk->Settings.MutesAdSounds);

    // Neither an override nor a direct request is enough here, because no enabled lifecycle such
    // as EnabledLifecycle has been set.
    AdsManager::smallBannerLifecycle()->OverrideSettings(true, AdPosition::TopCenter);
    Visit("A");
    AdsManager::ShowSmallBanner(AdPosition::TopCenter);
    EXPECT_FALSE(Sdk->Manager->IsShowing || AdsManager::GetBannerVisible());
}

TEST_F(AdsTest, ABrokenSdkCostsNoReward) {
    Sdk->IsBroken = true;
    BootWithSdk();
    Pass(5.1f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no luck")));
    AdsManager::ShowRewardedVideoAd();
    Step();
    EXPECT_THAT(Calls, ElementsAre("complete", "closed"));
}

TEST_F(AdsTest, ARequestDuringAnAdvertisementSharesItsFate) {
    BootWithSdk();
    Pass(5.1f);
    // Marks an advertisement as on screen without showing one, so the requests below have
    // something to join.
    AdsInterop::SetFullscreenAdVisible(true);
    EXPECT_FALSE(AdsManager::ShowRewardedVideoAd());
    AdsManager::ShowRewardedAd(Note("won"), Note("lost"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already displayed")));
    Step();

    // The failure settles the joined request with "lost" and clears the screen, so the next
    // request is granted as usual.
    Sdk->Manager->RewardedFailedToShow("no fill");
    AdsManager::ShowRewardedVideoAd();
    Step();
    EXPECT_THAT(Calls, ElementsAre("lost", "closed", "complete", "closed"));
}

TEST_F(AdsTest, OnlyAnAdvertisementSeenToItsEndRewardsAndEveryEndClearsTheScreen) {
    BootWithSdk();
    Pass(5.1f);
    AdsManager::OnInterstitialClosed() += Note("interstitial");
    AdsSdkManager& sdk = *Sdk->Manager;
    // Pairs what the SDK reports with the calls expected to follow. Closing a rewarded
    // advertisement without completing it loses the reward; closing an interstitial grants it.
    const std::pair<Action<>, std::vector<std::string>> endings[]{
        {[&] { sdk.InterstitialClosed(); }, {"won", "interstitial"}},
        {[&] { sdk.InterstitialFailedToShow("no fill"); }, {"lost", "interstitial"}},
        {[&] { sdk.RewardedClosed(); }, {"lost", "closed"}},
        {[&] { sdk.RewardedCompleted(), sdk.RewardedClosed(); }, {"won", "complete", "closed"}},
    };
    for (const auto& [end, expected] : endings) {
        AdsInterop::SetFullscreenAdVisible(true);
        // The request joins the advertisement on screen and logs one error, which is taken so that
        // it doesn't count against the test.
        AdsManager::ShowRewardedAd(Note("won"), Note("lost"));
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        end();
        EXPECT_EQ(TakeCalls(), expected);
        EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
    }
}

TEST_F(AdsTest, AnEnabledBannerYieldsToFadesViewsAndSceneRules) {
    // A camera of size 5 sees 10 units over 1000 pixels, so a pixel is 0.01 units and the banner
    // of 400 by 100 measures 4 by 1.
    Settings.Platform.Device.ScreenSize = {2000, 1000};
    Settings.Files["scenes/A.yaml"] = R"(children:
      - {name: Camera, components: [Camera: {size: 5, fitsStage: false}]}
      - {name: Cover, components: [BoxCollider: {}, BannerPannelCollider: {}]})";
    BootWithSdk();
    Pass(5.1f);
    const Collider& cover = ComponentAt<BoxCollider>("Cover");
    // Without a banner the collider has no area and blocks nothing.
    EXPECT_THAT(cover.Bounds().Size(), IsNear(0, 0));

    AdsManager::SetSmallBannerLifecycle(std::make_shared<EnabledLifecycle>());
    Step();
    // The banner sits at the bottom centre, from -2 to 2 and from -5 to -4, and the collider
    // reaches 0.1 further on each side.
    EXPECT_THAT(cover.Bounds().Min, IsNear(-2.1f, -5.1f));
    EXPECT_THAT(cover.Bounds().Max, IsNear(2.1f, -3.9f));

    WarningPanel::Show("Over it", false, true).HideMessage();
    // Dismissing the message isn't enough; the banner returns after the panel has faded.
    EXPECT_FALSE(Sdk->Manager->IsShowing);
    Pass(0.6f);
    EXPECT_TRUE(Sdk->Manager->IsShowing);

    // The override beats the rule against scene B for one visit. On the second visit the rule
    // holds again.
    AdsManager::smallBannerLifecycle()->OverrideSettings(true, AdPosition::TopRight);
    Visit("B");
    EXPECT_TRUE(Sdk->Manager->IsShowing);
    EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::TopRight);
    Visit("B");
    EXPECT_FALSE(Sdk->Manager->IsShowing);
}

}  // namespace
}  // namespace zrq
