/*
 * Cleans the floor, by sweeping dust or by washing. For washing, WashFloorController offers
 * buckets, then bottles, then mops: a chosen bucket flies to its place, a bottle dragged to it is
 * poured, and a mop dragged to it is dipped by WetRag. BeginMopping then activates the dust and
 * makes the mop wet, and from there it works as a broom. When the floor is clean, Complete hides
 * the bucket and SecondPhaseController is told. The controller's Bucket is shared by the bottle
 * and the mop, so it has to be chosen before either is used.
 */
#include "game/scenes/room/floor.h"

#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "engine/ui/image.h"
#include "game/core/analytics.h"
#include "game/core/constants.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/room/room_controller.h"

namespace game {
namespace {

// Works only while a RoomController exists, since its instance is dereferenced unchecked by every
// caller here.
WashFloorController& Washing() {
    return *RoomController::Instance()->WashFloorController;
}

/// Brings out the next tools, and resumes the hints with carrying one to the target.
void Offer(PanelType tools, Ref<Node> target) {
    const auto panel = PanelController::ActivatePanel(tools);
    // Ends the pause begun by SetBucket or SetFloorBottle; the new hint is set after it.
    TipsController::ChangeStatus(TipsStatus::Active);
    TipsController::ChangeMechanics(panel, target);
}

}  // namespace

// Sets Status itself rather than through the base class. Any status but `Active` is only recorded.
void FloorDust::ChangeStatus(ObjectStatus status) {
    Status = status;
    if (status != ObjectStatus::Active) {
        return;
    }
    // Only sweeping brings out its tools here. For washing, the mop is already in hand when
    // BeginMopping activates the dust.
    if (SweepDust) {
        SoundManager::PlaySound(SoundConstants::SweepFloorConst, true);
        TipsController::ChangeMechanics(PanelController::ActivatePanel(PanelType::SweepPanel), GetNode());
        AnalyticsManager::MechanicsBegin(GameMechanics::room_sweepFloor);
    }
    if (Colliders.empty()) {
        Colliders = GetNode().GetComponentsInChildren<Collider>();
    }
    DustPicture->SetMaterial(DirtMaterial);
    Tween::FadeGraphic(DustPicture, 1, WetFloorDust::FloorAlphaChangeTime);  // It was faint, not to hide the toys.
    CleaningCamera::Instance().InitCleaning(DirtMaterial, this, Colliders, {this, &FloorDust::ToComplete});
}

void FloorDust::ToComplete() {
    SoundManager::PlaySound(SweepDust ? SoundConstants::FloorSweepedConst : SoundConstants::FloorCleanedConst);
    AnalyticsManager::MechanicsComplete(GameMechanics::room_sweepFloor);
    CleaningCamera::ResetDrawVector();
    Tween::FadeGraphic(DustPicture, 0, WetFloorDust::FloorAlphaChangeTime);
    GiveSuccessCandy();
    StartRoutine(MoveOn());
}

Routine FloorDust::MoveOn() {
    // Leaves time for two panel flights: at a PanelFlySpeed of 0.5 it waits 1 second.
    co_await Seconds(GlobalSettings::Current().PanelFlySpeed * 2);
    Status = ObjectStatus::Completed;
    SecondPhaseController::Instance().CompleteWashFloor();
}

// The floor stays on view until the bucket has left; only then does it fade and the next phase
// begin.
void WetFloorDust::ToComplete() {
    const auto moveOn = [this] {
        Tween::FadeGraphic(DustPicture, 0, FloorAlphaChangeTime);
        SecondPhaseController::Instance().CompleteWashFloor();
        CleaningCamera::ResetDrawVector();
    };
    GiveSuccessCandy();
    Washing().Complete({this, moveOn});
}

void Bucket::SetBucket() {
    if (Status != ObjectStatus::Active) {
        return;
    }
    TipsController::ResetTips();
    SoundManager::PlaySound(SoundConstants::BucketChosenConst);
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);  // The others too: one bucket is enough.
    PanelController::SetPanelObject(this, true, false, false);
    // Comes after all objects were disabled, because it moves this bucket on to `NextStage`, which
    // the disabling would otherwise overwrite.
    Washing().SetBucket(this);
    Image->SetTakesTouches(false);
}

void FloorBottle::OnTriggerEnter(Collider& other) {
    // Remembered for GrowFoam, which scales the foam of this same bucket.
    _bucket = Washing().Bucket;
    if (Status == ObjectStatus::Dragged && _bucket->Collider == &other) {
        _dragEvents->SetDrag(false);
        Washing().SetFloorBottle(this);
        // Must follow SetFloorBottle, which disables the panel's objects. OnEndDrag looks for
        // `NextStage` to know that the bottle is being poured.
        ChangeStatus(ObjectStatus::NextStage);
    }
}

void FloorBottle::OnEndDrag(const PointerEvent& event) {
    // A bottle over the bucket must not be sent back by the end of the drag; Return does that
    // after pouring.
    if (Status != ObjectStatus::NextStage) {
        PanelObject::OnEndDrag(event);
    }
}

void FloorBottle::Pour() {
    ParticleSystem->GetNode().SetActive(true);
    ParticleSystem->Play();
}

void FloorBottle::GrowFoam() {
    Tween::Scale(_bucket->FoamRect, 1, Constants::CommonActionTime);
}

void FloorBottle::Return() {
    // The steps are chained: the bottle gets home, the panel goes away, and only then are the mops
    // offered.
    const auto offerMops = [] { PanelController::ReturnPanel({&Washing(), &WashFloorController::OfferMops}); };
    MoveToward(ObjectStatus::Active, StartPosition, true, offerMops);
}

// A dry mop is an ordinary panel object to carry to the bucket; a wet one behaves as a broom and
// shows the progress circle.
void Mop::OnBeginDrag(const PointerEvent& event) {
    if (Wet) {
        ProgressController::Instance().SetCircle(true);
        Broom::OnBeginDrag(event);
    } else {
        PanelObject::OnBeginDrag(event);
    }
}

void Mop::OnEndDrag(const PointerEvent& event) {
    Wet ? Broom::OnEndDrag(event) : PanelObject::OnEndDrag(event);
}

void Mop::Draw() {
    // A dry mop cleans nothing, even when it is dragged over the floor.
    if (Wet) {
        Broom::Draw();
    }
}

void Mop::OnTriggerEnter(Collider& other) {
    if (Wet) {
        Broom::OnTriggerEnter(other);
    } else if (Status == ObjectStatus::Dragged && Washing().Bucket->Collider == &other) {
        // Takes the mop out of the player's hand for the dip. BeginMopping gives it back.
        _dragEvents->SetDrag(false);
        DrugBegun = Unattached = false;
        // Started on the controller rather than on the mop, which changes its parent several times
        // on the way.
        Washing().StartRoutine(Washing().WetRag(this, RagRect));
    }
}

void Mop::Finished() {
    Broom::Finished();
    MoveToward(ObjectStatus::Disabled, Washing().MopFinalPlace->Position());
}

void WashFloorController::Awake() {
    RoomObject::Awake();
    // Read once, so a later change of the setting doesn't reach this controller. Like elsewhere,
    // the value serves as seconds.
    _flySpeed = GlobalSettings::Current().ToyFlySpeed;
}

void WashFloorController::ChangeStatus(ObjectStatus status) {
    RoomObject::ChangeStatus(status);
    if (status == ObjectStatus::Active) {
        AnalyticsManager::MechanicsBegin(GameMechanics::room_washFloor);
        // The hint gets an empty target, as no bucket has been chosen yet.
        TipsController::ChangeMechanics(PanelController::ActivatePanel(PanelType::BucketPanel), Ref<Node>());
    }
}

void WashFloorController::SetBucket(Ref<game::Bucket> bucket) {
    Bucket = bucket;
    TipsController::ChangeStatus(TipsStatus::Paused);
    // Bottles are offered only after the bucket has landed and its panel has gone. The bucket is
    // captured by value because the callback runs long after this method returns.
    const auto offerBottles = [bucket] {
        PanelController::ReturnPanel([bucket] { Offer(PanelType::FloorBottlePanel, bucket->FloorBottlePlace); });
    };
    bucket->MoveToward(ObjectStatus::NextStage, BucketPlace->Position(), false, offerBottles, BucketPlace, true);
    Tween::Scale(bucket->GetNode(), 1, _flySpeed);
}

void WashFloorController::SetFloorBottle(Ref<FloorBottle> floorBottle) {
    TipsController::ChangeStatus(TipsStatus::Paused);
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);
    // The pouring animation waits until the bottle is over the bucket.
    Tween::Move(floorBottle->GetNode(), Bucket->FloorBottlePlace->Position(), _flySpeed).OnComplete([floorBottle] {
        floorBottle->Animation->Play();
    });
}

void WashFloorController::OfferMops() {
    SoundManager::PlaySound(SoundConstants::ChooseMopConst);
    Offer(PanelType::MopPanel, Bucket->GetNode());
}

// Lowers the mop into the bucket, darkens the rag and lifts it out, each wait matching the tween
// before it. With a _flySpeed of 1 and DipSeconds of 0.5, the mop is over the bucket at 1, down at
// 1.5, tinted at 2 and up again at 2.5, when BeginMopping runs.
Routine WashFloorController::WetRag(Ref<Mop> mop, Ref<Node> ragRect) {
    constexpr float DipSeconds = Constants::CommonActionTime;
    const Ref<Node> node = mop->GetNode();
    TipsController::ChangeStatus(TipsStatus::Paused);
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);
    PanelController::SetPanelObject(mop, true, false, false);
    node->SetParent(MopPlace);  // At once, or it would be destroyed with its panel.
    PanelController::ReturnPanel();

    Tween::Scale(node, 1, _flySpeed);
    Tween::Move(node, Bucket->MopTopPlace->Position(), _flySpeed);
    co_await Seconds(_flySpeed);
    // From here on the mop hangs from the bucket, until BeginMopping takes it off again.
    node->SetParent(Bucket->MopTopPlace);
    Tween::Move(node, Bucket->MopBotPlace->Position(), DipSeconds).SetEase(Ease::InOutQuad);
    co_await Seconds(DipSeconds);
    Tween::Tint(ragRect->GetComponent<Image>(), {WetRagColorValue, WetRagColorValue, WetRagColorValue, 1}, DipSeconds);
    co_await Seconds(DipSeconds);
    Tween::Move(node, Bucket->MopTopPlace->Position(), DipSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete({this, [this, mop] { BeginMopping(*mop); }});
}

void WashFloorController::BeginMopping(Mop& mop) {
    mop.GetComponent<DragEvents>()->SetDrag(true);
    // Activating the dust calls InitCleaning, so the camera has this floor before CurrentDirtyRect
    // is read for the hint below.
    FloorDust->ChangeStatus(ObjectStatus::Active);
    // Taken off the bucket, or the mop would go along when Complete moves the bucket away.
    mop.GetNode().SetParent(MopPlace);
    mop.ChangeStatus(ObjectStatus::Active);
    // From this line the drag, draw and trigger handlers of Mop go to Broom.
    mop.Wet = true;
    TipsController::ChangeStatus(TipsStatus::Active);
    TipsController::ChangeMechanics(Ref<RoomObject>(mop), CleaningCamera::Instance().CurrentDirtyRect);
    SoundManager::PlaySound(SoundConstants::WashFloorConst, true);
}

// The action runs only once the bucket has finished moving, so the caller's next phase can't start
// while it is still on its way out.
void WashFloorController::Complete(Action<> action) {
    AnalyticsManager::MechanicsComplete(GameMechanics::room_washFloor);
    Tween::MoveLocalY(Bucket->GetNode(), BucketHidePositionY, Constants::CommonActionTime)
        .SetEase(Ease::InQuad)
        .OnComplete(std::move(action));
}

}  // namespace game
