/*
 * Turns a tap on an answer into feedback: icon, sound, Yorla's mood and, for a right pick, candies
 * and the game's own follow-up. The game is reached through two component references, cast to
 * their interfaces when needed.
 */
#include "game/scenes/minigames/choice.h"

#include "game/core/hints/tips_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/yorla.h"
#include "game/scenes/minigames/clock.h"
#include "game/scenes/minigames/reward.h"

namespace game {
namespace {

using Mood = YorlAnimationController::AnimationType;

void React(Mood mood) {
    if (YorlAnimationController::HaveInstance()) {
        YorlAnimationController::Instance().PlayYorlaAnimation(mood);
    }
}

}  // namespace

void Choice::OnPointerDown(const PointerEvent&) {
    if (IsLocked) {
        return;
    }
    TipsController::ResetTips();
    // The game clears the other answers' icons before this one shows its own. Once the clock has
    // finished, a tap still gets this far but is neither rewarded nor refused.
    if (auto* controller = dynamic_cast<IChoiceController*>(ChoiceControllerInstance.Get())) {
        controller->MakeChoice(this);
    }
    if (!MinigameTimeController::Instance().Finished) {
        RightChoice ? Reward() : Refuse();
    }
}

void Choice::Reward() {
    SetChoiceIcon(true);
    SoundManager::PlaySound(SoundConstants::ButtonClickConst);
    SoundManager::PlaySound(SoundConstants::SucсessActionConst);
    // Cleared here because the next turn only marks its new right answer and doesn't unmark the
    // old one.
    RightChoice = false;
    SpawnMinigameCandies();
    React(Mood::Happy);
    StartRoutine(dynamic_cast<IRightAnswer&>(*RightAnswerInstance).RightAnswer());
}

void Choice::Refuse() {
    React(Mood::Sad);
    SoundManager::PlaySound(SoundConstants::MechanicsNotCompletedConst);
    SetChoiceIcon(false);
}

void Choice::SetChoiceIcon(bool right) {
    if (!RightIcon->IsActiveSelf() && !WrongIcon->IsActiveSelf()) {
        (right ? RightIcon : WrongIcon)->SetActive(true);
        StartRoutine(HideIcons(HideIconsDelay));
    }
}

Routine Choice::HideIcons(float time) {
    co_await Seconds(time);
    RightIcon->SetActive(false);
    WrongIcon->SetActive(false);
}

}  // namespace game
