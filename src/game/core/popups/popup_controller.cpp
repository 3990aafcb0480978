/*
 * Runs a popup's life from its appearance to its destruction, holding the game meanwhile. Show
 * announces the popup, starts its animation and registers ClosePopup; Close plays the animation
 * backwards and then fires OnAnimationCompleteAction. ClosePopup was registered first, so it runs
 * before the action given to Close. Show is meant to run once per popup and before Close, since
 * without it nothing would report to the manager or destroy the node.
 */
#include "game/core/popups/popup_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/constants.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/roles.h"
#include "game/core/yorla.h"

namespace game {
namespace {

struct PopupEvents {
    Event<bool> Appear;
};

}  // namespace

void PopupAnimation::Animate(bool appear, Action<> after) {
    for (const Tween& running : std::exchange(m_Tweens, {})) {
        running.Cancel();
    }
    _finalActionInvoked = false;
    CanvasGroup->Interactable = false;
    for (const TweenAnimationType type : appear ? AppearAnimations : DisappearAnimations) {
        // Each tween reports its end, but the flag in Finish lets just the first one through, so
        // Fade and Zoom together still call the action once.
        m_Tweens.push_back(Begin(type, appear).OnComplete({this, [this, after] { Finish(after); }}));
    }
    if (m_Tweens.empty()) {
        Finish(after);
    }
}

Tween PopupAnimation::Begin(TweenAnimationType type, bool appear) {
    const float to = appear ? 1 : 0;
    if (type == TweenAnimationType::Fade) {
        // The starting value is set at once, so nothing is drawn with the old alpha before the
        // tween's first step. Appearing runs from 0 to 1, closing from 1 to 0.
        CanvasGroup->Alpha = 1 - to;
        return Tween::Value(PopupRoot, 1 - to, to, Constants::PopupAnimationTime,
                            [group = CanvasGroup](float alpha) { group->Alpha = alpha; });
    }
    // Closing has no such preset: it shrinks from whatever scale the panel has.
    if (appear) {
        ScalePanelRect->SetLocalScale(0);
    }
    return Tween::Scale(ScalePanelRect, to, Constants::PopupAnimationTime).SetEase(Ease::OutQuad);
}

void PopupAnimation::Finish(const Action<>& after) {
    if (!std::exchange(_finalActionInvoked, true)) {
        CanvasGroup->Interactable = true;
        after();
    }
}

Event<bool>& PopupController::PopupAppearEvent() {
    return RunState<PopupEvents>().Appear;
}

void PopupController::HoldGame(bool hold) {
    if (YorlAnimationController::HaveInstance()) {
        YorlAnimationController::Instance().MoveYorla(!hold);
    }
    if (auto* clock = FindRole<IMinigameClock>()) {
        clock->SetPaused(hold);
    }
}

void PopupController::Awake() {
    const auto canvas = GetComponent<Canvas>() ? GetComponent<Canvas>() : GetNode().AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetLayer(SortingLayer::UI);
    canvas->SetTakesTouches(true);
}

void PopupController::Show() {
    PopupAppearEvent()(true);
    if (PopupAnimation) {
        PopupAnimation->Animate(true, {});
    }
    for (const auto& button : {ShadowButton, CloseButton}) {
        if (button) {
            // The lambda drops the action argument and still reaches an override of Close.
            button->OnClick += {this, [this] { Close(); }};
        }
    }
    HoldGame(true);
    OnAnimationCompleteAction += {this, &PopupController::ClosePopup};
}

void PopupController::Close(Action<> after) {
    // The flag is set before the event is raised, so a listener that asks IsClosing, as the
    // timer's popup check does, no longer counts this popup.
    if (std::exchange(m_IsClosing, true)) {
        return;
    }
    PopupAppearEvent()(false);
    OnAnimationCompleteAction += std::move(after);
    if (PopupAnimation) {
        PopupAnimation->Animate(false, {this, [this] { OnAnimationCompleteAction(); }});
    } else {
        OnAnimationCompleteAction();
    }
}

void PopupController::ClosePopup() {
    PopupManager::Instance().ClosePopupEvent(this);
    if (TipsController::HaveInstance()) {
        TipsController::ChangeStatus(TipsStatus::Active);
    }
    // Not immediately: the actions that follow this one may belong to the popup.
    GetNode().SetActive(false);
    Destroy(GetNode());
}

}  // namespace game
