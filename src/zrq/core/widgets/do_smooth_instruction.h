#pragma once

#include "zrq/prelude.h"

namespace zrq {

/// Moves a value to its target at a constant speed, a step a frame:
///
///     StartRoutine(DoSmoothInstruction(0.f, 1.f, 0.5f, {this, &Lamp::SetGlow}).SetUnscaleTime(true).Run());
class DoSmoothInstruction {
public:
    DoSmoothInstruction(Vec2 start, Vec2 end, float duration, Action<Vec2> change);
    DoSmoothInstruction(float start, float end, float duration, Action<float> change);

    DoSmoothInstruction& SetUnscaleTime(bool unscaled);
    /// `passes` in all; a negative number means for ever. A yoyo goes back and forth instead of starting over.
    DoSmoothInstruction& SetLoop(int passes, bool yoyo);
    DoSmoothInstruction& OnComplete(Action<> action);
    /// Runs from the target to the start.
    DoSmoothInstruction& From();

    /// Takes this frame's step, and tells whether there are more.
    bool Advance();
    /// A routine that steps a copy of this to its end.
    Routine Run() const;

private:
    Vec2 startValue;  ///< A single value is the x of these three.
    Vec2 current;
    Vec2 target;
    float multiplier = 0;  ///< Units a second.
    bool unscaledTime = false;
    int loopCount = 0;  ///< Passes after this one.
    bool likeYoyo = false;
    engine::Event<> complete;
    Action<float> changeFloat;
    Action<Vec2> changeVector;
};

}  // namespace zrq
