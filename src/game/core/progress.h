#pragma once

#include "engine/timing/tween.h"
#include "game/core/scene_singleton.h"

namespace engine {
class Slider;
}

namespace game {

/// The bar that slides down while the child rubs, foams or glues, and shows how far the work has gone.
class ProgressController : public SceneSingleton<ProgressController> {
public:
    void Awake() override;

    /// Begins a new piece of work of that many steps. If the bar is out, it first shows the old one as complete.
    void InitProgress(float parts);
    /// Shows or hides the bar. With `isComplete` it stays a moment, full, before it goes.
    void SetCircle(bool show, bool isComplete = false);
    /// One step on or back. Steps count only once the bar has slid into view.
    void SetProgress(bool add = true);

    Ref<Slider> ProgressBar;

private:
    Tween SlideTo(float height) const;
    void ShowFullThenLeave(Action<> beforeLeaving);

    float m_StartAnimPos = 90;  ///< The bar's height when hidden.
    float m_EndAnimPos = 0;
    float _addValue = 0;
    bool _circleShown = false;
    float _currentFillValue = 0;
    Tween m_Delay;

    BOOST_DESCRIBE_CLASS(ProgressController, (Component), (ProgressBar), (),
                         (m_StartAnimPos, m_EndAnimPos, _circleShown, _currentFillValue))
};

/// A clock for something that takes a while. It runs from the moment its node is switched on, stands still under
/// popups, and switches itself off at the end. Outside the mini-games there are no hints meanwhile.
class Timer : public Component {
public:
    static constexpr float ArrowFullRotateAngle = -400;

    void OnEnable() override;
    void OnDisable() override;

    /// Stops and hides it.
    void ResetTimer();
    void SetPause(bool pause);

    Ref<Image> MaskImage;  ///< Fills as the time passes.
    Ref<Node> Mask;
    Ref<Node> Arrow;
    Action<> TimerComplete;  ///< When the time is up.
    Action<> FinalAction;    ///< After that, and also when it is stopped early.
    float Time = 0;          ///< Seconds.

private:
    void FollowPopups(bool oneAppears);
    void Ring();

    BOOST_DESCRIBE_CLASS(Timer, (Component), (MaskImage, Mask, Arrow, Time), (), ())
};

/// A disc that starts empty.
class ProgressCircle : public Component {
public:
    void Awake() override { SetFill(0); }
    void SetFill(float value);

    Ref<Image> Circle;

    BOOST_DESCRIBE_CLASS(ProgressCircle, (Component), (Circle), (), ())
};

}  // namespace game
