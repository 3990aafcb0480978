/*
 * Runs a round of washing: a toy drops in, is soaped, moves to the centre, is rinsed and slides
 * off, and then the next one comes. InitCloth starts a toy, and NextToy calls it again.
 * BeginFoamStep stores the step that follows, and CheckCollider runs it once TargetBubbles is
 * empty. The round stops when MinigameTimeController reports Finished or when a template fails to
 * load.
 */
#include "game/scenes/minigames/wash_cloth_mgame.h"

#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/yorla.h"
#include "game/scenes/laundry/loundry_cloth.h"
#include "game/scenes/minigames/clock.h"
#include "game/scenes/minigames/draw.h"
#include "game/scenes/minigames/reward.h"

namespace game {
namespace {

constexpr float ActionTime = Constants::CommonActionTime;

struct ToyMemory {
    std::string _previousToy;
};

void RewardAndTakeTools() {
    SpawnMinigameCandies();
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);
    PanelController::ReturnPanel();
}

}  // namespace

std::shared_ptr<Template> ClothLoader::GetToy() {
    std::string& latest = RunState<ToyMemory>()._previousToy;
    // The predicate still sees the previous name, because `latest` is assigned only after the draw
    // returns. A toy named "Hare" then gives the path "ObjectPrefabs/WashToys/Hare.wash".
    latest = EnumName(DrawFrom(MembersOf<ToyType>(), "toys", [&](ToyType type) { return EnumName(type) != latest; }));
    const std::string path = ClothPath + latest + ".wash";
    auto toy = Resources::Load<Template>(path);
    if (!toy) {
        Log::Error("Cloth not loaded on path - '" + path + "'");
    }
    return toy;
}

void WashClothMgame::Start() {
    InitCloth();
    Active = true;
}

void WashClothMgame::InitCloth() {
    // Once the clock has finished no toy is drawn, so the remembered name stays as it was for the
    // next game.
    const auto toyTemplate = MinigameTimeController::Instance().Finished ? nullptr : ClothLoader::GetToy();
    if (!toyTemplate) {
        return;
    }
    const auto toy = Instantiate(toyTemplate, ClothParent);
    CurrentLoundryCloth = toy->GetComponent<LoundryCloth>();
    toy->SetAnchoredPosition({0, ClothStartYPosition});
    // A scarf starts at 2 and any other toy at 1. Rinse adds 0.2 to that, giving 2.2 or 1.2.
    toy->SetLocalScale(CurrentLoundryCloth->ClothType == ClothType::Scarf ? ClothStartScale : 1);
    Tween::MoveLocal(toy, {}, ActionTime).SetEase(Ease::OutQuad);

    TipsController::ChangeMechanics(PanelController::ActivatePanel(PanelType::SoapPanel), ClothParent);
    BeginFoamStep(Constants::FoamProgressSteps, &WashClothMgame::Rinse);
}

// Needs a CurrentLoundryCloth. With 10 bubbles and 2 parts per bubble the progress runs to 20.
void WashClothMgame::BeginFoamStep(int partsPerBubble, Routine (WashClothMgame::*next)()) {
    TargetBubbles = CurrentLoundryCloth->AllBubbles();
    TargetBubbleCount = static_cast<int>(TargetBubbles.size());
    ProgressController::Instance().InitProgress(static_cast<float>(partsPerBubble * TargetBubbleCount));
    for (const auto& bubble : TargetBubbles) {
        bubble->Step = 0;
    }
    _nextAction = {this, [this, next] { StartRoutine((this->*next)()); }};
}

void WashClothMgame::CheckCollider(Collider& other, BowlWashStage stage, Color color, const std::string& playSound) {
    // On the board the tint is the colour that finished the previous step, and `color` is only
    // remembered for later.
    const Color tint = stage == BowlWashStage::Board ? _lastFoamColor : color;
    if (StepFoam(TargetBubbles, other, stage, tint, playSound) && TargetBubbles.empty()) {
        ProgressController::Instance().SetCircle(false, true);
        _lastFoamColor = color;
        _nextAction();
    }
}

Routine WashClothMgame::Rinse() {
    RewardAndTakeTools();
    const Ref<Node> toy = CurrentLoundryCloth->GetNode();
    Tween::FadeGraphic(CurrentLoundryCloth->Dirt, 0, ActionTime);
    // The toy changes parent only on arrival. From then on its local position counts from Center,
    // which NextToy's slide relies on.
    Tween::Move(toy, Center->Position(), ActionTime).OnComplete({this, [this, toy] { toy->SetParent(Center); }});
    Tween::Scale(toy, toy->LocalScale().x + ClothScaleIncreaseValue, ActionTime);
    co_await Seconds(ActionTime);
    if (MinigameTimeController::Instance().Finished) {
        co_return;  // The clock has taken the tools away, and the shower would slide in under the popup.
    }

    PanelController::ActivatePanel(PanelType::ShowerPanel);
    BeginFoamStep(SecondFoamProgressSteps, &WashClothMgame::NextToy);
}

Routine WashClothMgame::NextToy() {
    RewardAndTakeTools();
    const Ref<Node> toy = CurrentLoundryCloth->GetNode();
    Tween::MoveLocalX(toy, FinishedClothHidePosition, ActionTime / 2).SetEase(Ease::InQuad).OnComplete([toy] {
        Destroy(toy);
    });
    SoundManager::PlaySound(SoundConstants::SucсessActionConst);
    YorlAnimationController::Instance().PlayYorlaAnimation(YorlAnimationController::AnimationType::Happy);
    // The old toy slides off in half this time, so it is gone before the next one drops in.
    co_await Seconds(ActionTime);
    InitCloth();
}

}  // namespace game
