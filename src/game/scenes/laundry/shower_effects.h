#pragma once

#include "engine/input/pointer.h"
#include "game/core/prelude.h"

namespace game {

class YorlaTakeController;

/// Drips from the line while the clothes dry. Its looping clip calls `CheckStop` at the end of each fall.
class WaterDrop : public Component {
public:
    static constexpr float DelayDropDelayBound = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void CheckStop();

    Ref<Animation> DropAnimation;

private:
    void StartDripping();
    void StopDripping() { _stop = true; }

    Ref<YorlaTakeController> _yorlaTakeController;
    bool _stop = false;

    BOOST_DESCRIBE_CLASS(WaterDrop, (Component), (DropAnimation, CheckStop), (), ())
};

/// A puff of steam, which a press pops. Its looping clip calls `CheckAnimation` at the end of each rise.
class FlyingBubble : public Component, public IPointerDownHandler {
public:
    /// When it is switched off it still ends its rise.
    void SetAnim(bool animate);
    void CheckAnimation();
    void OnPointerDown(const PointerEvent& event) override;

    Ref<engine::Animation> Animation;
    Ref<Node> RectTransrorm;
    Ref<Image> BubbleImage;  ///< Optional.

private:
    void ShowImage(bool show);

    bool _animating = true;

    BOOST_DESCRIBE_CLASS(FlyingBubble, (Component), (Animation, RectTransrorm, BubbleImage, CheckAnimation), (), ())
};

}  // namespace game
