#pragma once

#include "engine/timing/tween.h"
#include "game/core/prelude.h"

namespace game {

/// Wobbles a node from side to side.
class Shake : public Component {
public:
    /// One wobble, or one after another for as long as `ShakeAutomaticly` is set.
    void StartShake();

    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> Target;
    float RotateAngle = 0;
    float RotateTime = 0;
    float RotateDelay = 0;
    bool ShakeAutomaticly = true;

private:
    Routine Wobble();

    RoutineHandle m_Wobble;

    BOOST_DESCRIBE_CLASS(Shake, (Component),
                         (Target, RotateAngle, RotateTime, RotateDelay, ShakeAutomaticly, StartShake), (), ())
};

/// Swells and shrinks its node, spins it, or both.
class Pulse : public Component {
public:
    static constexpr float PusleIncreaseScaleValue = 1.5f;  ///< Seconds for each swell and each shrink.
    static constexpr float RotationAngle = 360;

    void OnEnable() override;
    void OnDisable() override;

    bool Rotate = false;
    bool Pulses = false;
    Ref<Node> GlowRect;
    float ScaleTopBound = 1;
    float ScaleBotBound = 1;
    float RotationSpeed = 1;  ///< Seconds for a half turn.
    bool RevertRotation = false;

private:
    Tween m_Scaling;
    Tween m_Turning;
    float _rotateDirection = 1;

    BOOST_DESCRIBE_CLASS(Pulse, (Component),
                         (Rotate, Pulses, GlowRect, ScaleTopBound, ScaleBotBound, RotationSpeed, RevertRotation), (),
                         ())
};

/// An image that is hidden until it is told to fade in and out.
class Glow : public Component {
public:
    void SetPulse(bool show);
    void SetSprite(std::shared_ptr<Sprite> sprite);

    void OnEnable() override;

private:
    void FadeTo(float alpha);

    bool _glowing = false;

    BOOST_DESCRIBE_CLASS(Glow, (Component), (SetPulse, SetSprite), (), ())
};

}  // namespace game
