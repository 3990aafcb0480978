#pragma once

#include "engine/timing/tween.h"
#include "game/core/popups/popup_manager.h"

namespace game {

/// Fades and zooms a popup in and out. Its controls are off meanwhile.
class PopupAnimation : public Component {
public:
    enum class TweenAnimationType { Fade, Zoom };
    BOOST_DESCRIBE_NESTED_ENUM(TweenAnimationType, Fade, Zoom)

    static constexpr float ShadowAlphaValue = 0.7f;

    /// Takes over from an animation that is still running. With nothing to animate, `after` runs at once.
    void Animate(bool appear, Action<> after);

    Ref<engine::CanvasGroup> CanvasGroup;
    Ref<Node> PopupRoot;
    Ref<Node> ScalePanelRect;
    std::vector<TweenAnimationType> AppearAnimations;
    std::vector<TweenAnimationType> DisappearAnimations;

private:
    Tween Begin(TweenAnimationType type, bool appear);
    void Finish(const Action<>& after);

    std::vector<Tween> m_Tweens;
    bool _finalActionInvoked = false;

    BOOST_DESCRIBE_CLASS(PopupAnimation, (Component),
                         (CanvasGroup, PopupRoot, ScalePanelRect, AppearAnimations, DisappearAnimations), (), ())
};

/// Base of every popup.
class PopupController : public Component {
public:
    /// Raised with true when any popup shows, and with false when one starts to close.
    static Event<bool>& PopupAppearEvent();
    /// Sends Yorla off the screen and stops the mini-game's clock, or undoes both.
    static void HoldGame(bool hold);

    void Awake() override;
    virtual void Show();
    /// Only the first call counts; an override begins by returning if `IsClosing`.
    virtual void Close(Action<> after = {});
    bool IsClosing() const { return m_IsClosing; }
    /// The last step of closing: it reports to the manager and destroys the popup.
    void ClosePopup();

    TPopupType PopupType = TPopupType::Settings;
    Ref<Button> CloseButton;
    Ref<Button> ShadowButton;
    Ref<game::PopupAnimation> PopupAnimation;
    Event<> OnAnimationCompleteAction;
    Ref<Node> PanelRect;

private:
    bool m_IsClosing = false;

    BOOST_DESCRIBE_CLASS(PopupController, (Component),
                         (PopupType, CloseButton, ShadowButton, PopupAnimation, PanelRect), (), (m_IsClosing))
};

}  // namespace game
