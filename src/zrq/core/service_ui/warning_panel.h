#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "zrq/basement/agent_object.h"
#include "zrq/core/ordered_views.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace zrq {

/// The framework's modal message box. It works in real time and outlives scene loads. The agent is the current box:
/// the last that was opened or uncovered. Without the template "WarningPanel" a box is bare: its setters do nothing.
///
///     WarningPanel::Show("Start again?", false, true).OnAccept(restart, true).OnCancel({}, true);
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public engine::IPointerClickHandler {
public:
    /// Opens a new box, above the screen fade or under it. Only one under it can be an ordered view.
    static WarningPanel& Show(bool layer_above_fade, bool isOrderedView);
    static WarningPanel& Show(const std::string& message, bool layer_above_fade, bool isOrderedView);
    static WarningPanel& ShowNoConnection(bool layer_above_fade, bool isOrderedView);
    static WarningPanel& ShowUpdateApplication();
    /// Leaves the current box as it is, if there is one.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
    /// A busy box that a click on its background closes.
    static WarningPanel& ShowPleaseWait(bool layer_above_fade, bool externalLink);
    /// Closes the current box.
    static void Hide();
    static bool IsShown() { return static_cast<bool>(agent()); }

    WarningPanel& SetMessage(const std::string& message);
    WarningPanel& SetTitle(const std::string& title);
    /// An empty label hides the toggle.
    WarningPanel& SetToggle(const std::string& toggle_message, Action<bool> on_toggle, bool def_value);
    std::optional<bool> TryGetToggleValue() const;
    WarningPanel& OnAccept(Action<> on_accept, bool close_on_accept);
    WarningPanel& OnCancel(Action<> on_cancel, bool cloase_on_cancel);
    WarningPanel& OnFadeClick(Action<> on_fade_click, bool close_on_click);
    /// A click on the picture counts as one on the accept button.
    WarningPanel& SetImage(std::shared_ptr<engine::Sprite> sprite, bool isBlinking);
    WarningPanel& SetEndlessProgress(bool with_rotation);
    /// From 0 to 1.
    WarningPanel& SetProgress(float percent);
    WarningPanel& HideProgressIndicator();

    void HideMessage();
    /// After that much real time.
    WarningPanel& HideMessage(float delay);
    /// False from the moment it begins to close.
    bool IsOpen() const { return !disposed; }

    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void Update() override;
    void OnDestroy() override { m_Blinking.Stop(); }

private:
    Action<> CloseAction();
    WarningPanel& ShowText(const Ref<engine::Text>& element, const std::string& text);
    WarningPanel& ShowButton(const Ref<engine::Button>& button, Action<> on_click, bool closes);
    void OnImageClick(const engine::PointerEvent& event);
    void Blink();
    void StopEndlessProgress();
    void Trigger(const std::string& name) const;
    void Remove();
    static Routine EndlessIndicatorAction(Ref<engine::Image> fillImage);

    Ref<engine::Animator> animator;
    Ref<Node> panel;
    Ref<engine::Text> tigle_text;
    Ref<engine::Text> warning_text;
    Ref<engine::Toggle> toggle;
    Ref<engine::Text> toggle_text;
    Ref<engine::Image> image;
    Ref<engine::Image> process_indicator;
    Ref<engine::Button> accept_button;
    Ref<engine::Button> cancel_button;

    engine::Event<> click_on_fade;
    bool is_empty_prefab = false;
    bool endless_process_enabled = false;
    float close_delay = -20;  ///< Seconds until it closes by itself; at -10 or below it never does.
    bool disposed = false;
    RoutineHandle m_Blinking;

    BOOST_DESCRIBE_CLASS(WarningPanel, (Component), (), (),
                         (animator, panel, tigle_text, warning_text, toggle, toggle_text, image, process_indicator,
                          accept_button, cancel_button, disposed))
};

}  // namespace zrq
