/*
 * Changes values over time by calling a function with the eased progress, once per step. The
 * static starters build a TweenRun, often with a setter from Drive, and the Tween constructor puts
 * it on a shared list that owns it. The handle holds a weak pointer, through which With changes
 * the settings while the run exists. StepAll steps the runs that are neither paused nor over, then
 * removes those that are over or have lost their node. Cancelling therefore just sets a flag,
 * which is fine even from inside a callback.
 */
#include "engine/timing/tween.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/system/run_state.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

struct TweenRun {
    // Absent for a tween that belongs to no node. Present but empty means the node is gone, and
    // IsRunning takes that as the end.
    std::optional<Ref<Node>> Owner;
    float Duration = 0;
    /// Given the eased progress. The first call reads the start value.
    std::function<void(float)> Apply;
    Action<> Completed;
    Ease Easing = Ease::Linear;
    // Applied on top of Easing, not in place of it. Without points it returns its input, so it
    // changes nothing until it is set.
    AnimationCurve Curve;
    float Delay = 0;
    int Passes = 1;  ///< Negative for ever.
    bool IsPingPong = false;
    bool IsRealTime = false;
    bool IsPaused = false;
    bool IsOver = false;
    // Counts the delay and all passes together, and stands still while the tween is paused.
    double Elapsed = 0;

    bool IsRunning() const { return !IsOver && (!Owner || *Owner); }
    void Step();
};

namespace {

/// Frame times don't add up exactly; this keeps a tween from taking one frame too many.
constexpr double TimeTolerance = 1e-5;

using Runs = std::vector<std::shared_ptr<TweenRun>>;

std::shared_ptr<TweenRun> MakeRun(Node& owner, float seconds, std::function<void(float)> apply) {
    return std::make_shared<TweenRun>(TweenRun{Ref<Node>(owner), seconds, std::move(apply)});
}

/// Drives what `get` and `set` reach on the target. Nothing happens once the target is gone.
template <class Target, class T, class Get, class Set>
std::function<void(float)> Drive(Ref<Target> target, T to, Get get, Set set) {
    // The start value is kept inside the function, so further loops begin from the same place. At
    // exactly 1 the target value itself is written, free of rounding.
    return [=, from = std::optional<T>()](float t) mutable {
        if (Target* object = target.Get()) {
            if (!from) {
                from = std::invoke(get, *object);
            }
            std::invoke(set, *object, t == 1 ? to : Lerp(*from, to, t));
        }
    };
}

/// Leaves the other axis to whoever else moves it.
std::function<void(float)> DriveAxis(Ref<Node> node, int axis, float to, Vec2 (Node::*get)() const,
                                     void (Node::*set)(Vec2)) {
    // Reads the whole position anew in each step, so a tween on x and another on y can run on one
    // node together.
    const auto setAxis = [=](Node& target, float value) {
        Vec2 position = (target.*get)();
        position[axis] = value;
        (target.*set)(position);
    };
    return Drive(
        node, to, [=](const Node& target) { return (target.*get)()[axis]; }, setAxis);
}

void SetOnAll(Ref<Node> node, bool TweenRun::*flag, bool value) {
    for (const auto& run : RunState<Runs>()) {
        if (node && run->Owner == node) {
            (*run).*flag = value;
        }
    }
}

}  // namespace

void TweenRun::Step() {
    const float delta = IsRealTime ? Time::RealDelta() : Time::Delta();
    Elapsed += delta;
    const double time = Elapsed - Delay + TimeTolerance;
    // A tween with a duration also does nothing while its clock stands still, for example at time
    // scale zero. One without a duration still ends in such a step.
    if (time < 0 || (delta == 0 && Duration > 0)) {
        return;
    }
    // No duration ends even an endless tween here, which keeps the division below from a zero
    // divisor. With a duration of 0.4, a delay of 0.1 and 2 passes, the last step comes when
    // Elapsed reaches 0.9. A count of 0 ends in the first step after the delay.
    const bool isLast = Duration <= 0 || (Passes >= 0 && time >= double{Duration} * Passes);
    // The last step lands exactly on an end of the way: back at the start for a ping-pong, at the
    // target otherwise.
    float t = IsPingPong ? 0 : 1;
    if (!isLast) {
        // The tolerance can let a step through just before the delay is over, hence the lower
        // bound of zero.
        const double passes = std::max(Elapsed - Delay, 0.0) / Duration;
        // The remainder is the distance to the nearest even number of passes: 0.25 gives 0.25,
        // 1.25 gives 0.75 on the way back, and 1.75 gives 0.25. A plain loop keeps the fraction,
        // so 1.25 gives 0.25.
        t = static_cast<float>(IsPingPong ? std::abs(std::remainder(passes, 2)) : passes - std::floor(passes));
    }
    // A delayed call has nothing to apply and only waits for its end.
    if (Apply) {
        Guarded(nullptr, [&] { Apply(Curve.Evaluate(Eased(Easing, t))); });
    }
    // Asks again, because what Apply called may have cancelled the tween or destroyed its node;
    // then Completed must not run.
    if (isLast && IsRunning()) {
        // Set before the callback, which therefore already sees the tween as ended.
        IsOver = true;
        Guarded(Completed.Owner(), Completed);
    }
}

Tween::Tween(std::shared_ptr<TweenRun> run) : m_Run(run) {
    RunState<Runs>().push_back(std::move(run));
}

Tween Tween::Move(Ref<Node> node, Vec2 to, float seconds) {
    return Tween(MakeRun(*node, seconds, Drive(node, to, &Node::Position, &Node::SetPosition)));
}

Tween Tween::MoveX(Ref<Node> node, float to, float seconds) {
    return Tween(MakeRun(*node, seconds, DriveAxis(node, 0, to, &Node::Position, &Node::SetPosition)));
}

Tween Tween::MoveY(Ref<Node> node, float to, float seconds) {
    return Tween(MakeRun(*node, seconds, DriveAxis(node, 1, to, &Node::Position, &Node::SetPosition)));
}

Tween Tween::MoveLocal(Ref<Node> node, Vec2 to, float seconds) {
    return Tween(MakeRun(*node, seconds, Drive(node, to, &Node::LocalPosition, &Node::SetLocalPosition)));
}

Tween Tween::MoveLocalX(Ref<Node> node, float to, float seconds) {
    return Tween(MakeRun(*node, seconds, DriveAxis(node, 0, to, &Node::LocalPosition, &Node::SetLocalPosition)));
}

Tween Tween::MoveLocalY(Ref<Node> node, float to, float seconds) {
    return Tween(MakeRun(*node, seconds, DriveAxis(node, 1, to, &Node::LocalPosition, &Node::SetLocalPosition)));
}

Tween Tween::MoveAnchored(Ref<Node> node, Vec2 to, float seconds) {
    return Tween(MakeRun(*node, seconds, Drive(node, to, &Node::AnchoredPosition, &Node::SetAnchoredPosition)));
}

Tween Tween::MoveAnchoredX(Ref<Node> node, float to, float seconds) {
    return Tween(MakeRun(*node, seconds, DriveAxis(node, 0, to, &Node::AnchoredPosition, &Node::SetAnchoredPosition)));
}

Tween Tween::MoveAnchoredY(Ref<Node> node, float to, float seconds) {
    return Tween(MakeRun(*node, seconds, DriveAxis(node, 1, to, &Node::AnchoredPosition, &Node::SetAnchoredPosition)));
}

Tween Tween::Scale(Ref<Node> node, Vec2 to, float seconds) {
    const auto set = [](Node& target, Vec2 scale) { target.SetLocalScale(scale); };
    return Tween(MakeRun(*node, seconds, Drive(node, to, &Node::LocalScale, set)));
}

Tween Tween::Size(Ref<Node> node, Vec2 sizeDelta, float seconds) {
    return Tween(MakeRun(*node, seconds, Drive(node, sizeDelta, &Node::SizeDelta, &Node::SetSizeDelta)));
}

Tween Tween::Rotate(Ref<Node> node, float degrees, float seconds) {
    // Picks a start that is the same direction as the present angle but at most half a turn from
    // the target. From 10 to 350 degrees the turn is -20, so the tween runs from 370 down to 350.
    // For an exact half turn the sign of the remainder depends on how many full turns were taken
    // off, so it is replaced by the sign of the target.
    const auto nearestStart = [degrees](const Node& target) {
        const float turn = std::remainder(degrees - target.LocalRotation(), 360.f);
        return degrees - (std::abs(turn) == 180 ? std::copysign(turn, degrees) : turn);
    };
    return Tween(MakeRun(*node, seconds, Drive(node, degrees, nearestStart, &Node::SetLocalRotation)));
}

Tween Tween::RotateBy(Ref<Node> node, float degrees, float seconds) {
    // Works from the angle at the first step and doesn't wrap, so 720 makes two full turns. The
    // node can be used unchecked, since a run is stepped only while its owner exists.
    return Tween(MakeRun(*node, seconds, [=, from = std::optional<float>()](float t) mutable {
        from = from.value_or(node->LocalRotation());
        node->SetLocalRotation(*from + degrees * t);
    }));
}

Tween Tween::Fade(Ref<Node> node, float alpha, float seconds) {
    using Fades = std::vector<std::function<void(float)>>;
    return Tween(MakeRun(*node, seconds, [=, fades = std::optional<Fades>()](float t) mutable {
        // The graphics are gathered once, in the first step, so those added later don't fade. Each
        // gets its own Drive, which remembers its start alpha and passes over a graphic that has
        // gone.
        if (!fades) {
            fades.emplace();
            for (const auto& graphic : node->GetComponentsInChildren<Graphic>(true)) {
                fades->push_back(Drive(graphic, alpha, &Graphic::Alpha, &Graphic::SetAlpha));
            }
        }
        for (const auto& fade : *fades) {
            fade(t);
        }
    }));
}

Tween Tween::FadeGraphic(Ref<Graphic> graphic, float alpha, float seconds) {
    return Tween(MakeRun(graphic->GetNode(), seconds, Drive(graphic, alpha, &Graphic::Alpha, &Graphic::SetAlpha)));
}

Tween Tween::FadeGroup(Ref<CanvasGroup> group, float alpha, float seconds) {
    // Alpha is a data member here: a pointer to it can serve for reading through std::invoke, but
    // writing needs a function.
    const auto set = [](CanvasGroup& target, float value) { target.Alpha = value; };
    return Tween(MakeRun(group->GetNode(), seconds, Drive(group, alpha, &CanvasGroup::Alpha, set)));
}

Tween Tween::Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return Tween(MakeRun(graphic->GetNode(), seconds, Drive(graphic, to, &Graphic::GetColor, &Graphic::SetColor)));
}

Tween Tween::Value(Ref<Node> node, float from, float to, float seconds, Action<float> apply) {
    return Tween(MakeRun(*node, seconds, [=](float t) { apply(std::lerp(from, to, t)); }));
}

Tween Tween::DelayedCall(Ref<Node> node, float seconds, Action<> call) {
    return Tween(MakeRun(*node, seconds, {})).OnComplete(std::move(call));
}

Tween Tween::DelayedCall(float seconds, Action<> call) {
    // The waiting time is the duration, not the delay, so a later SetDelay adds to it.
    return Tween(std::make_shared<TweenRun>(TweenRun{.Duration = seconds})).OnComplete(std::move(call));
}

template <class T>
Tween Tween::With(T TweenRun::*setting, T value) const {
    // The run can still exist after its end, until StepAll removes it. Settings made then have no
    // effect, and Resume doesn't revive it, as it leaves IsOver alone.
    if (const auto run = m_Run.lock()) {
        (*run).*setting = std::move(value);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenRun::Easing, ease);
}

Tween Tween::SetEase(AnimationCurve curve) const {
    return With(&TweenRun::Curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenRun::Delay, seconds);
}

Tween Tween::SetLoops(int count) const {
    return With(&TweenRun::Passes, count);
}

Tween Tween::SetPingPong(int count) const {
    // There and back are two passes, so 3 becomes 6. Forever becomes -2, which is still negative
    // and so still endless.
    return SetLoops(count * 2).With(&TweenRun::IsPingPong, true);
}

Tween Tween::SetRealTime(bool isRealTime) const {
    return With(&TweenRun::IsRealTime, isRealTime);
}

Tween Tween::OnComplete(Action<> action) const {
    return With(&TweenRun::Completed, std::move(action));
}

bool Tween::IsRunning() const {
    const auto run = m_Run.lock();
    return run && run->IsRunning();
}

void Tween::Cancel() const {
    With(&TweenRun::IsOver, true);
}

void Tween::Pause() const {
    With(&TweenRun::IsPaused, true);
}

void Tween::Resume() const {
    With(&TweenRun::IsPaused, false);
}

bool Tween::IsTweening(Ref<Node> node) {
    // An ended run may still be on the list, so finding the owner alone isn't enough.
    return std::ranges::any_of(RunState<Runs>(),
                               [&](const auto& run) { return run->Owner == node && run->IsRunning(); });
}

void Tween::CancelAll(Ref<Node> node) {
    SetOnAll(node, &TweenRun::IsOver, true);
}

void Tween::PauseAll(Ref<Node> node) {
    SetOnAll(node, &TweenRun::IsPaused, true);
}

void Tween::ResumeAll(Ref<Node> node) {
    SetOnAll(node, &TweenRun::IsPaused, false);
}

void Tween::StepAll() {
    auto& runs = RunState<Runs>();
    // By index, since callbacks add to the list.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        // Checked right before each step, so a tween cancelled or paused by an earlier one's
        // callback is skipped in this same pass.
        if (TweenRun& run = *runs[i]; run.IsRunning() && !run.IsPaused) {
            run.Step();
        }
    }
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace engine
