/*
 * Steps a value towards its target by speed times frame time, and reports each new position to the
 * callbacks. A single number travels as the x of a vector, so both kinds share `Advance`. `Run`
 * hands a copy to a coroutine that calls `Advance` once a frame until it returns false, so
 * settings must be made before `Run`.
 */
#include "zrq/core/widgets/do_smooth_instruction.h"

#include "engine/timing/time.h"

namespace zrq {

using namespace engine;

namespace {

Routine StepToEnd(DoSmoothInstruction instruction) {
    while (instruction.Advance()) {
        co_await NextFrame();
    }
}

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(Vec2 start, Vec2 end, float duration, Action<Vec2> change)
    : startValue(start),
      current(duration > 0 ? start : end),
      target(end),
      multiplier(duration > 0 ? glm::distance(start, end) / duration : 0),
      changeVector(std::move(change)) {}

DoSmoothInstruction::DoSmoothInstruction(float start, float end, float duration, Action<float> change)
    : DoSmoothInstruction(Vec2(start, 0), Vec2(end, 0), duration, nullptr) {
    changeFloat = std::move(change);
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscaled) {
    unscaledTime = unscaled;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int passes, bool yoyo) {
    // Counts the passes that follow the first: 3 becomes 2, and 0 still gives one pass. A negative
    // count stays as it is and never reaches the 0 that ends the run.
    loopCount = passes > 0 ? passes - 1 : passes;
    likeYoyo = yoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action<> action) {
    complete += std::move(action);
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    startValue = current;
    return *this;
}

bool DoSmoothInstruction::Advance() {
    const float step = multiplier * (unscaledTime ? Time::RealDelta() : Time::Delta());
    const float distance = glm::distance(current, target);
    // Without a speed every pass is over at once.
    current = distance <= step || multiplier == 0 ? target : current + (target - current) * (step / distance);
    changeFloat(current.x);
    changeVector(current);
    if (current != target) {
        return true;
    }
    if (loopCount == 0) {
        complete();
        return false;
    }
    if (likeYoyo) {
        // `current` stands on the old target, so after the swap it is at the new start and heads
        // back.
        std::swap(startValue, target);
    } else {
        current = startValue;
    }
    loopCount -= loopCount > 0;
    return true;
}

Routine DoSmoothInstruction::Run() const {
    return StepToEnd(*this);
}

}  // namespace zrq
