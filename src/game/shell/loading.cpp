/*
 * Shows how far a scene switch has come, in two separate ways. `LoadingScreen` fills its bar from
 * the time shown and from progress events, whichever is further. `Loading` loads a scene itself
 * behind a timed fill, and holds back the activation until the bar is full.
 */
#include "game/shell/loading.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/scene/scene_manager.h"
#include "engine/timing/time.h"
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
    m_ShownSince = Time::RealNow();
    // Must be cleared before `ShowProgress`, which would otherwise keep the width from the last
    // time the picture showed.
    m_Shown = 0;
    if (!IsInBootScene()) {
        ShowProgress(0);
    }
}

void LoadingScreen::Start() {
    SceneLoader::OnLoadProgressChange() += {this, &LoadingScreen::OnProgress};
}

void LoadingScreen::LateUpdate() {
    // The switch holds the picture for a least time, and the load reports its progress only after it.
    if (m_SecondLoadingScreen->IsActiveSelf()) {
        ShowProgress(TimeShare());
    }
}

void LoadingScreen::OnDestroy() {
    SceneLoader::OnLoadProgressChange() -= {this, &LoadingScreen::OnProgress};
}

void LoadingScreen::OnProgress(float progress) {
    if (!IsInBootScene() && !HasJustBooted()) {
        ShowProgress(progress);
    }
}

float LoadingScreen::TimeShare() const {
    const auto transition = SceneLoader::GetTransitionHandler();
    // With a least duration of 2.1 s the bar runs for 2 s and stands at 0.5 after 1 s. Without a
    // transition the run time is negative, and the bar counts as full.
    const float runTime = (transition ? transition->MinLoadDuration() : 0) - FullBarTime;
    const auto shownFor = static_cast<float>(Time::RealNow() - m_ShownSince);
    return runTime > 0 ? std::min(shownFor / runTime, 1.f) : 1;
}

void LoadingScreen::ShowProgress(float progress) {
    m_Shown = std::max(m_Shown, progress);
    m_Progress->SetSizeDelta({m_Shown * FullBar.x, FullBar.y});
}

void Loading::Start() {
    _width = Bar->SizeDelta().x;
    _height = Bar->SizeDelta().y;
    if (Navigation::HaveInstance() && Navigation::Instance().CurrentSceneInfo) {
        StartRoutine(Load(EnumName(Navigation::Instance().CurrentSceneInfo->Scene)));
    }
}

// Takes the name by value, because the routine goes on after the caller's argument is gone.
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
    // The timed fill may still be running; left alive, it would overwrite the full width set next.
    Tween::CancelAll(GetNode());
    SetBarWidth(_width);
    co_await Seconds(AllowScreenDelay);
    operation->AllowSceneActivation = true;
}

}  // namespace game
