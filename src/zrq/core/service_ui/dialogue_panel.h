#pragma once

#include "zrq/core/ordered_views.h"
#include "zrq/core/widgets/click_handlers.h"

namespace zrq {

/// A panel that grows open over the scene and shrinks shut again, in real time. A click behind it closes it.
class DialoguePanel : public Component, public IOrderedView {
public:
    /// Raised whenever the panel's nodes are switched on or off.
    engine::Event<bool> OnVisibleChanged;

    virtual void ShowPannel(bool show, bool use_tween);
    void TogglePannel() { ShowPannel(!pannelVisible, true); }
    void OpenSettingsPannel() { TogglePannel(); }
    /// Registers the panel and switches its nodes on, and no more.
    void ActivateView();
    bool isVisible() const { return pannelVisible; }

    void OnVisibilityChanged(bool visible) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnBlockerClick() { ShowPannel(false, true); }
    virtual void TweenAnimation(bool show, Action<> complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool active);

    Ref<Node> pannel;
    Ref<Node> blocker;
    float anim_duration = 0.2f;
    bool contains_external_links = false;  ///< If so, it is an ordered view while it shows.
    bool disable_on_overlap_view = true;   ///< A view that covers it closes it, rather than hiding it for a while.
    int order_of_view = 0;

private:
    void DeactivateView();
    void OnBlockerPointerClick(const engine::PointerEvent& event);

    bool pannelVisible = false;
    Ref<PointerClickHandler> blocker_handler;
    double timeAllowBlocker = 0;
    RoutineHandle showRoutine;

    BOOST_DESCRIBE_CLASS(DialoguePanel, (Component), (TogglePannel, OpenSettingsPannel, ActivateView),
                         (pannel, blocker, anim_duration, contains_external_links, disable_on_overlap_view,
                          order_of_view),
                         ())
};

class SettingsPanel : public DialoguePanel {
public:
    engine::Event<bool>& OnSettingsShown() { return OnVisibleChanged; }

    BOOST_DESCRIBE_CLASS(SettingsPanel, (DialoguePanel), (), (), ())
};

}  // namespace zrq
