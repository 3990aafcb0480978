#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "engine/timing/easing.h"

namespace engine {

class CanvasGroup;
class Graphic;
struct TweenRun;

/// A change over time, started by one of the static functions and then tuned through this handle:
///
///     Tween::Move(toy, shelf->Position(), 0.4f).SetEase(Ease::InOutQuad).OnComplete({this, &Toy::Land});
///
/// A tween belongs to a node and dies with it, but goes on while the node is inactive. It reads its start value on its
/// first step, after its delay; one of no duration ends in that step. Of several that drive one property, the newest
/// writes last. The handle of a tween that is over does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    // To a world position.
    static Tween Move(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveX(Ref<Node> node, float to, float seconds);
    static Tween MoveY(Ref<Node> node, float to, float seconds);
    // To a position from the parent's pivot.
    static Tween MoveLocal(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveLocalX(Ref<Node> node, float to, float seconds);
    static Tween MoveLocalY(Ref<Node> node, float to, float seconds);
    // To a position from the anchors.
    static Tween MoveAnchored(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveAnchoredX(Ref<Node> node, float to, float seconds);
    static Tween MoveAnchoredY(Ref<Node> node, float to, float seconds);

    static Tween Scale(Ref<Node> node, Vec2 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
    static Tween Size(Ref<Node> node, Vec2 sizeDelta, float seconds);
    /// To a local angle, the shorter way round. An exact half turn goes the way of the angle's sign.
    static Tween Rotate(Ref<Node> node, float degrees, float seconds);
    /// By any number of degrees, counter-clockwise.
    static Tween RotateBy(Ref<Node> node, float degrees, float seconds);

    /// Every graphic on the node and under it, each from its own alpha.
    static Tween Fade(Ref<Node> node, float alpha, float seconds);
    // These three change the one component, and belong to its node.
    static Tween FadeGraphic(Ref<Graphic> graphic, float alpha, float seconds);
    static Tween FadeGroup(Ref<CanvasGroup> group, float alpha, float seconds);
    static Tween Tint(Ref<Graphic> graphic, Color to, float seconds);

    static Tween Value(Ref<Node> node, float from, float to, float seconds, Action<float> apply);
    static Tween DelayedCall(Ref<Node> node, float seconds, Action<> call);
    /// Belongs to no node, so it outlives the scene.
    static Tween DelayedCall(float seconds, Action<> call);

    /// Linear unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(AnimationCurve curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays it that many times, or `Forever`.
    Tween SetLoops(int count = Forever) const;
    /// There and back that many times, or `Forever`. Each way takes the tween's duration.
    Tween SetPingPong(int count = Forever) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool isRealTime = true) const;
    /// Runs once, after the last step; never for a tween that is cancelled or loses its node.
    Tween OnComplete(Action<> action) const;

    /// True until it is complete or cancelled, also while it is paused or delayed.
    bool IsRunning() const;
    void Cancel() const;
    void Pause() const;
    void Resume() const;

    // The same for every tween of a node, but not those of its children. An empty reference has none.
    static bool IsTweening(Ref<Node> node);
    static void CancelAll(Ref<Node> node);
    static void PauseAll(Ref<Node> node);
    static void ResumeAll(Ref<Node> node);

    /// The engine's call, once a frame. Tweens that start during it take their first step in the next.
    static void StepAll();

private:
    explicit Tween(std::shared_ptr<TweenRun> run);

    template <class T>
    Tween With(T TweenRun::*setting, T value) const;

    std::weak_ptr<TweenRun> m_Run;
};

}  // namespace engine
