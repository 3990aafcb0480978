/*
 * Keeps the panel in step with PauseManager: Escape and the application's pause change the state
 * there, and the resulting event shows or hides the panel. Each showing or hiding also renews the
 * sleep setting for the current scene.
 */
#include "zrq/core/service_ui/pause_controls.h"

#include "zrq/basement/ads_interop.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace zrq {

void PausePanel::Start() {
    DialoguePanel::Start();
    sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // The event reports only changes, so a pause that began earlier must be read here.
    ShowPannel(PauseManager::IsPaused(), false);
    PauseManager::OnPause() += {this, &PausePanel::OnPause};
    if (show_on_esc) {
        KeyListener::AddKey(KeyCode::Escape, {this, &PausePanel::OnKey});
    }
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::OnPause() -= {this, &PausePanel::OnPause};
    // Comes after unsubscribing, so that ending the pause does not call back into the panel being
    // disabled.
    PauseManager::SetPause(false);
    KeyListener::OnKeyPressed() -= {this, &PausePanel::OnKey};
}

void PausePanel::OnApplicationPause(bool paused) {
    if (paused && !ignore_application_pause) {
        PauseManager::SetPause(true);
    }
}

void PausePanel::ShowPannel(bool show, bool use_tween) {
    DialoguePanel::ShowPannel(show, use_tween);
    if (sleeplessScene) {
        SleeplessSceneBaseOffer::SetSleepTimeout(!show &&
                                                 sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName()));
    }
}

void PausePanel::OnPause(bool paused) {
    // During a fullscreen ad the pause changes but the panel stays as it is.
    if (!AdsInterop::isFullscreenAdVisible()) {
        ShowPannel(paused, true);
    }
}

void PausePanel::OnKey(KeyCode key) {
    if (key == KeyCode::Escape) {
        PauseManager::TogglePause();
    }
}

}  // namespace zrq
