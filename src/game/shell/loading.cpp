#include "game/shell/loading.h"

#include "engine/assets/enum_names.h"
#include "engine/timing/tween.h"
#include "game/core/scene_info.h"
#include "game/core/scene_loader.h"
#include "game/shell/navigation.h"

namespace game {
namespace {

bool IsInBootScene() {
    return SceneLoader::GetCurrentScene() == Scenes::InitScene;
}

bool HasJustBooted() {
    return SceneLoader::GetPreviousSceneName() == SceneLoader::zero_scene;
}

}  // namespace

void LoadingScreen::OnEnable() {
    m_FirstLoadingScreen->SetActive(IsInBootScene());
    m_SecondLoadingScreen->SetActive(!IsInBootScene());
    if (!IsInBootScene()) {
        SetBar(0);  // The last load reported its end after the scene had changed.
    }
}

void LoadingScreen::Start() {
    SceneLoader::OnLoadProgressChange() += {this, &LoadingScreen::OnProgress};
    SceneManager::ActiveSceneChanged() += {this, &LoadingScreen::OnActiveSceneChanged};
}

void LoadingScreen::OnDestroy() {
    SceneLoader::OnLoadProgressChange() -= {this, &LoadingScreen::OnProgress};
    SceneManager::ActiveSceneChanged() -= {this, &LoadingScreen::OnActiveSceneChanged};
}

void LoadingScreen::OnProgress(float progress) {
    if (!IsInBootScene() && !HasJustBooted()) {
        SetBar(progress);
    }
}

void LoadingScreen::OnActiveSceneChanged(const Scene&, const Scene&) {
    if (!HasJustBooted()) {
        SetBar(0);
    }
}

void LoadingScreen::SetBar(float progress) {
    m_Progress->SetSizeDelta({progress * FullBar.x, FullBar.y});
}

void Loading::Start() {
    _width = Bar->SizeDelta().x;
    _height = Bar->SizeDelta().y;
    if (Navigation::HaveInstance() && Navigation::Instance().CurrentSceneInfo) {
        StartRoutine(Load(EnumName(Navigation::Instance().CurrentSceneInfo->Scene)));
    }
}

Routine Loading::Load(std::string sceneName) {
    const auto operation = SceneManager::LoadAsync(sceneName);
    if (!operation) {
        co_return;
    }
    operation->AllowSceneActivation = false;
    Tween::Value(GetNode(), 0, _width, LoaderSpeed, {this, &Loading::SetBarWidth});
    while (operation->Progress < ProgressWaitGate) {
        co_await Seconds(ProgressWaitTime);
    }
    Tween::CancelAll(GetNode());
    SetBarWidth(_width);
    co_await Seconds(AllowScreenDelay);
    operation->AllowSceneActivation = true;
}

}  // namespace game
