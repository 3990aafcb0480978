#pragma once

#include "game/scenes/room/mask_cleaner.h"

namespace game {

/// The dirt on the floor. It can be rubbed away once it is `Active`; dust also brings out the brooms.
class FloorDust : public RoomObject {
public:
    /// It is no thing to tidy, so it never reports success to the room.
    void ChangeStatus(ObjectStatus status) override;
    virtual void ToComplete();

    ColliderList Colliders;  ///< All those on and under its node unless set.
    Ref<Image> DustPicture;
    std::shared_ptr<Material> DirtMaterial;
    bool SweepDust = false;

private:
    Routine MoveOn();

    BOOST_DESCRIBE_CLASS(FloorDust, (RoomObject), (Colliders, DustPicture, DirtMaterial, SweepDust), (), ())
};

/// Mud, for the mop.
class WetFloorDust : public FloorDust {
public:
    static constexpr float FloorAlphaChangeTime = 0.3f;

    void ToComplete() override;

    BOOST_DESCRIBE_CLASS(WetFloorDust, (FloorDust), (), (), ())
};

/// Begins the sweeping by being switched on.
class SweepController : public Component {
public:
    void OnEnable() override { Dust->ChangeStatus(ObjectStatus::Active); }

    Ref<FloorDust> Dust;

    BOOST_DESCRIBE_CLASS(SweepController, (Component), (Dust), (), ())
};

class Bucket : public PanelObject {
public:
    /// Chooses this one.
    void SetBucket();
    /// The press chooses, since a small finger slips too much for a click.
    void OnPointerDown(const PointerEvent&) override { SetBucket(); }

    Ref<engine::Image> Image;
    Ref<Node> MopTopPlace;
    Ref<Node> MopBotPlace;
    Ref<Node> FloorBottlePlace;
    Ref<Node> FoamRect;
    Ref<engine::Collider> Collider;  ///< What the bottle and the dry mop must touch.

    BOOST_DESCRIBE_CLASS(Bucket, (PanelObject),
                         (Image, MopTopPlace, MopBotPlace, FloorBottlePlace, FoamRect, Collider, SetBucket), (), ())
};

/// The soap for the bucket.
class FloorBottle : public PanelObject, public TriggerHandler {
public:
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;

    // The events of its pouring clip.
    void Pour();
    void GrowFoam();
    void Return();

    Ref<engine::ParticleSystem> ParticleSystem;
    Ref<engine::Animation> Animation;

private:
    Ref<Bucket> _bucket;

    BOOST_DESCRIBE_CLASS(FloorBottle, (PanelObject), (ParticleSystem, Animation, Pour, GrowFoam, Return), (), ())
};

/// It is dipped in the bucket, and from then on rubs as a broom does.
class Mop : public Broom {
public:
    Mop() { m_SoundKey = "clean_window"; }

    void OnEndDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void Finished() override;
    void Draw() override;
    void SetProgressCircle() override {}
    void OnTriggerEnter(Collider& other) override;

    Ref<Node> RagRect;
    bool Wet = false;

    BOOST_DESCRIBE_CLASS(Mop, (Broom), (RagRect, Wet), (), ())
};

/// Leads through washing the floor: choose a bucket, pour soap into it, dip the mop, and mop.
class WashFloorController : public RoomObject {
public:
    static constexpr float BucketHidePositionY = -1000;
    static constexpr float WetRagColorValue = 0.7f;

    void Awake() override;
    void ChangeStatus(ObjectStatus status) override;

    void SetBucket(Ref<game::Bucket> bucket);
    void SetFloorBottle(Ref<FloorBottle> floorBottle);
    void OfferMops();
    Routine WetRag(Ref<Mop> mop, Ref<Node> ragRect);
    /// Takes the bucket away, and then calls the action.
    void Complete(Action<> action);

    Ref<game::Bucket> Bucket;
    Ref<Node> MopPlace;  ///< Holds the wet mop, and is where it rests. Its scale is the mop's size.
    Ref<game::FloorDust> FloorDust;
    Ref<Node> MopFinalPlace;
    Ref<Node> BucketPlace;  ///< Its scale is the bucket's size.

private:
    void BeginMopping(Mop& mop);

    float _flySpeed = 0;

    BOOST_DESCRIBE_CLASS(WashFloorController, (RoomObject), (Bucket, MopPlace, FloorDust, MopFinalPlace, BucketPlace),
                         (), ())
};

}  // namespace game
