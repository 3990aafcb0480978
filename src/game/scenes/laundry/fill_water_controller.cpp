/*
 * Takes a dragged bucket to the chosen wash device and fills it. A bucket's touch goes to
 * `CheckCollision`, which accepts one bucket per step, sends it to pour and starts `Fill`. The
 * bucket's clip then drives it on to `Complete`, which calls `NextStep` to end the stage or ask
 * for powder. `_fullReady` and `m_HasAccepted` decide what is taken next.
 */
#include "game/scenes/laundry/fill_water_controller.h"

#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "game/scenes/laundry/stage_kit.h"
#include "game/scenes/laundry/wash_controller.h"

namespace game {

void WaterBucket::OnTriggerEnter(Collider& other) {
    if (Status == ObjectStatus::Dragged) {
        LoundryController::Get<FillWaterController>()->CheckCollision(other, this);
    }
}

void WaterBucket::PourAt(const Node& target) {
    _dragEvents->SetDrag(false);
    MoveToward(ObjectStatus::Disabled, target.Position(), false, {this, &WaterBucket::Animate});
}

void WaterBucket::Animate() {
    Animation->Play();
}

void WaterBucket::Pour() {
    CandiesController::GiveSuccessCandy(PlaySucessSound);
    TipsController::ChangeStatus(TipsStatus::Paused);
    ParticleSystem->GetNode().SetActive(true);
    ParticleSystem->Play();
    if (Water) {
        Tween::DelayedCall(GetNode(), WaterDisappearDelay, {this, &WaterBucket::DrainWater});
    }
    PanelController::SetObjectsStatus(ObjectStatus::Active);
}

// Runs only when `Water` is set, as `Pour` checks. The water fades, shrinks to 0.4 and sinks by
// 0.2, so from a height of 1 it ends at 0.8.
void WaterBucket::DrainWater() {
    const auto water = Water->Rect;
    constexpr float Time = Constants::CommonActionTime;
    Tween::Fade(water, 0, Time).SetEase(Ease::InOutQuad);
    Tween::Scale(water, WaterScaleDecreaseValue, Time).SetEase(Ease::InOutQuad);
    Tween::MoveY(water, water->Position().y - WaterLoweringYValue, Time).SetEase(Ease::InOutQuad);
}

void WaterBucket::StopWater() {
    ParticleSystem->Stop();
}

void WaterBucket::Complete() {
    TipsController::ChangeStatus(TipsStatus::Active);
    // The panel goes back first, because `NextStep` may offer the powder panel.
    PanelController::ReturnPanel();
    MoveToward(ObjectStatus::Completed, {}, true);
    LoundryController::Get<FillWaterController>()->NextStep();
}

void FillWaterController::Init() {
    OfferTools(PanelType::WaterPanel, LoundryController::Instance()->CurrentWashDevice->ClothPlace);
    MachineRect->SetAsLastSibling();
    BowlRect->SetAsLastSibling();
}

void FillWaterController::CheckCollision(Collider& other, Ref<WaterBucket> waterBucket) {
    const auto device = LoundryController::Instance()->CurrentWashDevice;
    // Before the water is in, `_fullReady` is false and only a bucket without powder matches;
    // afterwards only powder does. `m_HasAccepted` keeps a second bucket out until `NextStep`
    // clears it.
    const bool isAwaited = !m_HasAccepted && waterBucket->Powder == _fullReady;
    if (!isAwaited || (device->IsBowl() ? BowlCollider : MachineCollider) != &other) {
        return;
    }
    m_HasAccepted = true;
    if (waterBucket->Powder) {
        AnalyticsManager::MechanicsComplete(GameMechanics::wash_addPowder);
    }
    waterBucket->PourAt(device->IsBowl() ? *BowlRect : *MachineRect);
    StartRoutine(Fill(device));
}

Routine FillWaterController::Fill(Ref<WashDevice> device) {
    constexpr float Time = Constants::CommonActionTime;
    co_await Seconds(Time);
    // Powder starts this routine too, but finds `IsFilling` already set by the water and leaves,
    // so the water doesn't rise twice.
    if (!device->WaterImage || std::exchange(device->IsFilling, true)) {
        co_return;
    }
    co_await Seconds(FillWaterChangeDelay);
    const auto water = device->WaterImage->Rect;
    Tween::Fade(water, 1, Time);
    Tween::Scale(water, 1, Time);
    Tween::Move(water, device->Water->Rect->Position(), Time);
}

void FillWaterController::NextStep() {
    // A bowl needs one pass; a machine comes here twice, first to ask for powder and then to
    // finish.
    if (LoundryController::Instance()->CurrentWashDevice->IsBowl()) {
        AnalyticsManager::MechanicsComplete(GameMechanics::wash_fillWaterBowl);
        CompleteController();
    } else if (_fullReady) {
        CompleteController();
    } else {
        AnalyticsManager::MechanicsComplete(GameMechanics::wash_fillWaterMachine);
        OfferTools(PanelType::PowderPanel, MachineRect);
        _fullReady = true;
        m_HasAccepted = false;
    }
}

}  // namespace game
