#pragma once

#include "engine/collision/collider.h"
#include "game/core/objects/room_object.h"

namespace game {

/// The drop check of the room object on its node: it succeeds when it is dragged onto its own place, and fails when it
/// is let go anywhere else. Either way it flies where its stage has said.
class CheckPosition : public Component, public TriggerHandler, public IEndDragHandler {
public:
    /// A flight to a world point, and what happens on landing.
    struct CheckEvent {
        Vec2 Direction;
        ObjectStatus Status = ObjectStatus::Completed;
        engine::Action<> Action = {};
        Ref<Node> NewParent = {};
    };

    /// `onCheck` is called before a failure.
    void InitCheckPosition(CheckEvent success, CheckEvent fail, Action<> onCheck = {});
    void Success();
    void Fail();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool DisableColliderOnEnter = true;  ///< The place takes no second object.

private:
    bool IsDragged();
    void FlyToSuccess();

    Ref<RoomObject> _roomObject;
    CheckEvent _success;
    CheckEvent _fail;
    Action<> _onCheck;

    BOOST_DESCRIBE_CLASS(CheckPosition, (Component), (DisableColliderOnEnter), (), ())
};

}  // namespace game
