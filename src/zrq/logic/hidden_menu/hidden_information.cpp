/*
 * Counts taps on a node and, after enough of them, swaps the active scene for an empty one that
 * asks for the access code. Taps arrive from `OnPointerClick` or from the collider test in
 * `Update`, and both end in `CountTap`. The gate window is handed `ShowWindow` and the old scene's
 * name, which the menu needs to find its way back. The opened mark and the listeners live in one
 * run-wide `State`, so the static methods work without an instance.
 */
#include "zrq/logic/hidden_menu/hidden_information.h"

#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_manager.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/utils.h"
#include "zrq/core/settings.h"
#include "zrq/logic/hidden_menu/hidden_window.h"

namespace zrq {

using namespace engine;

namespace {

constexpr float SecondsToTapIn = 8;

struct State {
    bool isOpened = false;
    SafeEvent<Action<Node&>> onCreateGUI;
};

}  // namespace

const std::string& HiddenInformation::passValue() {
    return ZRQSettings::settings().hidden_menu_code;
}

void HiddenInformation::ShowAccessWindow() {
    const Scene before = SceneManager::Active();
    SceneManager::SetActive(SceneManager::CreateEmpty("HiddenMenu"));
    SceneManager::UnloadAsync(before);

    // The new scene starts empty, so it needs its own camera and audio listener.
    const auto camera = Node::Create("Camera");
    camera->AddComponent<AudioListener>();
    camera->AddComponent<Camera>()->SetBackground({140 / 255.f, 57 / 255.f, 57 / 255.f});
    CodeWindow::Open<AccessGateWindow>(passValue(), &ShowWindow, before.Name, true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    CodeWindow::Open<HiddenWindow>(backToSceneName);
}

bool HiddenInformation::isOpened() {
    return RunState<State>().isOpened;
}

void HiddenInformation::MarkOpened() {
    RunState<State>().isOpened = true;
}

SafeEvent<Action<Node&>>& HiddenInformation::onCreateGUI() {
    return RunState<State>().onCreateGUI;
}

void HiddenInformation::Awake() {
    m_Collider = GetComponent<Collider>();
}

void HiddenInformation::Update() {
    // Without an enabled collider there is no camera either, and the loop counts nothing.
    const auto camera = m_Collider && m_Collider->IsEnabled() ? Camera::Main() : nullptr;
    for (const Touch& touch : Input::Touches()) {
        if (camera && touch.Began && m_Collider->Contains(camera->ScreenToWorldPoint(touch.Position))) {
            CountTap();
        }
    }
}

void HiddenInformation::CountTap() {
    if (!active) {
        return;
    }
    // The first tap alone starts the clock; later taps do not extend it, so the whole series must
    // fit into `SecondsToTapIn`.
    if (clicksInRow++ == 0) {
        m_Clearing =
            DelayedCallHandler::DelayedCallScaled({this, &HiddenInformation::ClearCountClicks}, SecondsToTapIn);
    }
    // The count already includes this tap: the sixth makes 6 > 5 and opens the gate, in the editor
    // the fourth.
    if (clicksInRow > (Utils::isEditor() ? 3 : 5)) {
        // A timer left running would wipe the count of a later series halfway through.
        m_Clearing.Stop();
        ClearCountClicks();
        ShowAccessWindow();
    }
}

}  // namespace zrq
