#pragma once

#include "engine/collision/collider.h"
#include "game/core/objects/room_object.h"

namespace game {

class LeafPlace;
class ObjectInfo;
class YardSweep;

/// Whatever lies in the yard. While `Active`, a tap picks it if the album wants it. From `NextPhase` on, each stroke of
/// the right tool takes it a step nearer to the pile.
class Leaf : public RoomObject, public TriggerHandler {
public:
    static constexpr float LeafStartAngle = -90;
    static constexpr int PileCollectSteps = 3;

    enum class LeaveTypes {
        Common,  ///< Junk.
        Leaves,
        Pile,
    };
    BOOST_DESCRIBE_NESTED_ENUM(LeaveTypes, Common, Leaves, Pile)

    void OnPointerDown(const PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;
    void ChangeStatus(ObjectStatus status) override;

    /// Divides the way to the pile, or for the pile that to the shovel, into steps.
    void CalculateSteps();
    /// Takes the next step.
    void Move(Ref<YardSweep> ys);
    /// Draws it above the other things in the yard.
    void ZoneToFront();

    Ref<Node> BigImage;  ///< Its look on the way to the album's panel.
    Ref<Node> BigImageRect;
    LeaveTypes LeaveType = LeaveTypes::Common;
    Ref<Node> LittleImage;  ///< Its look on the ground.
    Ref<Node> LittleImageRect;

private:
    void AttachToPanel();
    void FlyIntoPanel();
    void FillLeafPlace();
    void EndStep(Ref<YardSweep> ys);

    Ref<LeafPlace> _leafPlace;
    std::vector<Vec2> _moveStages;  ///< The steps still to take, as world points.
    int _steps = 0;
    Vec2 _targetPosition{0};  ///< Zero until the steps are worked out.

    BOOST_DESCRIBE_CLASS(Leaf, (RoomObject), (BigImage, BigImageRect, LeaveType, LittleImage, LittleImageRect), (),
                         (_moveStages, _steps))
};

/// Where everything is swept to, and which is itself swept onto the shovel in the end.
class Pile : public Leaf {
public:
    Ref<Animation> PileDisappear;
    std::vector<Ref<ObjectInfo>> Stages;  ///< Its looks, from small to large.

    BOOST_DESCRIBE_CLASS(Pile, (Leaf), (PileDisappear, Stages), (), ())
};

}  // namespace game
