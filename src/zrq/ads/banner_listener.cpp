/*
 * Reports the banner's size and anchor to a subclass, once on enabling and again at each hide,
 * show or ads-enabled event while enabled. A hidden banner is reported as zero size at the bottom
 * centre. The collider subclass converts those pixels to world units through the camera found in
 * `Awake`, and ignores reports while it has no collider.
 */
#include "zrq/ads/banner_listener.h"

#include "engine/collision/collider.h"
#include "engine/system/screen.h"
#include "zrq/ads/ads_manager.h"
#include "zrq/core/widgets/get_screen.h"

namespace zrq {

using namespace engine;

namespace {

Vec2 AnchorOf(AdPosition position) {
    // The enum value is the index, so this order must follow `AdPosition`.
    constexpr Vec2 anchors[]{{0.5f, 1}, {0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {1, 0}};
    return position < AdPosition::Undefined ? anchors[static_cast<int>(position)] : Vec2();
}

}  // namespace

void BannerListener::UpdateBannerPanel() {
    if (AdsManager::GetBannerVisible()) {
        BannerUpdated(AdsManager::GetBannerSizeInPX(), AnchorOf(AdsManager::GetAdPos()));
    } else {
        BannerUpdated({}, AnchorOf(AdPosition::BottomCenter));
    }
}

void BannerListener::OnEnable() {
    UpdateBannerPanel();
    AdsManager::OnBannerHidden() += {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnBannerShown() += {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnAdsEnabled() += {this, &BannerListener::OnAdsEnabled};
}

void BannerListener::OnDisable() {
    AdsManager::OnBannerHidden() -= {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnBannerShown() -= {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnAdsEnabled() -= {this, &BannerListener::OnAdsEnabled};
}

void BannerPannelCollider::Awake() {
    collider2d = GetComponent<BoxCollider>();
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
    if (!collider2d) {
        return;
    }
    const auto toWorld = [&](Vec2 pixels) { return mainCamera ? mainCamera->ScreenToWorldPoint(pixels) : Vec2(); };
    const Vec2 worldSize = toWorld(size) - toWorld({});
    // A banner of 6 by 1 units with margin 0.2 gets a box of 6.2 by 1.2.
    collider2d->Size = worldSize + worldSize.y * margin;
    // Anchor y 1 shifts the box by minus half its height, so it reaches inward from that edge.
    collider2d->Offset = worldSize * (0.5f - anchor);
    GetNode().SetPosition(toWorld(anchor * Screen::Size()));
}

}  // namespace zrq
