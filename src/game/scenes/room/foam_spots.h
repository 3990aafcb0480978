#pragma once

#include "game/core/panel/panel_controller.h"
#include "game/scenes/room/mask_cleaner.h"

namespace game {

/// A puff of foam on a stain. The spray makes it grow and the sponge makes it shrink, a step for each contact.
class Bubble : public Component {
public:
    static constexpr int BubbleStartHealth = 3;
    static constexpr float BubbleGrowSpeed = 0.2f;
    static constexpr float BubbleScaleBound = 0.1f;

    void Awake() override { Health = BubbleStartHealth; }
    void Start() override { Step = static_cast<float>(Health); }

    /// Takes a step, unless the last is still under way, and tells whether there are more to take.
    bool Grow(bool bigger);
    void SetBig();
    /// A step is under way, and no contact counts until it ends.
    bool IsGrowing() const { return _blocked; }

    bool Finish = false;  ///< Wiped away.
    float Step = 0;       ///< How many steps there are from nothing to full size.
    int Health = 0;       ///< How many are left in this pass.
    Ref<Image> BubbleImage;
    Ref<Node> ImageRect;
    Ref<engine::Collider> Collider;

private:
    bool _blocked = false;

    BOOST_DESCRIBE_CLASS(Bubble, (Component), (Finish, Step, Health, BubbleImage, ImageRect, Collider), (), ())
};

/// A stain.
class DirtSpot : public Component {
public:
    /// Its bubbles' colliders. This also brings up its mark.
    ColliderList GetColliders();
    void FadeImage();

    Ref<Node> DirtImageRect;
    std::vector<Ref<Bubble>> Bubbles;

private:
    Ref<Node> m_Tutorial;

    BOOST_DESCRIBE_CLASS(DirtSpot, (Component), (DirtImageRect, Bubbles), (), (m_Tutorial))
};

/// The room's last chore: spray the stains with foam, let it soak, and wipe it off.
class DirtSpotController : public RoomObject {
public:
    static constexpr int CompletValuePart = 4;
    static constexpr int SoapStartHealth = 3;
    /// The wiping ends below this many targets, among which each sprayed bubble counts once more even when wiped. So
    /// the stains must have no more than 30 bubbles.
    static constexpr int WipedCompleteValue = 25;

    void OnEnable() override;
    void ChangeStatus(ObjectStatus status) override;

    /// Sprays or wipes the collider's bubble, and returns it. None if the collider is no target at present.
    Ref<Bubble> CheckTrigger(Collider& other, bool grow);
    /// The targets that the tool lies on and whose bubbles could take a step now.
    ColliderList ReadyUnder(const Collider& tool) const;

    Event<> SoapCompleteEvent;
    Event<> CleanCompleteEvent;
    std::vector<Ref<DirtSpot>> DirtSpots;
    Ref<Node> Timer;

private:
    void ActivateSpots();
    void BubbleCollide(Collider& collider, bool grow);
    Routine Soak();
    void InitNextColliders();
    void CompleteCleaning();
    void BeginPass(PanelType tools);
    void HintAtBubble() const;

    ColliderList _spotColliders;
    ColliderList _soapedColliders;
    ColliderList _targetList;
    int _completeValue = 0;  ///< The pass ends below this many targets.
    Action<> _nextAction;
    Ref<ScrollablePannel> _currentPanel;
    bool _soundPlayed = false;

    BOOST_DESCRIBE_CLASS(DirtSpotController, (RoomObject), (DirtSpots, Timer), (), (_targetList, _completeValue))
};

/// What the spray and the sponge share: the one in hand when its pass ends takes the panel away.
class FoamTool : public PanelObject, public TriggerHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    virtual Event<>& PassEnd(DirtSpotController& spots) const = 0;

    BOOST_DESCRIBE_CLASS(FoamTool, (PanelObject), (), (), ())
};

class Spray : public FoamTool {
public:
    static constexpr int SplashCount = 3;

    void OnTriggerEnter(Collider& other) override;

    Ref<Node> Splash;
    Ref<Node> SplashRect;

private:
    Event<>& PassEnd(DirtSpotController& spots) const override { return spots.SoapCompleteEvent; }
    Routine Splashes();

    bool _splashing = false;

    BOOST_DESCRIBE_CLASS(Spray, (FoamTool), (Splash, SplashRect), (), ())
};

class Sponge : public FoamTool {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    Event<>& PassEnd(DirtSpotController& spots) const override { return spots.CleanCompleteEvent; }

    BOOST_DESCRIBE_CLASS(Sponge, (FoamTool), (), (), ())
};

}  // namespace game
