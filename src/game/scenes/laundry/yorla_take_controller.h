#pragma once

#include "engine/collision/collider.h"
#include "game/core/analytics.h"
#include "game/core/objects/object_info.h"
#include "game/core/panel/panel_object.h"
#include "game/core/progress.h"
#include "game/scenes/laundry/loundry_controller.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BubbleSpawner;
class DressConstructor;
class FlyingBubble;

/// The last stage. The clothes dry, the child hands Yorla what she needs in the shower, and then dresses her.
class YorlaTakeController : public DefaultController {
public:
    static constexpr float BubbleSpawnDelayBound = 0.2f;
    static constexpr float MachineWashTime = 10;  ///< Of the drying.
    static constexpr float CompleteDressDelay = 2;
    static constexpr float DestroyBubbleDelay = 2;

    /// In the order she asks for them. A dried cloth is `None`.
    enum class TakenStuffType { Shampoo, Wisp, Towel, None };
    BOOST_DESCRIBE_NESTED_ENUM(TakenStuffType, Shampoo, Wisp, Towel, None)

    void Init() override;
    /// The arm comes out for the next thing, if there is one.
    void NextStep();
    /// A shower item or a dried cloth has been dragged onto `other`.
    void CheckItemArrive(Collider& other, Ref<RoomObject> panelObject, TakenStuffType stuffType);
    /// She has taken the item behind the curtain, and uses it.
    void StartBubbles(TakenStuffType stuffType);
    /// The curtain opens.
    void WashingComplete();
    void DressingComplete();
    /// Plays the sound, then reports the first mechanic as complete and the second as begun.
    static void WashAnalyticsAndSound(GameMechanics beginAnalytic, GameMechanics completeAnalytic,
                                      const std::string& soundId);

    Event<> StartDrops;
    Event<> StopDrops;
    Ref<game::Timer> Timer;
    Ref<Collider> ArmCollider;
    Ref<Collider> ClothCollider;
    Ref<Node> ArmHolder;
    Ref<ObjectInfo> Body;
    Ref<ObjectInfo> OpenedCurtain;
    Ref<Node> Legs;
    std::vector<Ref<FlyingBubble>> Steam;
    float ShampooTimer = 0;  ///< Seconds, like the next two.
    float WispTimer = 0;     ///< The towel takes as long.
    float ShowerTimer = 0;
    Ref<ParticleSystem> ShowerEmitter;
    Ref<game::DressConstructor> DressConstructor;
    Ref<game::BubbleSpawner> BubbleSpawner;

private:
    void Take(Ref<RoomObject> item, TakenStuffType stuffType);
    void PutOn(Ref<LoundryCloth> cloth);
    void HintAtDryCloth() const;
    Routine UseShampoo();
    Routine UseWisp();
    Routine UseTowel();
    Routine ShowSteam();
    void HideSteam();

    int _step = 0;
    TakenStuffType m_Awaited = TakenStuffType::None;  ///< What the arm is out for.

    BOOST_DESCRIBE_CLASS(YorlaTakeController, (DefaultController),
                         (Timer, ArmCollider, ClothCollider, ArmHolder, Body, OpenedCurtain, Legs, Steam, ShampooTimer,
                          WispTimer, ShowerTimer, ShowerEmitter, DressConstructor, BubbleSpawner),
                         (), (_step, m_Awaited))
};

using TakenStuffType = YorlaTakeController::TakenStuffType;

/// The shampoo, the washcloth or the towel in its panel.
class Shampoo : public PanelObject, public TriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override;

    TakenStuffType StuffType = TakenStuffType::Shampoo;

    BOOST_DESCRIBE_CLASS(Shampoo, (PanelObject), (StuffType), (), ())
};

}  // namespace game
