/*
 * Previews a dress for each colour picked and ends the stage on confirmation. `SetColor` both
 * changes the preview and records the choice in `LoundryController`, so `Confirm` has nothing to
 * store and just clears up.
 */
#include "game/scenes/laundry/dress_controller.h"

#include "engine/animation/animation.h"
#include "engine/ui/image.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/scenes/laundry/stage_kit.h"

namespace game {

void DressController::Init() {
    PanelController::ActivatePanel(PanelType::LoundryColorPanel);
}

void DressController::ChangeColor(DressColor color) {
    ConfirmButton->GetComponent<Animator>()->SetBool("isChecked", true);
    YorlaDressed->Image->SetSprite(LoundryController::Instance()->DressOf(color).DressSprite);
}

void DressController::Confirm() {
    CandiesController::GiveSuccessCandy(true);
    SoundManager::PlaySound(SoundConstants::ColorChosenConst, true);
    AnalyticsManager::MechanicsComplete(GameMechanics::wash_chooseDressColor);
    TipsController::ResetTips();
    // Hidden before the panel starts back, so that a second press can't confirm again meanwhile.
    ConfirmButton->SetActive(false);
    const auto finish = [this] {
        YorlaDressed->GetNode().SetActive(false);
        CompleteController();
    };
    PanelController::ReturnPanel({this, finish});
}

void LoundryColor::SetColor() {
    Pannel->MoveScrollTo(this);
    LoundryController::Get<DressController>()->ChangeColor(Color);
    LoundryController::Instance()->CurrentLoundryColor = Color;
}

}  // namespace game
