#pragma once

#include "game/core/panel/panel_object.h"
#include "game/scenes/yard/leaf.h"

namespace game {

/// A rake or a broom.
class YardSweep : public PanelObject {
public:
    static constexpr float SweepGrabScale = 1.2f;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDestroy() override;

    Leaf::LeaveTypes LeaveType = Leaf::LeaveTypes::Common;  ///< What it sweeps.

private:
    void Grow();

    BOOST_DESCRIBE_CLASS(YardSweep, (PanelObject), (LeaveType), (), ())
};

/// A button in its panel, and something to drag once it is loaded.
class Shovel : public PanelObject {
public:
    void Init() override;

    /// Chooses this one.
    void SetShovel();
    /// The last event of its clip.
    void CompleteAnim();

    Ref<game::Pile> Pile;  ///< Its load.
    Ref<Node> PilePlace;
    Ref<Animation> MoveDownAnimatiom;

    BOOST_DESCRIBE_CLASS(Shovel, (PanelObject), (Pile, PilePlace, MoveDownAnimatiom, SetShovel, CompleteAnim), (), ())
};

/// Has the loaded shovel tip into it.
class YardBucket : public RoomObject, public TriggerHandler {
public:
    void Start() override { BottomPosition = GetNode().Position(); }
    /// Its collider is on only while it is `Active`, so that it takes no shovel before it has come to rest.
    void ChangeStatus(ObjectStatus status) override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Node> UpBucket;   ///< Where the shovel tips.
    Vec2 BottomPosition;  ///< Where it waits, out of sight.
    Ref<Animation> ShowBucketPile;

    BOOST_DESCRIBE_CLASS(YardBucket, (RoomObject), (UpBucket, ShowBucketPile), (), ())
};

}  // namespace game
