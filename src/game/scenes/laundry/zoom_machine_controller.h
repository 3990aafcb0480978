#pragma once

#include "game/core/progress.h"
#include "game/scenes/laundry/loundry_controller.h"

namespace game {

class WashBase;

/// Brings the loaded machine close, runs it, and puts it back. `GiveStuffController` starts it; it is not in the queue.
class ZoomMachineController : public DefaultController {
public:
    static constexpr float WashDeviceScaleIncrease = 3.2f;

    void Init() override;
    /// Swaps the grown machine for its close-up.
    void InitWashBase();
    void StartWashing();
    void CompleteWashing();

    std::string ZoomBasePath;  ///< Of the close-ups, which are named after the machines' colours.
    Ref<Node> Parent;          ///< Of the close-up.
    Ref<Node> ZoomPlace;
    Ref<game::Timer> Timer;
    Ref<Node> Shadow;

private:
    void OpenDoor();

    Ref<Node> _machine;
    Ref<WashDevice> _currentWashDevice;
    Ref<WashBase> _currentBase;

    BOOST_DESCRIBE_CLASS(ZoomMachineController, (DefaultController), (ZoomBasePath, Parent, ZoomPlace, Timer, Shadow),
                         (), (_machine, _currentBase))
};

/// The machine's close-up. The child presses the mode button, then the start button.
class WashBase : public Component {
public:
    void Start() override;
    void SetMode();
    void StartWashing();

    Ref<game::ZoomMachineController> ZoomMachineController;
    Ref<Node> LayoutRect;
    Ref<Button> ModeButton;
    Ref<Button> ReadyButton;
    Ref<Node> ModeSceneObject;  ///< The buttons' lights.
    Ref<Node> ReadySceneObject;
    float BaseScale = 1;
    Ref<Image> Cloth;  ///< Seen through the door.
    Ref<Animation> ShakeAnimation;
    Ref<Animation> WhirlAnimation;

private:
    float _angle = 0;
    int _atr = 0;

    BOOST_DESCRIBE_CLASS(WashBase, (Component),
                         (LayoutRect, ModeButton, ReadyButton, ModeSceneObject, ReadySceneObject, BaseScale, Cloth,
                          ShakeAnimation, WhirlAnimation, SetMode, StartWashing),
                         (), (_angle, _atr))
};

}  // namespace game
