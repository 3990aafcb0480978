/*
 * Lets the child try devices until one is confirmed. A tap on a panel item reaches `SetDevice`,
 * which has the stage build a copy in the room and drop the previous one. `Confirm` then locks the
 * choice, and the stage completes once the panel has gone.
 */
#include "game/scenes/laundry/wash_controller.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/image.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/scenes/laundry/stage_kit.h"

namespace game {

void WashController::Init() {
    Body->GetNode().SetActive(true);
    OpenedCurtain->GetNode().SetActive(false);
    Legs->SetActive(true);
    PanelController::ActivatePanel(PanelType::WashDevicePanel);
    AnalyticsManager::MechanicsBegin(GameMechanics::wash_chooseWashDevice);
}

std::shared_ptr<Template> WashController::TemplateFor(const WashDevice& item) const {
    // A bowl item carries its own template, while a machine's is looked up by colour and is null
    // if `WashMachines` lacks that colour.
    if (item.IsBowl()) {
        return item.Prefab;
    }
    const auto machine = std::ranges::find(WashMachines, item.MachineColorType, &WashMachine::ColorType);
    return machine == WashMachines.end() ? nullptr : machine->Prefab;
}

void WashController::SetWashDevice(Ref<WashDevice> washDevice) {
    if (m_IsConfirmed) {
        return;
    }
    // From here on `washDevice` is the panel's item and `device` its copy in the room.
    const auto node = Instantiate(TemplateFor(*washDevice), (washDevice->IsBowl() ? BowlPlace : MachinePlace)->Rect);
    const auto device = node->GetComponent<WashDevice>();
    node->SetAnchoredPosition({});
    node->SetLocalScale(device->IsBowl() ? BowlScale : MachineScale);
    // The copy has the same class as the item, so being disabled keeps its own `SetDevice` from
    // choosing again.
    device->ChangeStatus(ObjectStatus::Disabled);
    if (device->UpImage) {
        device->UpImage->SetTakesTouches(false);
    }
    device->SetDoor(false);

    // This must come before `_currentWashDevice` is overwritten, or the old device would stay in
    // the room.
    if (_currentWashDevice) {
        Destroy(_currentWashDevice->GetNode());
    }
    _currentWashDevice = LoundryController::Instance()->CurrentWashDevice = device;
    Chair->GetNode().SetActive(washDevice->IsBowl());
    ConfirmButton->SetActive(true);
    ConfirmButton->GetComponent<Animator>()->SetBool("isChecked", true);
}

void WashController::Confirm() {
    m_IsConfirmed = true;
    CandiesController::GiveSuccessCandy(true);
    SoundManager::PlaySound(SoundConstants::WashDeviceChosenConst);
    AnalyticsManager::MechanicsComplete(GameMechanics::wash_chooseWashDevice);
    TipsController::ResetTips();
    PanelController::ReturnPanel({this, &WashController::CompleteController});
    ConfirmButton->SetActive(false);
}

void WashDevice::SetDevice() {
    if (Status == ObjectStatus::Active) {
        Pannel->MoveScrollTo(this);
        LoundryController::Get<WashController>()->SetWashDevice(this);
    }
}

void WashDevice::SetDoor(bool close) {
    // Both nodes are needed, as exactly one of them is shown at a time.
    if (DoorOpened && DoorClosed) {
        DoorOpened->SetActive(!close);
        DoorClosed->SetActive(close);
    }
}

}  // namespace game
