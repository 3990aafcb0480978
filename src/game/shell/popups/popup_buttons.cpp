/*
 * Turns button presses into requests to the popup queue or the game context. `OpenPopupButton` can
 * also pause the hints and put the parent popup in front of its own, depending on its flags.
 */
#include "game/shell/popups/popup_buttons.h"

#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "game/core/constants.h"
#include "game/core/game_context.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/yorla.h"

namespace game {

void OpenPopupButton::Awake() {
    GetComponent<Button>()->OnClick += {this, &OpenPopupButton::OpenPopup};
}

void OpenPopupButton::OpenPopup() {
    if (_block) {
        return;
    }
    StartRoutine(BlockPresses());
    if (_pauseToolTip && TipsController::HaveInstance()) {
        TipsController::ChangeStatus(TipsStatus::Paused);
    }
    // Copies the type and not `this`, so the action does not depend on the button when the parent
    // popup runs it later.
    const auto open = [type = PopupType] { PopupManager::Instance().AddPopupToQueue(type, true); };
    if (_askParentControl) {
        PopupManager::Instance().AddParentPopupToQueue(open);
    } else {
        open();
    }
}

Routine OpenPopupButton::BlockPresses() {
    _block = true;
    co_await Seconds(Constants::CommonActionTime);
    _block = false;
}

void PauseButton::Start() {
    Button = GetComponent<engine::Button>();
    if (Button) {
        Button->OnClick += {this, &PauseButton::ButtonListener};
    }
}

void PauseButton::ButtonListener() {
    // A scene without the animation controller still gets its pause popup.
    if (YorlAnimationController::HaveInstance()) {
        YorlAnimationController::Instance().MoveYorla(false);
    }
    PopupManager::Instance().AddPopupToQueue(TPopupType::Pause, true);
}

void RestartButton::Start() {
    if (Button) {
        Button->OnClick += {this, &RestartButton::Restart};
    } else {
        Log::Error("Button not attached to " + GetName(), this);
    }
}

void RestartButton::Restart() {
    // Expects to run in a scene that has a `GameContext`.
    GameContext::Instance().RestartGame();
}

}  // namespace game
