#pragma once

#include "zrq/prelude.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace zrq {

/// Follows the size and place of the small banner.
class BannerListener : public Component {
public:
    void UpdateBannerPanel();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// `size` is in pixels, and zero without a banner; `anchor` is its point on the screen, from 0 to 1.
    virtual void BannerUpdated(Vec2 size, Vec2 anchor) = 0;

private:
    void OnAdsEnabled(bool) { UpdateBannerPanel(); }

    BOOST_DESCRIBE_CLASS(BannerListener, (Component), (), (), ())
};

/// Lays the box collider on its node over the banner.
class BannerPannelCollider : public BannerListener {
public:
    void Awake() override;

private:
    void BannerUpdated(Vec2 size, Vec2 anchor) override;

    float margin = 0.2f;  ///< A share of the banner's height.
    Ref<engine::BoxCollider> collider2d;
    Ref<engine::Camera> mainCamera;

    BOOST_DESCRIBE_CLASS(BannerPannelCollider, (BannerListener), (), (), (margin))
};

}  // namespace zrq
