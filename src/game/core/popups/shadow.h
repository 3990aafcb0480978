#pragma once

#include "engine/input/pointer.h"
#include "game/core/popups/popup_manager.h"

namespace game {

/// The shade behind a popup. Touching it closes the newest popup.
class Shadow : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override { PopupManager::Instance().CloseCurrentPopup(); }

    Ref<engine::Image> Image;

    BOOST_DESCRIBE_CLASS(Shadow, (Component), (Image), (), ())
};

}  // namespace game
