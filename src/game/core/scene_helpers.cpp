/*
 * Small helpers for a scene: delayed calls, the setup of nodes, screen and canvas, and two debug
 * buttons. Apart from the two routines, each works from one engine callback and doesn't rely on
 * the others.
 */
#include "game/core/scene_helpers.h"

#include "engine/graphics/camera.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/timing/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/game_context.h"

namespace game {

// `action` is taken by value, so that the routine owns it while it waits.
Routine CoroutineUtils::Invoke(Action<> action, float delay) {
    co_await Seconds(delay);
    action();
}

Routine CoroutineUtils::WaitForNextFrame(Action<> action) {
    co_await EndOfFrame();
    // This wait comes on top of the frame's end, so the action runs about six frames later at 60 a
    // second.
    co_await Seconds(CoroutineSafeDelay);
    action();
}

void KeepAcrossScenes::Awake() {
    KeepAcrossLoads(Target ? *Target : GetNode());
}

void StepByStepInitializer::Awake() {
    // The order of the list is the order of waking: a node that needs another must come after it.
    for (const auto& node : m_List) {
        node->SetActive(true);
    }
}

void ScreenSleepTimeout::Awake() {
    Screen::SetSleepTimeout(Screen::NeverSleep);
}

void AspectObject::Start() {
    const Vec2 screen = Screen::Size();
    // `screen.y / 9 * 16` is the width of a 16:9 screen of this height. At 2400 by 1080 that is
    // 1920, so x is scaled by 1.25.
    GetNode().SetLocalScale(GetNode().LocalScale() * Vec2(screen.x / (screen.y / 9 * 16), 1));
}

void CameraAttacher::OnEnable() {
    if (const auto& cameras = Camera::All(); !cameras.empty()) {
        GetComponent<Canvas>()->SetWorldCamera(cameras.front());
        Log::Info(GetName() + " is set to camera " + cameras.front()->GetName());
    }
}

void GameDebug::Start() {
    Button->OnClick += {this, [this] { DefaultController->CompleteGame(); }};
}

void GameSpeedDebug::Awake() {
    Button->OnClick += {this, [this] { Time::SetScale(TimeScale); }};
}

}  // namespace game
