#pragma once

#include "engine/collision/collider.h"
#include "game/core/objects/object_info.h"
#include "game/core/panel/panel_object.h"
#include "game/scenes/laundry/loundry_controller.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A bucket of water or a box of powder. Its clip tips it, and calls `Pour`, `StopWater` and `Complete` in turn.
class WaterBucket : public PanelObject, public TriggerHandler {
public:
    static constexpr float WaterScaleDecreaseValue = 0.4f;
    static constexpr float WaterLoweringYValue = 0.2f;  ///< World units.
    static constexpr float WaterDisappearDelay = 0.3f;
    static constexpr float PourLoweringYValue = 0.1f;

    void OnTriggerEnter(Collider& other) override;

    /// Flies there and pours. No finger can take it away from then on.
    void PourAt(const Node& target);
    void Animate();
    void Pour();
    void StopWater();
    void Complete();

    Ref<ObjectInfo> Water;  ///< Inside a bucket.
    Ref<engine::ParticleSystem> ParticleSystem;
    Ref<engine::Animation> Animation;
    bool Powder = false;

private:
    void DrainWater();

    BOOST_DESCRIBE_CLASS(WaterBucket, (PanelObject),
                         (Water, ParticleSystem, Animation, Powder, Pour, StopWater, Complete), (), ())
};

/// The child pours water into the bowl, or water and then powder into the machine.
class FillWaterController : public DefaultController {
public:
    static constexpr float FillWaterChangeDelay = 0.3f;

    void Init() override;
    void CheckCollision(Collider& other, Ref<WaterBucket> waterBucket);
    /// The bucket is empty.
    void NextStep();

    Ref<Collider> MachineCollider;
    Ref<Collider> BowlCollider;
    Ref<Node> MachineRect;  ///< Where a bucket pours from.
    Ref<Node> BowlRect;

private:
    Routine Fill(Ref<WashDevice> device);

    bool _fullReady = false;     ///< The machine has its water, and waits for powder.
    bool m_HasAccepted = false;  ///< This step has its bucket.

    BOOST_DESCRIBE_CLASS(FillWaterController, (DefaultController),
                         (MachineCollider, BowlCollider, MachineRect, BowlRect), (), (_fullReady))
};

}  // namespace game
