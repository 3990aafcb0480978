/*
 * Runs the shop's buttons and popup and reports each step to analytics. Buying with a video goes
 * from Click through the parent popup to RequestVideo, which listens to the ads manager until a
 * reward or a closing arrives. The reports rely on the scene's category and prefix, which
 * ShopController and ShopPopup set.
 */
#include "game/shell/shop.h"

#include "engine/ui/button.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/scene_loader.h"
#include "game/core/sound/sound_manager.h"
#include "game/shell/report.h"
#include "zrq/ads/ads_manager.h"

namespace game {

using zrq::AdsManager;

void ShopAdsCandie::Start() {
    GetComponent<Button>()->OnClick += {this, &ShopAdsCandie::Click};
}

void ShopAdsCandie::Click() {
    PopupManager::Instance().AddParentPopupToQueue({this, &ShopAdsCandie::RequestVideo});
}

void ShopAdsCandie::RequestVideo() {
    ReportPrefixedAction("ads_tap");
    // Subscribes before the video is requested, so that no event raised during the call is missed.
    AdsManager::OnRewardedClosed() += {this, &ShopAdsCandie::OnCancelled};
    AdsManager::OnRewardedComplete() += {this, &ShopAdsCandie::OnGranted};
    AdsManager::OnRewardedShown() += {this, &ShopAdsCandie::OnShown};
    AdsManager::ShowRewardedVideoAd();
}

void ShopAdsCandie::OnGranted() {
    // Comes first, so that a closing after the reward isn't reported as a cancelled video.
    StopListening();
    ReportPrefixedAction("ads_received");
    CandiesController::AddCandies(Info->CandiesGiven, CandiesController::CandiesRecieveType::InApp);
}

void ShopAdsCandie::OnShown() {
    ReportPrefixedAction("ads_shown");
}

void ShopAdsCandie::OnCancelled() {
    StopListening();
    ReportPrefixedAction("ads_cancel");
}

void ShopAdsCandie::StopListening() {
    AdsManager::OnRewardedClosed() -= {this, &ShopAdsCandie::OnCancelled};
    AdsManager::OnRewardedComplete() -= {this, &ShopAdsCandie::OnGranted};
    AdsManager::OnRewardedShown() -= {this, &ShopAdsCandie::OnShown};
}

void ShopController::Start() {
    SoundManager::PlaySound(SoundConstants::ShopOpenedConst);
    AnalyticsGameUtil::SetCurrentScenePrefix(SceneLoader::GetPreviousSceneName());
}

void ShopButton::LoadScene() {
    // The lambda names the base class's method on purpose: a plain LoadScene would be dispatched
    // back here and queue the popup again.
    PopupManager::Instance().AddParentPopupToQueue({this, [this] { NavigationButton::LoadScene(); }});
}

void ShopCancelButton::LoadScene() {
    AnalyticsManager::LogNewEvent(AnalyticConstants::ShopCategory,
                                  AnalyticsGameUtil::GetCurrentScenePrefix() + "calcel", "");
    NavigationButton::LoadScene();
}

void ShopPopup::Show() {
    PopupController::Show();
    // Saved before the next line overwrites it, for Close to restore.
    _cachedSceneState = AnalyticsGameUtil::GetCurrentSceneCategory();
    AnalyticsGameUtil::SetCurrentCategory(AnalyticConstants::ShopCategory);
    ReportPrefixedAction("shop_open");
}

void ShopPopup::Close(Action<> after) {
    // A second call during the closing would report twice; it returns at once, and its callback
    // isn't run.
    if (IsClosing()) {
        return;
    }
    // Reported before the category is restored, so it still falls under the shop.
    ReportPrefixedAction("calcel");
    AnalyticsGameUtil::SetCurrentCategory(_cachedSceneState);
    PopupController::Close(std::move(after));
}

}  // namespace game
