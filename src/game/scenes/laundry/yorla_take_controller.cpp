/*
 * Washes Yorla and then dresses her. While the timer runs the clothes drip; when it ends,
 * `NextStep` offers shampoo, wisp and towel in turn, and each one that reaches the arm goes
 * through `Take` and `StartBubbles` into its own routine. The towel's routine opens the curtain
 * and frees the dry clothes, and the stage completes after the last of them is put on. `_step` and
 * `m_Awaited` hold the progress.
 */
#include "game/scenes/laundry/yorla_take_controller.h"

#include <array>

#include "engine/animation/particle_system.h"
#include "game/core/scene_helpers.h"
#include "game/scenes/laundry/bubble_spawner.h"
#include "game/scenes/laundry/dress_constructor.h"
#include "game/scenes/laundry/give_stuff_controller.h"
#include "game/scenes/laundry/shower_effects.h"
#include "game/scenes/laundry/stage_kit.h"

namespace game {
namespace {

/// By `TakenStuffType`.
constexpr std::array ShowerPanels{PanelType::ShampooPanel, PanelType::WispPanel, PanelType::TowelPanel};

}  // namespace

void YorlaTakeController::Init() {
    AnalyticsManager::MechanicsBegin(GameMechanics::wash_giveShampoo);
    Timer->Time = MachineWashTime;
    Timer->GetNode().SetActive(true);
    Timer->TimerComplete = {this, &YorlaTakeController::NextStep};
    StartDrops();
}

void YorlaTakeController::NextStep() {
    const int index = _step++;
    // Steps 0, 1 and 2 offer the three tools. The towel's `StartBubbles` makes a fourth call, with
    // index 3, which ends here.
    if (index >= std::ssize(ShowerPanels)) {
        return;
    }
    // The cast relies on the enum and `ShowerPanels` having the same order.
    m_Awaited = static_cast<TakenStuffType>(index);
    LoundryController::Get<GiveStuffController>()->SetArm(true);
    if (m_Awaited == TakenStuffType::Shampoo) {
        StopDrops();
        SoundManager::PlaySound(SoundConstants::ShampooYorlaConst);
    }
    OfferTools(ShowerPanels[index], ArmHolder);
}

void YorlaTakeController::CheckItemArrive(Collider& other, Ref<RoomObject> panelObject, TakenStuffType stuffType) {
    // Clothes are told apart by type and need no turn. A tool must touch the arm and be the
    // awaited one; the check for `None` matters because `m_Awaited` is `None` between tools.
    if (const auto cloth = panelObject.As<LoundryCloth>(); cloth && ClothCollider == &other) {
        PutOn(cloth);
    } else if (ArmCollider == &other && stuffType != TakenStuffType::None && stuffType == m_Awaited) {
        Take(panelObject, stuffType);
    }
}

void YorlaTakeController::Take(Ref<RoomObject> item, TakenStuffType stuffType) {
    // Cleared at once, so that the same item cannot be taken again while it is still moving.
    m_Awaited = TakenStuffType::None;
    CandiesController::GiveSuccessCandy(true);
    // The callbacks are written in reverse: the item moves to the arm, `withdraw` sends panel and
    // arm away, and `use` then destroys the item and starts its effect. They capture by value
    // because they outlive this call.
    const auto use = [=, this] {
        Destroy(item->GetNode());
        StartBubbles(stuffType);
    };
    const auto withdraw = [=, this] {
        PanelController::ReturnPanel();
        LoundryController::Get<GiveStuffController>()->SetArm(false, false, {this, use});
    };
    item->MoveToward(ObjectStatus::Disabled, ArmHolder->Position(), false, {this, withdraw}, ArmHolder);
}

void YorlaTakeController::StartBubbles(TakenStuffType stuffType) {
    // Each routine makes the tips active again at its end. The next tool is offered meanwhile, so
    // its hint is set while the tips are paused.
    TipsController::ChangeStatus(TipsStatus::Paused);
    if (stuffType == TakenStuffType::None) {
        return;
    }
    StartRoutine(stuffType == TakenStuffType::Shampoo ? UseShampoo()
                 : stuffType == TakenStuffType::Wisp  ? UseWisp()
                                                      : UseTowel());
    HideSteam();
    NextStep();
}

// Mind the names: `beginAnalytic` is the mechanic that completes here, and `completeAnalytic` the
// one that begins. After the shampoo, `wash_giveShampoo` completes and `wash_giveWisp` begins.
void YorlaTakeController::WashAnalyticsAndSound(GameMechanics beginAnalytic, GameMechanics completeAnalytic,
                                                const std::string& soundId) {
    SoundManager::PlaySound(soundId);
    AnalyticsManager::MechanicsComplete(beginAnalytic);
    AnalyticsManager::MechanicsBegin(completeAnalytic);
}

Routine YorlaTakeController::UseShampoo() {
    WashAnalyticsAndSound(GameMechanics::wash_giveShampoo, GameMechanics::wash_giveWisp,
                          SoundConstants::ShampooGivenConst);
    BubbleSpawner->StartSpawn();
    co_await Seconds(ShampooTimer);
    TipsController::ChangeStatus(TipsStatus::Active);
}

Routine YorlaTakeController::UseWisp() {
    WashAnalyticsAndSound(GameMechanics::wash_giveWisp, GameMechanics::wash_giveTowel, SoundConstants::WispGivenConst);
    BubbleSpawner->StartSpawn();
    co_await Seconds(WispTimer);
    ShowerEmitter->GetNode().SetActive(true);
    ShowerEmitter->Play();
    // Started on its own and not awaited, so the puffs' delays do not lengthen the shower, which
    // lasts `ShowerTimer` seconds.
    StartRoutine(ShowSteam());
    co_await Seconds(ShowerTimer);
    ShowerEmitter->Stop();
    HideSteam();
    TipsController::ChangeStatus(TipsStatus::Active);
}

Routine YorlaTakeController::UseTowel() {
    WashAnalyticsAndSound(GameMechanics::wash_giveTowel, GameMechanics::wash_dressYorla,
                          SoundConstants::TowelGivenConst);
    // The towel shares the wisp's timer.
    co_await Seconds(WispTimer);
    TipsController::ChangeStatus(TipsStatus::Active);
    SoundManager::PlaySound(SoundConstants::YorkaCleanedConst);
    WashingComplete();
    BubbleSpawner->DestroyBubbles(DestroyBubbleDelay);
}

Routine YorlaTakeController::ShowSteam() {
    for (const auto& puff : Steam) {
        // The waits add up, so the puffs start one after another in the order of `Steam`.
        co_await Seconds(Random::Range(0.f, BubbleSpawnDelayBound));
        puff->SetAnim(true);
    }
}

void YorlaTakeController::HideSteam() {
    for (const auto& puff : Steam) {
        // This only asks: each puff still ends its rise before it stops.
        puff->SetAnim(false);
    }
}

void YorlaTakeController::WashingComplete() {
    DressConstructor->Yorla->GetNode().SetActive(true);
    Body->GetNode().SetActive(false);
    OpenedCurtain->GetNode().SetActive(true);
    Legs->SetActive(false);
    for (const auto& cloth : LoundryController::Instance()->DryingCloth) {
        cloth->ChangeStatus(ObjectStatus::Active);
        // The stage also unlocks the boots, which `LoundryCloth::CanDrag` holds back until
        // `ToYorla`.
        cloth->Stage = LoundryCloth::LoundryStage::ToYorla;
    }
    HintAtDryCloth();
}

void YorlaTakeController::HintAtDryCloth() const {
    // `at(0)` throws on an empty list, so at least one cloth must be left. The hint follows the
    // order in which they were hung.
    TipsController::ChangeMechanics(LoundryController::Instance()->DryingCloth.at(0), DressConstructor->Yorla->Rect);
}

void YorlaTakeController::PutOn(Ref<LoundryCloth> cloth) {
    const auto laundry = LoundryController::Instance();
    CandiesController::GiveSuccessCandy(true);
    // Removed before the next hint is chosen, so that it cannot point at the cloth just put on.
    // The node is destroyed only after its `ClothType` has been read.
    std::erase(laundry->DryingCloth, cloth);
    DressConstructor->DressCloth(cloth->ClothType, laundry->CurrentLoundryColor);
    Destroy(cloth->GetNode());
    if (!laundry->DryingCloth.empty()) {
        HintAtDryCloth();
        return;
    }
    SoundManager::PlaySound(SoundConstants::YorkaDressedConst);
    // The last cloth stays in view for `CompleteDressDelay` before the stage hands over.
    StartRoutine(CoroutineUtils::Invoke({this, &YorlaTakeController::DressingComplete}, CompleteDressDelay));
}

void YorlaTakeController::DressingComplete() {
    AnalyticsManager::MechanicsComplete(GameMechanics::wash_dressYorla);
    CompleteController();
}

void Shampoo::OnTriggerEnter(Collider& other) {
    if (Status == ObjectStatus::Dragged) {
        // The item passes its own `StuffType`, so this one class can stand for any of the tools;
        // whether it is its turn is judged by the stage.
        LoundryController::Get<YorlaTakeController>()->CheckItemArrive(other, this, StuffType);
    }
}

}  // namespace game
