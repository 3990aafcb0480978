#pragma once

#include "engine/ui/canvas.h"
#include "game/core/analytics.h"
#include "game/core/objects/object_info.h"
#include "game/scenes/laundry/loundry_cloth.h"

namespace game {

class Board;

/// Washes one cloth at a time by hand: soap, washboard, shower. `GiveStuffController` starts it; it is not in the
/// queue.
class BowlGameController : public DefaultController {
public:
    static constexpr float WashPlaceScaleIncreaseValue = 2;
    static constexpr float CompleteShoweringDelay = 0.5f;
    static constexpr float ClothScaleIncreaseValue = 0.15f;
    static constexpr float BoardScaleIncreaseValue = 2.7f;

    /// The one that washes in the bowl; empty outside the laundry.
    static Ref<BowlGameController> Instance();

    void Awake() override;

    /// The cloth lies in the bowl.
    void StartWash(ClothType clothType, Ref<LoundryCloth> loundryCloth);
    /// A tool has touched `other`; `color` is that of a soap's foam.
    void CheckCollider(Collider& other, BowlWashStage stage, Color color, const std::string& playSound);
    /// True if the washboard was dragged onto the bowl, where it then goes to stand.
    bool CheckBoardArrive(Collider& other, Ref<game::Board> board);

    virtual void WashStageAnalyze(GameMechanics complete, GameMechanics begin);
    virtual void CompleteShowering();
    virtual void CompleteSecondFoam();
    virtual void CompleteFirstFoam();

    Ref<game::Board> Board;  ///< Stays in the bowl from the first cloth on.
    int TargetBubbleCount = 0;
    BubbleList TargetBubbles;  ///< What is left to do in this step.
    Ref<Node> WashShadowRect;
    /// A step ends when only one bubble in this many is left, so that nobody hunts for the last. With 0, all count.
    int CountDevide = 0;
    Ref<ObjectInfo> WashPlace;           ///< Comes to the middle and grows.
    Ref<engine::CanvasGroup> BowlPlace;  ///< Where the bowl stands on its stool; the two fade as one for the shower.

protected:
    void StartFoaming(BubbleList bubbles);
    void StartRinsing(BubbleList bubbles);

private:
    void SetTargets(BubbleList bubbles, int stepsEach);
    Routine WaitAndComplete(BowlWashStage stage, Color color);
    void AfterSoapPanel();
    void AfterBoardLanded();
    Routine EndRinse();

    Ref<WashDevice> _washDevice;
    Ref<Collider> _boardCollider;
    Vec2 _washPlaceStartPosition;
    bool _boardActive = false;
    Color _lastFoamColor;
    Ref<LoundryCloth> _currentLoundryCloth;

    BOOST_DESCRIBE_CLASS(BowlGameController, (DefaultController),
                         (Board, TargetBubbleCount, TargetBubbles, WashShadowRect, CountDevide, WashPlace, BowlPlace),
                         (), ())
};

}  // namespace game
