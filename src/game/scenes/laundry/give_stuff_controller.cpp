/*
 * Runs the cloths from Yorla's arm through the wash to the line. `GiveStuff` takes the next one
 * from the sequence, `CheckCollision` and `LayInDevice` bring it into the device, and `SetArm`
 * then starts the bowl wash or fetches the next cloth for the machine. Washed cloths reach the
 * line through `MoveToPin` from the bowl, or `SetNextCloth` and `CheckPlace` from the machine. The
 * last entry of the sequence, the boots, is left for a later stage.
 */
#include "game/scenes/laundry/give_stuff_controller.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/system/log.h"
#include "game/scenes/laundry/bowl_game_controller.h"
#include "game/scenes/laundry/stage_kit.h"
#include "game/scenes/laundry/wash_controller.h"
#include "game/scenes/laundry/zoom_machine_controller.h"

namespace game {
namespace {

WashDevice& Device() {
    return *LoundryController::Instance()->CurrentWashDevice;
}

}  // namespace

void Arm::SetArm(bool show, Action<> action) {
    // Set before the clip plays, since the clip's end calls it; an action still waiting is
    // dropped.
    _completeAction = std::move(action);
    ArmAnimation->SetClip(show ? Show : Hide);
    ArmAnimation->Play();
}

void GiveStuffController::Init() {
    SoundManager::PlaySound(SoundConstants::LoundryMyClothConst);
    _washPlaceCollider = Device().ClothCollider;
    _bowlChosen = Device().IsBowl();
    if (_bowlChosen) {
        BowlGameController->ChangeStatus(ControllerStatus::Active);
    } else {
        AnalyticsManager::MechanicsBegin(GameMechanics::wash_machinePutCloth);
    }
    GiveStuff();
}

void GiveStuffController::GiveStuff() {
    SetArm(true);
    if (GiveStuffSequence.empty()) {
        return;
    }
    const ClothTypeInfo next = GiveStuffSequence.front();
    GiveStuffSequence.erase(GiveStuffSequence.begin());
    const auto cloth = _currentLoundryCloth =
        LoundryController::Instance()->GetCloth(next.ClothType, StuffHolder->Rect, next.Whaled, ObjectStatus::Active);
    if (!cloth) {
        Log::Error("Loundry cloth not found.", this);
        return;
    }
    cloth->SetScale(LoundryCloth::ClothScale::Normal);
    // A tap does nothing for a cloth, which must be carried into the device; only the boots are zoomed by a tap.
    if (next.ClothType == ClothType::Boots) {
        TipsController::ChangeMechanics(cloth->GetNode());
    } else {
        TipsController::ChangeMechanics(cloth, Device().ClothPlace);
    }
    _givenCloth.push_back(cloth);
}

void GiveStuffController::SetArm(bool show, bool giveStuff, Action<> action) {
    const auto arrived = [this, giveStuff, action = std::move(action)] {
        action();
        // Counts what earlier hand-outs have left: of three entries the first leaves 2, so a
        // second follows; that leaves 1, and the boots stay.
        if (giveStuff && HasMoreThanBoots()) {
            GiveStuff();
        }
    };
    ArmAnim->SetArm(show, {this, arrived});
}

void GiveStuffController::CheckCollision(Collider& other, Ref<LoundryCloth> loundryCloth) {
    if (_washPlaceCollider != &other) {
        return;
    }
    // No longer `Dragged`, the cloth ignores further triggers and isn't sent back when the finger
    // lifts.
    loundryCloth->ChangeStatus(ObjectStatus::Completed);
    if (_bowlChosen) {
        // The bowl is reached by way of `ClothTransferPoint`, so the cloth flies twice; for the
        // machine one flight is enough.
        loundryCloth->MoveToward(ObjectStatus::Disabled, {}, true, {this, [=, this] { LayInDevice(loundryCloth); }},
                                 Device().ClothTransferPoint, true);
    } else {
        LayInDevice(loundryCloth);
        loundryCloth->SetScale(LoundryCloth::ClothScale::Small);
    }
}

void GiveStuffController::LayInDevice(Ref<LoundryCloth> cloth) {
    cloth->MoveToward(ObjectStatus::Disabled, {}, true, {this, [=, this] { SetArm(cloth); }}, Device().ClothPlace,
                      true);
}

void GiveStuffController::SetArm(Ref<LoundryCloth> loundryCloth) {
    if (_bowlChosen) {
        BowlGameController->StartWash(_currentLoundryCloth->ClothType, loundryCloth);
        SetArm(false);
        return;
    }
    // The next cloth is taken only when the arm has drawn back, so the check below still sees the
    // sequence as it was. When just the boots remain, the drum has its full load and the machine's
    // own controller takes over.
    SetArm(false, true);
    if (!HasMoreThanBoots()) {
        ZoomMachineController->Init();
    }
}

std::optional<ClothPlace> GiveStuffController::PlaceFor(const LoundryCloth& cloth) const {
    const auto place = std::ranges::find(ClothPlaces, cloth.ClothType, &ClothPlace::ClothType);
    if (place == ClothPlaces.end()) {
        Log::Error("Cant fund place with type " + cloth.GetName(), this);
        return {};
    }
    return *place;
}

void GiveStuffController::MoveToPin(Ref<LoundryCloth> loundryCloth, bool checkComplete, Action<> completeAction) {
    // Goes by the type of the cloth last handed out. Without a place for it there is no flight,
    // and `completeAction` doesn't run.
    if (const auto place = PlaceFor(*_currentLoundryCloth)) {
        PutToolsAway();
        loundryCloth->GetNode().SetAsFirstSibling();
        FlyToLine(loundryCloth, *place, {this, [=, this] { AfterPinning(checkComplete, completeAction); }});
    }
}

void GiveStuffController::FlyToLine(Ref<LoundryCloth> cloth, const ClothPlace& place, Action<> whenHung) {
    // Captures copies of the cloth and the place, because the caller's `ClothPlace` may be gone by
    // the time the flight ends.
    const auto hang = [=] {
        DestroyLoundryCloth(cloth, place);
        whenHung();
    };
    cloth->SetScale(LoundryCloth::ClothScale::Small);
    cloth->MoveToward(ObjectStatus::Disabled, place.PlaceRtr->Position(), false, hang, place.PlaceRtr);
}

void GiveStuffController::DestroyLoundryCloth(Ref<LoundryCloth> cloth, const ClothPlace& place) {
    Destroy(cloth->GetNode());
    place.Go->SetActive(true);
    const auto laundry = LoundryController::Instance();
    const auto fresh = laundry->GetCloth(cloth->ClothType, place.PlaceRtr, false, ObjectStatus::Disabled);
    fresh->HideDirt();
    laundry->DryingCloth.push_back(fresh);
}

// `completeAction` runs unless this was the last cloth before the boots: in that case the stage
// completes instead. For the boots themselves `checkComplete` is false, so nothing further is
// handed out.
void GiveStuffController::AfterPinning(bool checkComplete, const Action<>& completeAction) {
    if (checkComplete && !HasMoreThanBoots()) {
        SoundManager::PlaySound(SoundConstants::ClothPinnedConst);
        AnalyticsManager::MechanicsComplete(GameMechanics::wash_machinePutCloth);
        CompleteController();
        return;
    }
    if (checkComplete) {
        GiveStuff();
    }
    completeAction();
}

void GiveStuffController::CleanDirt() {
    for (const auto& cloth : _givenCloth) {
        cloth->HideDirt();
    }
}

void GiveStuffController::SetNextCloth() {
    // The last cloth put in comes out first. The list must not be empty; `AfterHanging` checks
    // that before calling.
    const auto cloth = _givenCloth.back();
    _givenCloth.pop_back();
    // While `FlyBlocker` is set a drag is ignored. The new stage sends the cloth's touches to
    // `CheckPlace` instead of `CheckCollision`.
    cloth->FlyBlocker = false;
    cloth->ChangeStatus(ObjectStatus::Active);
    cloth->Stage = LoundryCloth::LoundryStage::MachineGive;
    cloth->GetNode().SetLocalScale(cloth->GetNode().LocalScale().x + AfterWashZoom);
    cloth->ClothPlace = PlaceFor(*cloth);
    if (cloth->ClothPlace) {
        TipsController::ChangeMechanics(cloth, cloth->ClothPlace->PlaceRtr);
    }
}

void GiveStuffController::CheckPlace(Collider& other, Ref<LoundryCloth> loundryCloth) {
    if (RopeCollider == &other && loundryCloth->ClothPlace) {
        CandiesController::GiveSuccessCandy(true);
        FlyToLine(loundryCloth, *loundryCloth->ClothPlace, {this, &GiveStuffController::AfterHanging});
    }
}

void GiveStuffController::AfterHanging() {
    if (!_givenCloth.empty()) {
        SetNextCloth();
        return;
    }
    CompleteController();
    Device().SetDoor(true);
    AnalyticsManager::MechanicsComplete(GameMechanics::wash_pinCloth);
}

}  // namespace game
