/*
 * Builds the code prompt in its constructor and compares what is typed with the expected code. The
 * "Enter" button and the end of an edit both lead to the same check, and "Cancel" leaves by way of
 * a scene or by closing the window.
 */
#include "zrq/core/hidden_menu/access_gate_window.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"

namespace zrq {

using namespace engine;

AccessGateWindow::AccessGateWindow(std::string code, Action<const std::string&> onSuccess, std::string sceneOnCancel,
                                   bool destroyOnSuccess)
    : CodeWindow("AccessGate", CreateSimpleCanvas()),
      targetValue(std::move(code)),
      returnToSceneOnCancel(std::move(sceneOnCancel)),
      destroyWindowOnSuccses(destroyOnSuccess) {
    OnSuccess += std::move(onSuccess);

    Node& panel = AddObject("Panel", *baseObject, {.Anchors{{0.2f, 0.25f}, {0.8f, 0.65f}}});
    panel.AddComponent<VerticalLayoutGroup>()->Spacing = 10;
    passwordInput = AddInputField(panel);
    passwordInput->Content = InputContent::Pin;
    passwordInput->OnEndEdit += {this, [this](const std::string& text) { CheckValidPassword(text); }};
    // The button carries no text, so it uses the overload that reads the field at that moment.
    AddButton(panel, "Enter", {this, [this] { CheckValidPassword(); }});
    AddButton(panel, "Cancel", {this, &AccessGateWindow::CancelGate});
}

void AccessGateWindow::CheckValidPassword() {
    CheckValidPassword(passwordInput->GetText());
}

void AccessGateWindow::CheckValidPassword(const std::string& text) {
    // With no listener even the right code does nothing, and the window stays open.
    if (OnSuccess && text == targetValue) {
        if (destroyWindowOnSuccses) {
            DestroyWindow();
        }
        OnSuccess(returnToSceneOnCancel);
    }
}

void AccessGateWindow::CancelGate() {
    if (returnToSceneOnCancel.empty()) {
        DestroyWindow();
    } else {
        SceneManager::Load(returnToSceneOnCancel);
    }
}

// Open puts the Keeper on baseObject, so it goes down with the parent, and its OnDestroy expires
// the window.
void AccessGateWindow::DestroyWindow() {
    // At once: a tap on "Enter" also ends the edit, and must not let in twice.
    DestroyImmediate(baseObject->Parent());
}

}  // namespace zrq
