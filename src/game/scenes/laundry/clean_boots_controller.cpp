/*
 * Leads the boots through soap, brush, shower and line, with each finished step opening the next.
 * `_boots`, set when they are zoomed, is what the later steps work on, so `ZoomBoots` must come
 * first. The arm and the flight to the line are borrowed from `GiveStuffController`.
 */
#include "game/scenes/laundry/clean_boots_controller.h"

#include "game/scenes/laundry/give_stuff_controller.h"
#include "game/scenes/laundry/stage_kit.h"

namespace game {

Ref<CleanBootsController> CleanBootsController::Inst() {
    return RunState<Ref<CleanBootsController>>();
}

void CleanBootsController::Awake() {
    // The latest controller to wake takes the slot that `Inst` reads.
    RunState<Ref<CleanBootsController>>() = this;
}

void CleanBootsController::Init() {
    LoundryController::Get<GiveStuffController>()->GiveStuff();
    BootsActive = true;
}

void CleanBootsController::ZoomBoots(Ref<LoundryCloth> boots) {
    CandiesController::GiveSuccessCandy(true);
    _boots = boots;
    const auto offerSoap = [boots] { OfferTools(PanelType::SoapPanel, boots->GetNode()); };
    boots->MoveToward(ObjectStatus::NextStage, WashShadowRect->Position(), false, offerSoap, Front, true);
    LoundryController::SetShadow(true, WashShadowRect);
    StartFoaming(boots->LightBubbles);
    LoundryController::Instance()->CurrentLoundryCloth = boots;
    LoundryController::Get<GiveStuffController>()->SetArm(false);
}

void CleanBootsController::CompleteFirstFoam() {
    SoundManager::PlaySound(SoundConstants::UseBrushConst);
    CandiesController::GiveSuccessCandy(true);
    // The brush and its bubbles are set up in the callback, not while the soap is still being put
    // away.
    const auto offerBrush = [this] {
        OfferTools(PanelType::BootsBrushPanel, _boots->GetNode());
        StartFoaming(_boots->HeavyBubbles);
    };
    PutToolsAway({this, offerBrush});
}

void CleanBootsController::CompleteSecondFoam() {
    _boots->HideDirt();
    CandiesController::GiveSuccessCandy(true);
    const auto offerShower = [this] {
        OfferTools(PanelType::ShowerPanel, _boots->GetNode());
        StartRinsing(_boots->AllBubbles());
    };
    PutToolsAway({this, offerShower});
}

void CleanBootsController::CompleteShowering() {
    CandiesController::GiveSuccessCandy(true);
    AnalyticsManager::MechanicsComplete(GameMechanics::wash_bootsClean);
    _boots->ChangeStatus(ObjectStatus::Disabled);
    const auto finish = [this] {
        LoundryController::SetShadow(false, WashShadowRect);
        CompleteController();
    };
    // With `false`, `GiveStuffController` neither hands out another cloth nor completes itself, so
    // `finish` alone ends this stage once the boots hang.
    LoundryController::Get<GiveStuffController>()->MoveToPin(_boots, false, {this, finish});
}

}  // namespace game
