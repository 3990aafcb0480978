/*
 * Decides whether a dragged room object has reached its place, and sends it flying accordingly. A
 * touch of the place's collider counts at once, before the finger lifts. A release counts as a
 * miss only if the object is still Dragged, since the flight of a success has already changed its
 * status. InitCheckPosition has to supply both outcomes before the first drag.
 */
#include "game/core/objects/check_position.h"

#include "engine/system/log.h"
#include "game/core/objects/place.h"
#include "game/core/roles.h"
#include "game/core/settings.h"

namespace game {

void CheckPosition::InitCheckPosition(CheckEvent success, CheckEvent fail, Action<> onCheck) {
    _success = std::move(success);
    _fail = std::move(fail);
    _onCheck = std::move(onCheck);
}

void CheckPosition::OnEnable() {
    GetComponent<Collider>()->IsTrigger = true;
    _roomObject = GetComponent<RoomObject>();
    if (_roomObject) {
        _roomObject->CheckPositionC = this;
    }
}

bool CheckPosition::IsDragged() {
    _roomObject = _roomObject ? _roomObject : GetComponent<RoomObject>();
    return _roomObject && _roomObject->Status == ObjectStatus::Dragged;
}

void CheckPosition::OnTriggerEnter(Collider& other) {
    if (IsDragged() && _roomObject->ObjectPlace && _roomObject->ObjectPlace->CheckCollision(other)) {
        Success();
        other.SetEnabled(!DisableColliderOnEnter);
    }
}

void CheckPosition::OnEndDrag(const PointerEvent&) {
    if (IsDragged()) {
        _onCheck();
        Fail();
    }
}

void CheckPosition::Success() {
    _roomObject->TweenEul(0, GlobalSettings::Current().ToyFlySpeed);
    const auto* shelfToy = dynamic_cast<IShelfToy*>(&*_roomObject);
    if (!shelfToy) {
        FlyToSuccess();
    } else if (const auto point = shelfToy->ShelfTransitionPoint()) {
        // A shelf toy takes two flights: this one to its transition point, then FlyToSuccess from
        // there to the place.
        _roomObject->MoveToward(ObjectStatus::Flying, point->Position(), false, {this, &CheckPosition::FlyToSuccess});
    } else {
        Log::Error("Assing ObjectTransitionPoint on -" + shelfToy->ShelfName(), this);
    }
}

void CheckPosition::FlyToSuccess() {
    _roomObject->MoveToward(_success.Status, _success.Direction, false, _success.Action, _success.NewParent);
}

void CheckPosition::Fail() {
    const auto landed = [this] {
        // MoveToward applies _fail.Status before it runs this, so a stage that chose Flying gets
        // its own action but no FailEvent.
        if (_roomObject->Status != ObjectStatus::Flying) {
            _roomObject->FailEvent(_roomObject);
        }
        _fail.Action();
    };
    _roomObject->MoveToward(_fail.Status, _fail.Direction, false, {this, landed}, _fail.NewParent);
}

}  // namespace game
