/*
 * Zooms in on the loaded washing machine, swaps it for a close-up with two buttons, and reverses
 * all that once the wash timer runs out. Control passes along callbacks: the scale tween ends in
 * the close-up, its start button calls back into the controller, the timer ends the wash, and the
 * move back ends in opening the door. The machine and its close-up are shared by these steps, so
 * each relies on the one before. Tips are paused while the machine travels.
 */
#include "game/scenes/laundry/zoom_machine_controller.h"

#include "engine/animation/animation.h"
#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/scenes/laundry/give_stuff_controller.h"
#include "game/scenes/laundry/stage_kit.h"
#include "game/scenes/laundry/wash_controller.h"

namespace game {

// The starting scale has to be saved before the tween changes it, because `CompleteWashing`
// shrinks the machine back to it. Growth is relative: a machine at 0.5 ends at 3.2 * 0.5 = 1.6.
void ZoomMachineController::Init() {
    AnalyticsManager::MechanicsBegin(GameMechanics::wash_machineClean);
    TipsController::ChangeStatus(TipsStatus::Paused);
    _currentWashDevice = LoundryController::Instance()->CurrentWashDevice;
    WashDevice& machine = *_currentWashDevice;
    machine.SetDoor(true);
    machine.StartScale = machine.GetNode().LocalScale();
    machine.MoveToward(ObjectStatus::Disabled, ZoomPlace->Position());
    Tween::Scale(machine.GetNode(), WashDeviceScaleIncrease * machine.StartScale.x,
                 GlobalSettings::Current().ToyFlySpeed)
        .OnComplete({this, &ZoomMachineController::InitWashBase});
}

void ZoomMachineController::InitWashBase() {
    const auto prefab = Resources::Load<Template>(ZoomBasePath + EnumName(_currentWashDevice->MachineColorType));
    _currentBase = Instantiate(prefab, Parent)->GetComponent<WashBase>();
    // The close-up reports its start button through this reference, so it must be set before the
    // child can press anything.
    _currentBase->ZoomMachineController = this;
    _currentBase->LayoutRect->SetLocalScale(_currentBase->BaseScale);
    _currentBase->LayoutRect->SetAnchoredPosition({});
    // Hidden only now that the close-up stands in its place; `CompleteWashing` shows it again.
    _currentWashDevice->GetNode().SetActive(false);
    Shadow->GetComponent<Image>()->SetAlpha(Constants::ShadowFadeValue);
    TipsController::ChangeStatus(TipsStatus::Active);
}

void ZoomMachineController::StartWashing() {
    CandiesController::GiveSuccessCandy(true);
    Timer->GetNode().SetActive(true);
    Timer->TimerComplete = {this, &ZoomMachineController::CompleteWashing};
    SoundManager::PlaySound(SoundConstants::WashMachineActionConst);
}

// The machine is reactivated before the close-up is destroyed, and the shadow fades while the
// machine shrinks and moves, all within the same number of seconds. Tips stay paused until
// `OpenDoor`.
void ZoomMachineController::CompleteWashing() {
    AnalyticsManager::MechanicsComplete(GameMechanics::wash_machineClean);
    AnalyticsManager::MechanicsBegin(GameMechanics::wash_pinCloth);
    TipsController::ChangeStatus(TipsStatus::Paused);
    WashDevice& machine = *_currentWashDevice;
    machine.GetNode().SetActive(true);
    LoundryController::Get<GiveStuffController>()->CleanDirt();  // Washed before they show through its door again.
    Destroy(_currentBase->GetNode());
    Timer->TimerComplete = {};

    const float seconds = GlobalSettings::Current().ToyFlySpeed;
    Tween::Fade(Shadow, 0, seconds);
    Tween::Scale(machine.GetNode(), machine.StartScale.x, seconds);
    machine.MoveToward(ObjectStatus::Completed, {}, true, {this, &ZoomMachineController::OpenDoor});
}

void ZoomMachineController::OpenDoor() {
    _currentWashDevice->SetDoor(false);
    TipsController::ChangeStatus(TipsStatus::Active);
    LoundryController::Get<GiveStuffController>()->SetNextCloth();
    SoundManager::PlaySound(SoundConstants::HangClothConst);
}

// The start button is disabled at first, which forces the order: mode, then start. The tip points
// at whichever button is due.
void WashBase::Start() {
    const auto laundry = LoundryController::Instance();
    Cloth->SetSprite(laundry->DressOf(laundry->CurrentLoundryColor).MachineCloth);
    ReadyButton->SetInteractable(false);
    ModeSceneObject->SetActive(false);
    ReadySceneObject->SetActive(false);
    TipsController::ChangeMechanics(ModeButton->GetNode());
}

void WashBase::SetMode() {
    TipsController::ChangeMechanics(ReadyButton->GetNode());
    TipsController::ResetTips();
    ModeButton->SetInteractable(false);
    ModeSceneObject->SetActive(true);
    ReadyButton->SetInteractable(true);
}

// Disabling the button first means one wash, and so one candy and one timer, for each close-up.
void WashBase::StartWashing() {
    ShakeAnimation->Play();
    TipsController::ResetTips();
    ReadyButton->SetInteractable(false);
    ReadySceneObject->SetActive(true);
    SoundManager::PlaySound(SoundConstants::MachineCompletedConst);
    ZoomMachineController->StartWashing();
    WhirlAnimation->Play();
}

}  // namespace game
