#pragma once

#include "game/scenes/laundry/bowl_game_controller.h"

namespace game {

/// The child taps the boots to bring them close, then soaps, brushes and rinses them.
class CleanBootsController : public BowlGameController {
public:
    /// Empty outside the laundry.
    static Ref<CleanBootsController> Inst();

    void Awake() override;
    void Init() override;
    void ZoomBoots(Ref<LoundryCloth> boots);

    void WashStageAnalyze(GameMechanics, GameMechanics) override {}
    void CompleteShowering() override;
    void CompleteSecondFoam() override;
    void CompleteFirstFoam() override;

    Ref<Node> Front;           ///< Holds the boots while they are close.
    bool BootsActive = false;  ///< From now on the tools report here, not to the bowl.

private:
    Ref<LoundryCloth> _boots;

    BOOST_DESCRIBE_CLASS(CleanBootsController, (BowlGameController), (Front, BootsActive), (), ())
};

}  // namespace game
