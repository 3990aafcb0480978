/*
 * Runs looping effects that end only between two loops. A request to stop sets a flag, and the
 * clip's own callback reads it at the end of a cycle, so no drop or puff halts halfway; only a
 * press cuts a puff short.
 */
#include "game/scenes/laundry/shower_effects.h"

#include "engine/animation/animation.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "game/core/scene_helpers.h"
#include "game/scenes/laundry/yorla_take_controller.h"

namespace game {

void WaterDrop::OnEnable() {
    // The stage is kept so that `OnDisable` unsubscribes from the same one.
    _yorlaTakeController = LoundryController::Get<YorlaTakeController>();
    if (_yorlaTakeController) {
        _yorlaTakeController->StartDrops += {this, &WaterDrop::StartDripping};
        _yorlaTakeController->StopDrops += {this, &WaterDrop::StopDripping};
    }
}

void WaterDrop::OnDisable() {
    if (_yorlaTakeController) {
        _yorlaTakeController->StartDrops -= {this, &WaterDrop::StartDripping};
        _yorlaTakeController->StopDrops -= {this, &WaterDrop::StopDripping};
    }
}

void WaterDrop::StartDripping() {
    // The random wait, up to half a second, keeps the drops from falling in step.
    StartRoutine(CoroutineUtils::Invoke({DropAnimation, &Animation::Play}, Random::Range(0.f, DelayDropDelayBound)));
}

void WaterDrop::CheckStop() {
    if (_stop) {
        DropAnimation->Stop();
    }
}

void FlyingBubble::SetAnim(bool animate) {
    _animating = animate;
    if (animate) {
        ShowImage(true);
        Animation->Play();
    }
}

void FlyingBubble::CheckAnimation() {
    if (!_animating) {
        RectTransrorm->SetAnchoredPosition({});
        Animation->Stop();
    }
}

void FlyingBubble::OnPointerDown(const PointerEvent&) {
    Animation->Stop();
    // The puff stays hidden until `SetAnim(true)` shows it again.
    ShowImage(false);
}

void FlyingBubble::ShowImage(bool show) {
    if (BubbleImage) {
        BubbleImage->SetEnabled(show);
    }
}

}  // namespace game
