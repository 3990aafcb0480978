/*
 * Runs the sweeping stage as a chain of callbacks. Activation offers the tool for junk, or the one
 * for leaves if there is no junk, and readies the leaves for their steps. They report through
 * JunkCollected, which takes them off the shared `YardObjects`; what is left there decides when
 * the tool changes and when the shovels are offered. The chosen shovel reports through SetShovel,
 * the pile through PileCollected and the tipped shovel through CompleteSweeping, which hands
 * control back to YardController. StartPushing needs both `_rakeLeft` and `Shovel` to be set.
 */
#include "game/scenes/yard/sweep_leaves_controller.h"

#include <algorithm>

#include "engine/system/log.h"
#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "game/core/analytics.h"
#include "game/core/hints/obloko_controller.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/objects/object_info.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/yard/yard_controller.h"
#include "game/scenes/yard/yard_tools.h"

namespace game {
namespace {

constexpr Vec2 BucketPosition{4, -1};
constexpr float ResizeSeconds = 0.25f;
/// At their size in the yard, the tools would burst Yorla's thought cloud.
constexpr Vec2 ToolScaleInCloud{0.65f};

// ChangeStatus asks this before it has dropped the empty references, hence the test of `leaf`.
bool IsJunkLeft() {
    return std::ranges::any_of(YardController::Instance()->YardObjects,
                               [](const auto& leaf) { return leaf && leaf->LeaveType == Leaf::LeaveTypes::Common; });
}

void OfferTools(PanelType type) {
    TipsController::ChangeMechanics(PanelController::ActivatePanel(type), YardController::Instance()->FrontRect);
}

void OfferShovels() {
    TipsController::ChangeMechanics(PanelController::ActivatePanel(PanelType::ShovelPanel), {});
}

void HintAtCarrying(RoomObject& tool, Ref<Node> target) {
    TipsController::ChangeMechanics(&tool, target);
    OblokoController::Show(tool.GetNode(), ToolScaleInCloud);
}

}  // namespace

void SweepLeavesController::ChangeStatus(ObjectStatus status) {
    RoomObject::ChangeStatus(status);
    if (status != ObjectStatus::Active) {
        return;
    }
    const auto yard = YardController::Instance();
    if (yard->YardObjects.empty()) {
        yard->CompleteController();
        return;
    }
    if (IsJunkLeft()) {
        StartRaking();
    } else {
        OfferTools(PanelType::YardSweepPanel);
    }
    for (const auto& leaf : yard->YardObjects) {
        if (leaf) {
            leaf->ChangeStatus(ObjectStatus::NextPhase);
        } else {
            Log::Error(GetName() + " have no Leaf Component.", this);
        }
    }
    // Not done inside the loop, where erasing would invalidate its iterators. An empty reference
    // left here would keep the list from ever running empty, and the shovels would not be offered.
    std::erase_if(yard->YardObjects, [](const auto& leaf) { return !leaf; });
}

void SweepLeavesController::StartRaking() {
    AnalyticsManager::MechanicsBegin(GameMechanics::yard_sweepJunks);
    OfferTools(PanelType::YardRakePanel);
    Tween::DelayedCall(GetNode(), AppearSoundDelay,
                       [] { SoundManager::PlaySound(SoundConstants::RakeChooseConst, true); });
}

void SweepLeavesController::JunkCollected(Ref<Leaf> leaf, Ref<YardSweep> ys) {
    auto& objects = YardController::Instance()->YardObjects;
    // Taken off before the checks, which look at what remains. With two pieces of junk and three
    // leaves, the second piece leaves three objects and no junk, so FinishRaking runs; the third
    // leaf leaves nothing, so only CheckJunkCollectionFinish acts.
    std::erase(objects, leaf);
    CheckJunkCollectionFinish(ys);
    // Without the test of the type, each leaf swept later on would finish the raking again.
    if (leaf->LeaveType == Leaf::LeaveTypes::Common && !objects.empty() && !IsJunkLeft()) {
        FinishRaking();
    }
}

void SweepLeavesController::FinishRaking() {
    GiveSuccessCandy();
    SetPile(1);
    AnalyticsManager::MechanicsComplete(GameMechanics::yard_sweepJunks);
    AnalyticsManager::MechanicsBegin(GameMechanics::yard_sweepLeaves);
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);
    PanelController::ReturnPanel([] {
        SoundManager::PlaySound(SoundConstants::JunkSwepedConst, true);
        OfferTools(PanelType::YardSweepPanel);
    });
}

void SweepLeavesController::CheckJunkCollectionFinish(Ref<YardSweep> yardSweep) {
    if (!YardController::Instance()->YardObjects.empty()) {
        return;
    }
    GiveSuccessCandy();
    SetPile(2);
    AnalyticsManager::MechanicsBegin(GameMechanics::yard_chooseShovel);
    // Three links follow one another: the tool moves to its resting place, its callback returns
    // the panel, and the callback of that offers the shovels.
    yardSweep->MoveToward(
        ObjectStatus::Disabled, SweepPosition->Position(), false, [] { PanelController::ReturnPanel(&OfferShovels); },
        SweepPosition);
    _rakeLeft = yardSweep;
    // In a yard without leaves it is the rake, which must then push the pile.
    _rakeLeft->LeaveType = Leaf::LeaveTypes::Leaves;
    // It no longer has to fit a cell.
    _rakeLeft->StartScale = Vec2(1);
    Tween::Scale(_rakeLeft->GetNode(), _rakeLeft->StartScale, ResizeSeconds);
}

void SweepLeavesController::SetPile(int id) {
    // The flag is set on each call, whatever the id. The first piece to land shows look 0; later
    // zeros return here, so a 1 or 2 shown since is not undone by a piece that lands afterwards.
    // In a yard with a single piece, 2 is asked for as it sets out, and the 0 of its landing
    // changes nothing.
    if (std::exchange(_firstLeaf, true) && id == 0) {
        return;
    }
    for (int i = 0; i < std::ssize(Pile->Stages); ++i) {
        Pile->Stages[i]->Rect->SetActive(i == id);
    }
}

void SweepLeavesController::SetShovel(Ref<game::Shovel> shovel) {
    GiveSuccessCandy();
    AnalyticsManager::MechanicsComplete(GameMechanics::yard_chooseShovel);
    AnalyticsManager::MechanicsBegin(GameMechanics::yard_junkToBucket);
    // Stored before the move, since StartPushing and the pile's CalculateSteps both read it.
    Shovel = shovel;
    shovel->Pannel->SetBlock(true);  // Its arrows would still resize the shovel.
    shovel->MoveToward(ObjectStatus::Disabled, ShovelPosition->Position(), false,
                       {this, &SweepLeavesController::StartPushing}, ShovelPosition, true);
}

void SweepLeavesController::StartPushing() {
    PanelController::ReturnPanel();
    _rakeLeft->ChangeStatus(ObjectStatus::Active);
    HintAtCarrying(*_rakeLeft, Pile->GetNode());
    // The pile's way ends on the blade, so it is worked out once the shovel has grown.
    Tween::Scale(Shovel->GetNode(), Shovel->GetNode().LocalScale() + ShovelScaleIncrease, ResizeSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete({this, [this] { Pile->ChangeStatus(ObjectStatus::NextPhase); }});
}

void SweepLeavesController::PileCollected(Ref<game::Pile> pile, Ref<YardSweep> ys) {
    GiveSuccessCandy();
    SoundManager::PlaySound(SoundConstants::PileSwepedConst);
    Tween::CancelAll(ys->GetNode());  // If it has been let go, it is flying home, and would be `Active` there.
    ys->MoveToward(ObjectStatus::Disabled, {PileDisappearPositionY, 0}, true, [ys] { Destroy(ys->GetNode()); });

    Shovel->ChangeStatus(ObjectStatus::Active);
    // The bucket plays this pile's clip when the shovel tips, so the shovel must have it before it
    // is carried there.
    Shovel->Pile = pile;
    pile->GetNode().SetLocalScale(PileCollectedScale);
    YardBucket->MoveToward(ObjectStatus::Active, BucketPosition);
    YardBucket->GetNode().SetAsFirstSibling();
    Shovel->TippingImages = {Shovel->TippingImage, pile->Stages.back()->Image};
    HintAtCarrying(*Shovel, YardBucket->UpBucket);
    Shovel->GetNode().AddComponent<DragEvents>();
}

void SweepLeavesController::CompleteSweeping() {
    GiveSuccessCandy();
    AnalyticsManager::MechanicsComplete(GameMechanics::yard_junkToBucket);
    // Only the bucket's move carries the callback, so the stage is completed once; the shovel just
    // goes down with it.
    YardBucket->MoveToward(ObjectStatus::Disabled, YardBucket->BottomPosition, false,
                           {YardController::Instance(), &YardController::CompleteController});
    Tween::Move(Shovel->GetNode(), YardBucket->BottomPosition, GlobalSettings::Current().ToyFlySpeed)
        .SetEase(Ease::InOutQuad);
}

}  // namespace game
