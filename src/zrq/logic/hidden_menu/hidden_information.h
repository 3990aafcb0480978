#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "zrq/basement/safe_event.h"

namespace engine {
class Collider;
}  // namespace engine

namespace zrq {

/// The way into the operator menu: six quick taps on this node, then the access code.
class HiddenInformation : public Component, public engine::IPointerClickHandler {
public:
    class HiddenWindow;
    class TestHelper;

    /// The access code, from the project settings.
    static const std::string& passValue();
    /// Replaces the active scene by an empty one that asks for the code.
    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);
    /// Whether the menu has been opened in this run.
    static bool isOpened();
    /// While the menu is built, each listener adds one line to the control area.
    static SafeEvent<Action<Node&>>& onCreateGUI();

    void ClearCountClicks() { clicksInRow = 0; }

    void Awake() override;
    void Update() override;
    void OnPointerClick(const engine::PointerEvent&) override { CountTap(); }

    bool active = true;

private:
    static void MarkOpened();
    void CountTap();

    int clicksInRow = 0;
    RoutineHandle m_Clearing;
    Ref<engine::Collider> m_Collider;  ///< Takes the taps on a node that has no graphic.

    BOOST_DESCRIBE_CLASS(HiddenInformation, (Component), (active), (), (clicksInRow))
};

}  // namespace zrq
