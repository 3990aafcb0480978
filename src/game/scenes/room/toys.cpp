/*
 * Moves the room's things to their places by dragging, and straightens a picture by a tap. A Toy
 * prepares its targets when it first becomes Active, is raised and marked Dragged when a drag
 * begins, and follows the finger only in that status. Cloth and Combine add their looks around the
 * Toy methods they override and still call. Painting has no drag and goes from Active to Completed
 * in one touch.
 */
#include "game/scenes/room/toys.h"

#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/objects/check_position.h"
#include "game/core/objects/place.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/room/room_controller.h"

namespace game {

void Toy::Init() {
    // Set before the check, so a toy skipped for want of a place isn't initialised again by a
    // later Active.
    Inited = true;
    if (!ObjectPlace) {
        RoomController::Instance()->Skip(*this);
        return;
    }
    TipTarget = ObjectPlace->GetPlace();
    // The first target completes the toy at its place; the second returns it to its start as
    // Active, so it can be dragged again after a miss.
    CheckPositionC->InitCheckPosition({ObjectPlace->GetPosition(), ObjectStatus::Completed, {}, TipTarget},
                                      {StartPosition, ObjectStatus::Active});
}

// Active has to come before Dragged, because Init sets the TipTarget that the blink uses. A later
// return to Active leaves the blink as it is.
void Toy::ChangeStatus(ObjectStatus status) {
    RoomObject::ChangeStatus(status);
    if (status == ObjectStatus::Dragged) {
        // Not at its place's present position: the toys of a shelf share one place, but each has its own slot.
        TipsController::ShowBlink(TipTarget->Position(), GetNode().WorldScale(), GetNode());
    } else if (status != ObjectStatus::Active) {
        TipsController::RemoveBlink();
    } else if (!Inited) {
        Init();
    }
}

void Toy::OnBeginDrag(const PointerEvent& event) {
    if (Status == ObjectStatus::Active) {
        // Only an Active toy is raised, so a finger on one in flight doesn't change its layer or
        // status.
        ChangeLayer(true);
        ChangeStatus(ObjectStatus::Dragged);
    }
    RoomObject::OnBeginDrag(event);
}

void Toy::OnDrag(const PointerEvent& event) {
    RoomObject::OnDrag(event);
    if (Status == ObjectStatus::Active) {
        // It was caught in flight and has landed since. Without a proper drag it would stay wherever it was let go.
        OnBeginDrag(event);
    }
    if (Status == ObjectStatus::Dragged) {
        Move(event);
    }
}

void Toy::OnEndDrag(const PointerEvent& event) {
    // Tested before the base call, while the status is still the one the drag had.
    if (Status == ObjectStatus::Dragged) {
        ChangeLayer(false);
    }
    RoomObject::OnEndDrag(event);
}

void Toy::Success(Ref<ObjectBase> object) {
    RoomObject::Success(object);
    TipsController::ResetBlink();
    SoundManager::PlaySound(TeaPot ? SoundConstants::CupsPlacedConst : SoundConstants::ItemPlacedConst);
}

void Cloth::ChangeStatus(ObjectStatus status) {
    Toy::ChangeStatus(status);
    // This covers the return after a miss too, so a garment that didn't reach its place is
    // crumpled again.
    if (status == ObjectStatus::Active) {
        ShowFolded(false);
    }
}

void Cloth::Success(Ref<ObjectBase> object) {
    Toy::Success(object);
    ShowFolded(true);
}

void Cloth::ShowFolded(bool isFolded) {
    if (!Whaled || !Complete) {
        // With only Whaled set the message names "Complete", and the other way round. Neither node
        // is switched then.
        const std::string missing = Whaled ? "Complete" : Complete ? "Whaled" : "Whaled and Complete";
        Log::Error(missing + " not set on " + GetName(), this);
        return;
    }
    Whaled->SetActive(!isFolded);
    Complete->SetActive(isFolded);
}

void Combine::Init() {
    // A second run would draw again and could leave two sets of flowers showing in one pot.
    if (Inited) {
        return;
    }
    const auto variant = _combineItems.at(Random::Index(_combineItems));
    _pot->SetOverrideSprite(_potSprites.at(Random::Index(_potSprites)));
    variant->SetActive(true);
    // The place must be drawn before Toy::Init, which reads it and skips the pot if there is none.
    ObjectPlace = RoomController::Instance()->GetPlace(_placesIds.at(Random::Index(_placesIds)), GetName());
    Toy::Init();
    TippingImage = _pot;
}

void Painting::OnPointerDown(const PointerEvent& event) {
    constexpr float TutorialFadeSeconds = 0.5f;
    RoomObject::OnPointerDown(event);
    Tween::Fade(m_Tutorial, 0, TutorialFadeSeconds);
    if (Status != ObjectStatus::Active) {
        return;
    }
    // The status changes before the rest, so another tap stops at the check above and Straightened
    // is raised once.
    ChangeStatus(ObjectStatus::Completed);
    TweenEul(0, GlobalSettings::Current().ToyFlySpeed);
    SoundManager::PlaySound(SoundConstants::SucсessActionConst);
    Straightened();
    TipsController::PointAtRoomSoon();
}

}  // namespace game
