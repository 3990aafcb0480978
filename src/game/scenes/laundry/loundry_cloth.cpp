/*
 * Turns touches and drags on a cloth into moves of the washing game. When a touch, or a drag,
 * begins or ends the base class acts first, and `Status` then tells whether the cloth is really
 * being dragged. While it is, `Stage` picks the controller that hears about a collider it enters.
 * A cloth let go before a controller has claimed it flies back to its place.
 */
#include "game/scenes/laundry/loundry_cloth.h"

#include "engine/ui/image.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/progress.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/laundry/clean_boots_controller.h"
#include "game/scenes/laundry/give_stuff_controller.h"
#include "game/scenes/laundry/wash_tools.h"
#include "game/scenes/laundry/yorla_take_controller.h"

namespace game {
namespace {

void SetBoardStatus(ObjectStatus status) {
    // Does nothing where there is no bowl game or it has no board.
    if (const auto washer = BowlGameController::Instance(); washer && washer->Board) {
        washer->Board->ChangeStatus(status);
    }
}

}  // namespace

void LoundryCloth::OnPointerDown(const PointerEvent& event) {
    RoomObject::OnPointerDown(event);
    // What can be dragged needs no tap. The boots are zoomed only while `Active`, so a tap at
    // another time just plays the sound.
    if (CanDrag()) {
        return;
    }
    SoundManager::PlaySound(SoundConstants::SoapBootsConst);
    if (Status == ObjectStatus::Active) {
        SetScale(ClothScale::Big);
        LoundryController::Get<CleanBootsController>()->ZoomBoots(this);
    }
}

bool LoundryCloth::IsHeldStill() const {
    return FlyBlocker || FindRole<IWashMinigame>();
}

void LoundryCloth::OnBeginDrag(const PointerEvent& event) {
    RoomObject::OnBeginDrag(event);
    if (IsHeldStill()) {
        return;
    }
    SetBoardStatus(ObjectStatus::NextPhase);
    if (Status != ObjectStatus::Dragged) {
        return;
    }
    ObjectRect->SetParent(LoundryController::Get<GiveStuffController>()->Front);
    if (Stage == LoundryStage::Boarding) {
        ProgressController::Instance().SetCircle(true);
    }
}

void LoundryCloth::OnDrag(const PointerEvent& event) {
    TipsController::ResetTips();
    if (!CanDrag() || IsHeldStill()) {
        return;
    }
    if (Status == ObjectStatus::Active) {
        OnBeginDrag(event);  // The finger was already pulling when the cloth's turn came.
    }
    // Checked afresh, not as an else, so that the event which starts a late drag also moves the
    // cloth.
    if (Status == ObjectStatus::Dragged) {
        WorldMove(event);
    }
}

void LoundryCloth::OnEndDrag(const PointerEvent& event) {
    RoomObject::OnEndDrag(event);
    if (IsHeldStill()) {
        return;
    }
    SetBoardStatus(ObjectStatus::Disabled);
    if (Status != ObjectStatus::Dragged) {
        return;
    }
    // A tween still running would pull against the flight home.
    Tween::CancelAll(ObjectRect);
    MoveToward(ObjectStatus::Active, ObjectPlaceRect->Position(), false, {}, ObjectPlaceRect);
    ObjectRect->SetRotation(0);
    if (Stage == LoundryStage::Boarding) {
        ProgressController::Instance().SetCircle(false);
    }
}

void LoundryCloth::OnTriggerEnter(Collider& other) {
    if (Status != ObjectStatus::Dragged || FindRole<IWashMinigame>()) {
        return;
    }
    // Other stages, such as `Boarding`, take no notice of colliders here.
    if (Stage == LoundryStage::Giving) {
        LoundryController::Get<GiveStuffController>()->CheckCollision(other, this);
    } else if (Stage == LoundryStage::MachineGive) {
        LoundryController::Get<GiveStuffController>()->CheckPlace(other, this);
    } else if (Stage == LoundryStage::ToYorla) {
        LoundryController::Get<YorlaTakeController>()->CheckItemArrive(other, this, TakenStuffType::None);
    }
}

void LoundryCloth::SetScale(ClothScale scale) {
    // The enum value is the index, and `at` throws if `Scales` has no entry for it.
    Tween::Scale(GetNode(), Scales.at(static_cast<std::size_t>(scale)), GlobalSettings::Current().ToyFlySpeed)
        .SetEase(Ease::InOutQuad);
}

void LoundryCloth::HideDirt() {
    if (Dirt) {
        Dirt->GetNode().SetActive(false);
    }
}

BubbleList LoundryCloth::AllBubbles() const {
    // Built as a new list, so erasing finished bubbles from it, as `StepFoam` does, leaves the
    // cloth's own lists whole.
    BubbleList all = LightBubbles;
    all.insert(all.end(), HeavyBubbles.begin(), HeavyBubbles.end());
    return all;
}

}  // namespace game
