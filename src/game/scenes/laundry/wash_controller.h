#pragma once

#include "game/core/objects/object_info.h"
#include "game/core/panel/panel_object.h"
#include "game/scenes/laundry/loundry_controller.h"

namespace game {

/// Yorla goes behind the curtain, and the child chooses a bowl or a machine to wash with.
class WashController : public DefaultController {
public:
    enum class WashDeviceType { Machine, Bowl };
    BOOST_DESCRIBE_NESTED_ENUM(WashDeviceType, Machine, Bowl)

    struct WashMachine {
        MachineColorType ColorType = MachineColorType::White;
        std::shared_ptr<Template> Prefab;

        BOOST_DESCRIBE_CLASS(WashMachine, (), (ColorType, Prefab), (), ())
    };

    void Init() override;
    /// Puts what the panel's item stands for into the room, in place of the last choice.
    void SetWashDevice(Ref<WashDevice> washDevice);
    void Confirm();

    Ref<ObjectInfo> Body;
    Ref<ObjectInfo> OpenedCurtain;
    Ref<ObjectInfo> MachinePlace;
    Ref<ObjectInfo> BowlPlace;
    Ref<ObjectInfo> Chair;    ///< The bowl stands on it.
    Ref<Node> ConfirmButton;  ///< Has an `Animator`.
    float MachineScale = 1;
    float BowlScale = 1;
    std::vector<WashMachine> WashMachines;
    Ref<Node> Legs;

private:
    std::shared_ptr<Template> TemplateFor(const WashDevice& item) const;

    Ref<WashDevice> _currentWashDevice;
    bool m_IsConfirmed = false;  ///< The panel still takes taps while it slides away.

    BOOST_DESCRIBE_CLASS(WashController, (DefaultController),
                         (Body, OpenedCurtain, MachinePlace, BowlPlace, Chair, ConfirmButton, MachineScale, BowlScale,
                          WashMachines, Legs, Confirm),
                         (), ())
};

/// A bowl or a machine: both the item in the panel and the thing in the room.
class WashDevice : public PanelObject {
public:
    /// The item has been tapped.
    void SetDevice();
    /// Does nothing for a bowl.
    void SetDoor(bool close);
    bool IsBowl() const { return DeviceType == WashController::WashDeviceType::Bowl; }

    WashController::WashDeviceType DeviceType = WashController::WashDeviceType::Machine;
    std::shared_ptr<Template> Prefab;  ///< What a bowl item puts into the room.
    Ref<Node> DoorOpened;
    Ref<Node> DoorClosed;
    Ref<ObjectInfo> Water;  ///< The level to which `WaterImage` rises.
    Ref<ObjectInfo> WaterImage;
    Ref<Node> ClothPlace;
    Ref<Collider> ClothCollider;
    Ref<Node> BoardPlace;
    Ref<Image> UpImage;            ///< Its front, which hides part of the cloth.
    Ref<Node> ClothTransferPoint;  ///< Above a bowl's rim.
    game::MachineColorType MachineColorType = game::MachineColorType::White;
    bool IsFilling = false;

    BOOST_DESCRIBE_CLASS(WashDevice, (PanelObject),
                         (DeviceType, Prefab, DoorOpened, DoorClosed, Water, WaterImage, ClothPlace, ClothCollider,
                          BoardPlace, UpImage, ClothTransferPoint, MachineColorType, IsFilling, SetDevice),
                         (), ())
};

}  // namespace game
