/*
 * Draws the eye to a node by wobbling, pulsing or glowing it. The wobble is a routine that times
 * its own tweens, the pulse runs on tweens whose handles are kept for cancelling, and the glow is
 * a chain of fades in which each one starts the next.
 */
#include "game/core/effects/eye_catchers.h"

#include "engine/ui/image.h"
#include "game/core/constants.h"

namespace game {

void Shake::StartShake() {
    // Ends a wobble still under way, so that two routines never turn the target at once.
    m_Wobble.Stop();
    m_Wobble = StartRoutine(Wobble());
}

void Shake::OnEnable() {
    if (ShakeAutomaticly) {
        StartShake();
    }
}

void Shake::OnDisable() {
    if (ShakeAutomaticly) {
        m_Wobble.Stop();
    }
}

Routine Shake::Wobble() {
    // With `RotateAngle` 10 and `RotateTime` 0.4 the tweens ask for 10 in 0.2 s, -20 in 0.4 s and
    // 0 in 0.2 s, each wait matching its tween. The target's activity is checked just between
    // wobbles.
    while (Target->IsActiveInHierarchy()) {
        Tween::Rotate(Target, RotateAngle, RotateTime / 2);
        co_await Seconds(RotateTime / 2);
        Tween::Rotate(Target, -2 * RotateAngle, RotateTime);
        co_await Seconds(RotateTime);
        Tween::Rotate(Target, 0, RotateTime / 2);
        co_await Seconds(RotateTime / 2 + RotateDelay);
        if (!ShakeAutomaticly) {
            break;
        }
    }
}

void Pulse::OnEnable() {
    _rotateDirection = RevertRotation ? -1 : 1;
    if (Pulses) {
        const auto scaleTo = [this](float scale) {
            // Both the first swell and the ping-pong that follows land in `m_Scaling`, so
            // `OnDisable` cancels whichever runs.
            return m_Scaling = Tween::Scale(GetNode(), scale, PusleIncreaseScaleValue).SetEase(Ease::InOutQuad);
        };
        scaleTo(ScaleTopBound).OnComplete({this, [this, scaleTo] { scaleTo(ScaleBotBound).SetPingPong(); }});
    }
    if (Rotate) {
        m_Turning = Tween::RotateBy(GetNode(), _rotateDirection * RotationAngle, 2 * RotationSpeed).SetLoops();
    }
}

void Pulse::OnDisable() {
    m_Scaling.Cancel();
    m_Turning.Cancel();
}

void Glow::SetPulse(bool show) {
    _glowing = show;
    GetComponent<Image>()->SetEnabled(show);
    FadeTo(1);
}

void Glow::SetSprite(std::shared_ptr<Sprite> sprite) {
    GetComponent<Image>()->SetSprite(std::move(sprite));
    GetComponent<Image>()->SetNativeSize();
}

void Glow::OnEnable() {
    GetComponent<Image>()->SetEnabled(false);
    FadeTo(1);
}

void Glow::FadeTo(float alpha) {
    if (_glowing) {
        Tween::CancelAll(GetNode());
        // Alpha 1 leads to 0 and 0 to 1, half a second each. Clearing `_glowing` ends the chain,
        // as the next call then does nothing.
        const Action<> fadeBack(this, [this, alpha] { FadeTo(1 - alpha); });
        Tween::Fade(GetNode(), alpha, Constants::CommonActionTime / 2).OnComplete(fadeBack);
    }
}

}  // namespace game
