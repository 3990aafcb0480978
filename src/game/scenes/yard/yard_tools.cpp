/*
 * Handles the dragging of the sweeping tools, the choice of a shovel and its tipping into the
 * bucket. A sweeping tool grows when grabbed and returns to its `StartScale` when let go. A tapped
 * shovel reports to SweepLeavesController; once loaded and dragged into the bucket's collider, it
 * moves to `UpBucket` and tips, and the end of its clip reports back through CompleteAnim.
 */
#include "game/scenes/yard/yard_tools.h"

#include "engine/animation/animation.h"
#include "engine/timing/tween.h"
#include "engine/ui/button.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/panel_controller.h"
#include "game/scenes/yard/dust.h"
#include "game/scenes/yard/sweep_leaves_controller.h"
#include "game/scenes/yard/yard_controller.h"

namespace game {
namespace {

constexpr float ResizeSeconds = 0.25f;

void StopDust() {
    // OnDestroy also calls this, at a time when the controller may already be gone.
    if (const auto yard = YardController::Instance(); yard && yard->DustAnimationController) {
        yard->DustAnimationController->SetDust(false);
    }
}

}  // namespace

void YardSweep::OnBeginDrag(const PointerEvent& event) {
    // Read first, as the base call may change the status.
    const bool wasActive = Status == ObjectStatus::Active;
    PanelObject::OnBeginDrag(event);
    if (wasActive) {
        Grow();
    }
}

void YardSweep::OnDrag(const PointerEvent& event) {
    const bool wasAttached = !Unattached;
    PanelObject::OnDrag(event);
    if (wasAttached && Unattached) {
        Grow();  // The column has just asked for the size of its middle item.
    }
}

void YardSweep::Grow() {
    // A resize still running would fight with this one over the scale.
    Tween::CancelAll(GetNode());
    Tween::Scale(GetNode(), SweepGrabScale, ResizeSeconds);
}

void YardSweep::OnEndDrag(const PointerEvent& event) {
    PanelObject::OnEndDrag(event);
    StopDust();
    Tween::Scale(GetNode(), StartScale, ResizeSeconds);
}

void YardSweep::OnDestroy() {
    if (Status == ObjectStatus::Dragged) {  // Its panel has left while a finger held it.
        StopDust();
    }
}

void Shovel::Init() {
    if (const auto button = GetComponent<Button>()) {
        button->OnClick += {this, &Shovel::SetShovel};
        PanelObject::Init();
    }
}

void Shovel::SetShovel() {
    TipsController::ResetTips();
    if (Status != ObjectStatus::Active) {
        return;
    }
    YardController::Get<SweepLeavesController>()->SetShovel(this);
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);
    _button->SetInteractable(false);
}

void Shovel::CompleteAnim() {
    YardController::Get<SweepLeavesController>()->CompleteSweeping();
}

void YardBucket::ChangeStatus(ObjectStatus status) {
    RoomObject::ChangeStatus(status);
    GetComponent<Collider>()->SetEnabled(status == ObjectStatus::Active);
}

void YardBucket::OnTriggerEnter(Collider& other) {
    const auto shovel = other.GetComponent<Shovel>();
    if (!shovel || shovel->Status != ObjectStatus::Dragged) {
        return;
    }
    TipsController::ChangeStatus(TipsStatus::Paused);
    // Runs once the shovel has arrived at `UpBucket`; its `Pile` was set by PileCollected.
    const auto tip = [=, this] {
        shovel->MoveDownAnimatiom->Play();
        shovel->Pile->PileDisappear->Play();
        ShowBucketPile->Play();
    };
    shovel->MoveToward(ObjectStatus::Disabled, UpBucket->Position(), false, {this, tip}, UpBucket);
    // Switches the collider off, so the shovel cannot be taken a second time while it tips.
    ChangeStatus(ObjectStatus::Disabled);
}

}  // namespace game
