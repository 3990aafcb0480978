/*
 * Drives an object's status, which the flight hooks of ObjectBase and the drag both change through
 * ChangeStatus. Becoming Active binds the default handlers, and becoming Completed fires
 * CompleteEvent, which by default gives the candy and moves the room on.
 */
#include "game/core/objects/room_object.h"

#include "game/core/candies/candies_controller.h"
#include "game/core/roles.h"

namespace game {

void RoomObject::OnBeginDrag(const PointerEvent& event) {
    ObjectBase::OnBeginDrag(event);
    if (!CanDrag()) {
        return;
    }
    ObjectPlaceRect = ObjectRect->Parent();
    if (Status == ObjectStatus::Active && !FlyBlocker) {
        ChangeStatus(ObjectStatus::Dragged);
    }
}

void RoomObject::ChangeStatus(ObjectStatus status) {
    Status = status;
    // A stage may give a status to an object that has never been switched on.
    ObjectRect = ObjectRect ? ObjectRect : GetNode();
    if (status == ObjectStatus::Dragged) {
        ObjectRect->SetAsLastSibling();
    } else if (status == ObjectStatus::Active) {
        SetSuccessEventCallback();
        if (!FailEvent) {
            FailEvent = {this, &RoomObject::Fail};
        }
        StartPosition = ObjectRect->Position();
    } else if (status == ObjectStatus::Completed) {
        // After a flight this runs before the object goes under its new parent and before the
        // flight's own action.
        CompleteEvent(this);
    }
}

void RoomObject::SetSuccessEventCallback() {
    // A handler that a stage has set beforehand is kept.
    if (!CompleteEvent) {
        CompleteEvent = {this, &RoomObject::Success};
    }
}

void RoomObject::Success(Ref<ObjectBase>) {
    GiveSuccessCandy();
    if (auto* room = FindRole<IRoom>()) {
        room->NextStep(this);
    }
}

void RoomObject::GiveSuccessCandy() const {
    CandiesController::GiveSuccessCandy(PlaySucessSound);
}

}  // namespace game
