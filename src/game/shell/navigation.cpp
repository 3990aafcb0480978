/*
 * Moves between scenes and does the housekeeping around it. Buttons ask `SceneLoader` for a
 * switch, while a lasting `Navigation` hears of scene loads and then frees unused assets.
 * `ShellLoader` brings that object in by loading its scene beside the current one.
 */
#include "game/shell/navigation.h"

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "game/core/game_context.h"
#include "game/core/popups/popup_manager.h"
#include "game/core/scene_loader.h"

namespace game {

void Navigation::LoadPreviusScene() {
    SceneLoader::SwitchToScene(SceneLoader::GetPreviousSceneName());
}

void Navigation::OnEnable() {
    SceneManager::SceneLoaded() += {this, &Navigation::CleanMemory};
}

void Navigation::OnDisable() {
    SceneManager::SceneLoaded() -= {this, &Navigation::CleanMemory};
}

void Navigation::Update() {
    // It outlives the scenes, so it also runs in those that have no context.
    if (Input::WasPressed(KeyCode::Escape) && GameContext::HaveInstance() && GameContext::Instance().InGame) {
        PopupManager::Instance().AddPopupToQueue(TPopupType::Pause, true);
    }
}

void Navigation::CleanMemory(const Scene&, LoadMode) {
    StartRoutine(UloadAssets());
}

Routine Navigation::UloadAssets() {
    // Puts the unloading off to the end of the frame, outside the `SceneLoaded` handler.
    co_await EndOfFrame();
    Resources::UnloadUnused();
}

void ShellLoader::Awake() {
    // A later scene with a `ShellLoader` finds the lasting `Navigation` and loads nothing.
    if (!Navigation::HaveInstance()) {
        Log::Info("shellloa");
        SceneManager::LoadAsync(_shellSceneName, LoadMode::Additive);
    }
}

void NavigationButton::Awake() {
    Button = GetComponent<engine::Button>();
    if (Button) {
        // `LoadScene` is virtual, so a subclass's override runs through this listener too.
        Button->OnClick += {this, &NavigationButton::LoadScene};
    }
}

void NavigationButton::LoadScene() {
    if (LoadPreviousScene) {
        Navigation::LoadPreviusScene();
    } else {
        SceneLoader::SwitchToScene(SceneToLoad);
    }
}

}  // namespace game
