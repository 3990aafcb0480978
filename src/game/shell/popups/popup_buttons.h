#pragma once

#include "game/core/popups/popup_manager.h"

namespace game {

/// Makes the button on its node open a popup. After a press it ignores others for a second.
class OpenPopupButton : public Component {
public:
    void Awake() override;
    virtual void OpenPopup();

    TPopupType PopupType = TPopupType::Settings;

private:
    Routine BlockPresses();

    bool _askParentControl = false;
    bool _pauseToolTip = false;
    bool _block = false;

    BOOST_DESCRIBE_CLASS(OpenPopupButton, (Component), (PopupType), (), (_askParentControl, _pauseToolTip))
};

/// Makes the button on its node open the pause popup.
class PauseButton : public Component {
public:
    void Start() override;
    virtual void ButtonListener();

protected:
    Ref<engine::Button> Button;

    BOOST_DESCRIBE_CLASS(PauseButton, (Component), (), (), ())
};

/// Plays the scene again.
class RestartButton : public Component {
public:
    void Start() override;
    void Restart();

    Ref<engine::Button> Button;

    BOOST_DESCRIBE_CLASS(RestartButton, (Component), (Button), (), ())
};

}  // namespace game
