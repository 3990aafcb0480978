/*
 * Leads a cloth through soap, washboard and shower. Each stage fills TargetBubbles, tools report
 * their touches to CheckCollider, and once few enough bubbles are left WaitAndComplete calls the
 * stage's Complete method, which prepares the next one. The board outlasts the cloth: the first
 * wash waits for CheckBoardArrive, while later ones go straight on from AfterSoapPanel.
 */
#include "game/scenes/laundry/bowl_game_controller.h"

#include "game/core/progress.h"
#include "game/scenes/laundry/give_stuff_controller.h"
#include "game/scenes/laundry/stage_kit.h"
#include "game/scenes/laundry/wash_controller.h"
#include "game/scenes/laundry/wash_tools.h"

namespace game {

Ref<BowlGameController> BowlGameController::Instance() {
    return RunState<Ref<BowlGameController>>();
}

void BowlGameController::Awake() {
    RunState<Ref<BowlGameController>>() = this;
}

void BowlGameController::SetTargets(BubbleList bubbles, int stepsEach) {
    TargetBubbles = std::move(bubbles);
    // The starting number is kept apart because the list shrinks as the child works. The progress
    // total counts steps: 12 bubbles of 3 steps each make 36.
    TargetBubbleCount = static_cast<int>(TargetBubbles.size());
    ProgressController::Instance().InitProgress(static_cast<float>(TargetBubbleCount * stepsEach));
}

void BowlGameController::StartFoaming(BubbleList bubbles) {
    SetTargets(std::move(bubbles), LoundrySettings::Current().BubbleGrowSteps);
}

void BowlGameController::StartRinsing(BubbleList bubbles) {
    for (const auto& bubble : bubbles) {
        // The same bubbles were stepped while foaming, so their count starts afresh for the rinse.
        bubble->Step = 0;
    }
    SetTargets(std::move(bubbles), LoundrySettings::Current().BubbleDecreaseSteps);
}

void BowlGameController::CheckCollider(Collider& other, BowlWashStage stage, Color color,
                                       const std::string& playSound) {
    // The board has no foam colour of its own and goes on with that of the soap, saved in
    // WaitAndComplete.
    if (!StepFoam(TargetBubbles, other, stage, stage == BowlWashStage::Board ? _lastFoamColor : color, playSound)) {
        return;
    }
    // The division is between integers: with a CountDevide of 10, 25 bubbles end the step when 2
    // are left, but 8 give 0 and must all be done.
    if (std::ssize(TargetBubbles) <= (CountDevide == 0 ? 0 : TargetBubbleCount / CountDevide)) {
        // Leaves later touches no bubble to step during the delay, so that the stage is not
        // completed twice.
        TargetBubbles.clear();
        StartRoutine(WaitAndComplete(stage, color));
    }
}

Routine BowlGameController::WaitAndComplete(BowlWashStage stage, Color color) {
    co_await Seconds(CompleteShoweringDelay);
    ProgressController::Instance().SetCircle(false, true);
    switch (stage) {
        case BowlWashStage::Soap:
            _lastFoamColor = color;
            CompleteFirstFoam();
            WashStageAnalyze(GameMechanics::wash_foamCloth, GameMechanics::wash_foamBoard);
            break;
        case BowlWashStage::Board:
            CompleteSecondFoam();
            WashStageAnalyze(GameMechanics::wash_foamBoard, GameMechanics::wash_cleanFoam);
            break;
        case BowlWashStage::Shower:
            CompleteShowering();
            WashStageAnalyze(GameMechanics::wash_cleanFoam, GameMechanics::wash_clothToBowl);
            break;
    }
}

void BowlGameController::WashStageAnalyze(GameMechanics complete, GameMechanics) {
    AnalyticsManager::MechanicsComplete(complete);
}

void BowlGameController::StartWash(ClothType, Ref<LoundryCloth> loundryCloth) {
    AnalyticsManager::MechanicsComplete(GameMechanics::wash_clothToBowl);
    const auto laundry = LoundryController::Instance();
    _currentLoundryCloth = laundry->CurrentLoundryCloth = loundryCloth;
    _washDevice = laundry->CurrentWashDevice;

    const auto area = WashPlace->Rect;
    // Has to be read before the tween starts, as EndRinse puts the place back here.
    _washPlaceStartPosition = area->Position();
    Tween::MoveX(area, area->Parent()->Position().x, Constants::CommonActionTime)
        .OnComplete({this, [this] { OfferTools(PanelType::SoapPanel, _washDevice->ClothPlace); }});
    Tween::Scale(area, WashPlaceScaleIncreaseValue, Constants::CommonActionTime);
    LoundryController::SetShadow(true, WashShadowRect);

    loundryCloth->Stage = LoundryCloth::LoundryStage::Boarding;
    // The bubbles are set at once, so they are ready before the tools are offered at the end of
    // the move.
    StartFoaming(loundryCloth->LightBubbles);
}

void BowlGameController::CompleteFirstFoam() {
    CandiesController::GiveSuccessCandy(true);
    PutToolsAway({this, &BowlGameController::AfterSoapPanel});
    // With the board already standing, the cloth can be handed to the child now. For the first
    // cloth this waits until AfterBoardLanded.
    if (_boardActive) {
        _currentLoundryCloth->ChangeStatus(ObjectStatus::Active);
    }
}

void BowlGameController::AfterSoapPanel() {
    if (!_boardActive) {
        OfferTools(PanelType::BoardPanel, _washDevice->BoardPlace);
        return;
    }
    // Does for later cloths what CheckBoardArrive and AfterBoardLanded do for the first. The
    // board's collider was switched off at the end of the previous cloth's board stage.
    StartFoaming(_currentLoundryCloth->HeavyBubbles);
    _washDevice->ClothCollider->SetEnabled(false);
    _boardCollider->SetEnabled(true);
    TipsController::ChangeMechanics(_currentLoundryCloth, Board->GetNode());
}

bool BowlGameController::CheckBoardArrive(Collider& other, Ref<game::Board> board) {
    // Accepts the board once, and only on the collider of the washing place; a refused drop
    // changes nothing.
    if (_boardActive || _washDevice->ClothCollider != &other) {
        return false;
    }
    CandiesController::GiveSuccessCandy(true);
    Board = board;
    _washDevice->ClothCollider->SetEnabled(false);
    board->MoveToward(ObjectStatus::NextStage, _washDevice->BoardPlace->Position(), false,
                      {this, &BowlGameController::AfterBoardLanded}, _washDevice->BoardPlace, true);
    Tween::Scale(board->GetNode(), BoardScaleIncreaseValue, GlobalSettings::Current().ToyFlySpeed);
    _boardCollider = board->Collider;
    StartFoaming(_currentLoundryCloth->HeavyBubbles);
    // Never reset here, so the board panel is offered no more after this.
    _boardActive = true;
    return true;
}

void BowlGameController::AfterBoardLanded() {
    PanelController::ReturnPanel();
    _currentLoundryCloth->ChangeStatus(ObjectStatus::Active);
    Board->Placed = true;
    TipsController::ChangeMechanics(_currentLoundryCloth, Board->GetNode());
}

void BowlGameController::CompleteSecondFoam() {
    const Ref<Node> cloth = _currentLoundryCloth->GetNode();
    _currentLoundryCloth->HideDirt();
    CandiesController::GiveSuccessCandy(true);
    SoundManager::PlaySound(SoundConstants::ClothBoardedConst);
    _boardCollider->SetEnabled(false);

    Tween::CancelAll(cloth);  // If it was just let go, it would land back in the bowl and fade away with it.
    _currentLoundryCloth->MoveToward(ObjectStatus::NextStage,
                                     LoundryController::Get<GiveStuffController>()->Front->Position(), false, {},
                                     WashPlace->Rect, true);
    Tween::FadeGroup(BowlPlace, 0, Constants::CommonActionTime);
    // The growth is added to the present scale, so 1 becomes 1.15. It must start after CancelAll,
    // which would stop it. The callback holds its own copy of `cloth`, since the local is gone by
    // then.
    Tween::Scale(cloth, cloth->LocalScale().x + ClothScaleIncreaseValue, Constants::CommonActionTime)
        .OnComplete([cloth] { OfferTools(PanelType::ShowerPanel, cloth); });
    StartRinsing(_currentLoundryCloth->AllBubbles());
}

void BowlGameController::CompleteShowering() {
    StartRoutine(EndRinse());
}

Routine BowlGameController::EndRinse() {
    // The rinse may end with some bubbles left over, so the whole set is told to disappear.
    _currentLoundryCloth->LightBubbles = _currentLoundryCloth->AllBubbles();
    for (const auto& bubble : _currentLoundryCloth->LightBubbles) {
        bubble->Disappear();
    }
    // Comes on top of the wait in WaitAndComplete, so the cloth leaves about a second after the
    // last touch. No other cloth may start before then, because _currentLoundryCloth is read again
    // below.
    co_await Seconds(CompleteShoweringDelay);
    CandiesController::GiveSuccessCandy(true);
    LoundryController::SetShadow(false, WashShadowRect);

    // The bowl jumps back unseen; the cloth must not jump with it.
    const auto area = WashPlace->Rect;
    _currentLoundryCloth->GetNode().SetParent(area->Parent());
    LoundryController::Get<GiveStuffController>()->MoveToPin(_currentLoundryCloth, true);
    area->SetLocalScale(1);
    area->SetPosition(_washPlaceStartPosition);
    // The board stage switched this off; the next cloth needs it for soaping and for the board's
    // arrival.
    _washDevice->ClothCollider->SetEnabled(true);
    Tween::FadeGroup(BowlPlace, 1, Constants::CommonActionTime);
}

}  // namespace game
