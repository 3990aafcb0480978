/*
 * Drives a progress bar that slides in and out, and a timer whose mask and arrow run down
 * together. The bar's fill lives in _currentFillValue, which outlasts a plain hide, while m_Delay
 * holds the pending stage of a full-bar exit so that a new request can cancel it. The timer starts
 * when enabled, pauses while a popup shows, and ends through Ring and ResetTimer, which
 * deactivates it before calling FinalAction.
 */
#include "game/core/progress.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/popups/popup_controller.h"
#include "game/core/roles.h"
#include "game/core/sound/sound_constants.h"
#include "game/core/sound/sound_manager.h"

namespace game {
namespace {

constexpr float SlideSeconds = 0.25f;
constexpr float FullSeconds = 0.5f;

void SetHintsOutsideMinigames(TipsStatus status) {
    if (!FindRole<IMinigameClock>()) {
        TipsController::ChangeStatus(status);
    }
}

bool IsAnyPopupShowing() {
    // A popup stays listed until its closing animation ends, so those already closing are left
    // out.
    return PopupManager::HaveInstance() &&
           std::ranges::any_of(PopupManager::Instance().OpenedPopups(),
                               [](const auto& popup) { return popup && !popup->IsClosing(); });
}

}  // namespace

void ProgressController::Awake() {
    SceneSingleton::Awake();
    Node& bar = ProgressBar->GetNode();
    bar.SetLocalPosition({bar.LocalPosition().x, m_StartAnimPos});
}

void ProgressController::InitProgress(float parts) {
    // `parts` must not be 0. Four parts make each step 0.25.
    _addValue = 1 / parts;
    _currentFillValue = 0;
    // A bar still on screen from the last round is shown full and leaves first. Clearing the flag
    // now makes SetProgress ignore calls during that exit.
    if (std::exchange(_circleShown, false)) {
        m_Delay.Cancel();
        ShowFullThenLeave({this, [this] { ProgressBar->SetValue(_currentFillValue); }});
    } else {
        ProgressBar->SetValue(0);
    }
}

void ProgressController::SetCircle(bool show, bool isComplete) {
    m_Delay.Cancel();
    if (!show && isComplete) {
        _currentFillValue = 0;
        ShowFullThenLeave({});
        return;
    }
    // The flag changes when the slide ends, so steps reported during the 0.25 seconds of sliding
    // in aren't counted. Hiding an unfinished bar keeps its fill for the next show.
    SlideTo(show ? m_EndAnimPos : m_StartAnimPos).OnComplete({this, [this, show] { _circleShown = show; }});
    if (show) {
        ProgressBar->SetValue(_currentFillValue);
    }
}

void ProgressController::SetProgress(bool add) {
    if (_circleShown) {
        _currentFillValue += add ? _addValue : -_addValue;
        ProgressBar->SetValue(_currentFillValue);
    }
}

Tween ProgressController::SlideTo(float height) const {
    return Tween::MoveLocalY(ProgressBar->GetNode(), height, SlideSeconds);
}

void ProgressController::ShowFullThenLeave(Action<> beforeLeaving) {
    ProgressBar->SetValue(1);
    const auto gone = [this] {
        _circleShown = false;
        ProgressBar->SetValue(0);
    };
    // Captured by value, because these run after the function has returned, when a reference to
    // its parameter would dangle.
    const auto leave = [=, this] {
        beforeLeaving();
        // m_Delay now holds the slide instead of the wait, so cancelling it works in either stage.
        // Together they take 0.75 seconds.
        m_Delay = SlideTo(m_StartAnimPos).OnComplete({this, gone});
    };
    m_Delay = Tween::DelayedCall(GetNode(), FullSeconds, {this, leave}).SetRealTime();
}

void Timer::OnEnable() {
    PopupController::PopupAppearEvent() += {this, &Timer::FollowPopups};
    SetHintsOutsideMinigames(TipsStatus::Paused);
    GetNode().SetAsLastSibling();

    MaskImage->SetFillAmount(0);
    Arrow->SetLocalRotation(0);
    Tween::Value(Mask, 0, 1, Time, {this, [this](float fill) { MaskImage->SetFillAmount(fill); }});
    Tween::RotateBy(Arrow, ArrowFullRotateAngle, Time).OnComplete({this, &Timer::Ring});
    // Comes last, since it has to pause the tweens just created if a popup is already open.
    FollowPopups(false);
}

void Timer::FollowPopups(bool oneAppears) {
    // One popup closing isn't enough to resume: with two open, the other keeps the timer paused.
    SetPause(oneAppears || IsAnyPopupShowing());
}

void Timer::OnDisable() {
    PopupController::PopupAppearEvent() -= {this, &Timer::FollowPopups};
    // Without this, the arrow's tween could still reach Ring after the timer was disabled.
    Tween::CancelAll(Mask);
    Tween::CancelAll(Arrow);
}

void Timer::Ring() {
    SoundManager::PlaySound(SoundConstants::CandiesUpdatedConst);
    SetHintsOutsideMinigames(TipsStatus::Active);
    // TimerComplete marks time running out; FinalAction belongs to ResetTimer, so a reset that
    // doesn't come from Ring calls just the latter.
    TimerComplete();
    ResetTimer();
}

void Timer::ResetTimer() {
    Tween::CancelAll(GetNode());
    GetNode().SetActive(false);
    FinalAction();
}

void Timer::SetPause(bool pause) {
    for (const auto& part : {Mask, Arrow}) {
        pause ? Tween::PauseAll(part) : Tween::ResumeAll(part);
    }
}

void ProgressCircle::SetFill(float value) {
    Circle->SetFillAmount(value);
}

}  // namespace game
