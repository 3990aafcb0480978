/*
 * Lets clicks drive the framework's pause. The controls here keep no pause state of their own:
 * they change PauseManager, and PausePanel follows its event, so a pause set by one control is
 * seen by the others.
 */
#pragma once

#include "zrq/core/key_listener.h"
#include "zrq/core/service_ui/dialogue_panel.h"
#include "zrq/core/service_ui/pause_manager.h"

namespace zrq {

class SleeplessSceneBaseOffer;

/// A dialogue panel that shows while the framework is paused.
class PausePanel : public DialoguePanel {
public:
    void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }
    void ShowPannel(bool show, bool use_tween) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    // Ends the pause rather than just closing the panel, which would leave time standing still.
    // The panel then closes through OnPause.
    void OnBlockerClick() override { PauseManager::SetPause(false); }
    void OnPause(bool paused);
    void OnKey(KeyCode key);

    bool show_on_esc = true;
    // If false, the application's pause is set as the game's own, so it remains after the return
    // until someone lifts it.
    bool ignore_application_pause = true;
    // May be null, and ShowPannel then leaves the sleep setting alone.
    std::shared_ptr<SleeplessSceneBaseOffer> sleeplessScene;

    BOOST_DESCRIBE_CLASS(PausePanel, (DialoguePanel), (IgnoreApplicationPause), (),
                         (show_on_esc, ignore_application_pause))
};

class PauseButton : public ButtonClickHandler {
    void OnButtonClick() override { PauseManager::SetPause(pause); }

    bool pause = false;

    BOOST_DESCRIBE_CLASS(PauseButton, (ButtonClickHandler), (), (), (pause))
};

class PauseToggleButton : public ButtonClickHandler {
    void OnButtonClick() override { PauseManager::TogglePause(); }

    BOOST_DESCRIBE_CLASS(PauseToggleButton, (ButtonClickHandler), (), (), ())
};

}  // namespace zrq
