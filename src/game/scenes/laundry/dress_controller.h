#pragma once

#include "game/core/objects/object_info.h"
#include "game/core/panel/panel_object.h"
#include "game/scenes/laundry/loundry_controller.h"

namespace game {

/// The child tries dresses on Yorla, and so chooses which set of clothes is washed.
class DressController : public DefaultController {
public:
    void Init() override;
    void ChangeColor(DressColor color);
    void Confirm();

    Ref<ObjectInfo> YorlaDressed;
    Ref<Node> ConfirmButton;  ///< Has an `Animator`.

    BOOST_DESCRIBE_CLASS(DressController, (DefaultController), (YorlaDressed, ConfirmButton, Confirm), (), ())
};

/// A dress in the panel.
class LoundryColor : public PanelObject {
public:
    void SetColor();

    DressColor Color = DressColor::Daisy;

    BOOST_DESCRIBE_CLASS(LoundryColor, (PanelObject), (Color, SetColor), (), ())
};

}  // namespace game
