#pragma once

#include "zrq/basement/agent_object.h"
#include "zrq/basement/interface_ref.h"
#include "zrq/basement/listener_list.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace zrq {

/// Follows the screen fade. It must also be an `engine::Object`, and is dropped when that is gone.
class IFadeCallbackReceiver {
public:
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
    /// The fade keeps only the first of receivers that are equal.
    virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }

protected:
    ~IFadeCallbackReceiver() = default;
};

/// The overlay that darkens the screen between scenes, in real time. Its children are the loading UI. Without the
/// template "FadeScreen" every fade ends at once.
class ServiceFade : public AgentObject<ServiceFade> {
public:
    using Receiver = InterfaceRef<IFadeCallbackReceiver>;

    /// A fade that is still running is cut short and calls back first. A clear colour means the template's own.
    static RoutineHandle FadeScreen(float target_alpha, float duration, Action<> callback = {},
                                    Color background_color = Color::Clear());
    static void SceneTransition(bool open, Action<> callback, float fade_time);
    /// Does nothing.
    static void SceneTransition(bool, Action<>, float, Ref<engine::CanvasGroup>) {}
    /// Neither shows nor hides the overlay, and tells no receiver.
    static void SetAlpha(float target_alpha);

    /// Makes the overlay unless there is one. False without the template.
    static bool CheckOverlay();
    static void ShowLoadingUI();
    static void HideLoadingUI();
    /// How long a switch must show the loading UI at least; 0 without an overlay.
    static float MinLoadingDuration();

    static void AddReceiver(Receiver receiver);
    /// Removes the one that equals it.
    static void RemoveReceiver(Receiver receiver);
    template <class T>
    static void RemoveReceiver() {
        fade_receivers().RemoveIf([](const Receiver& receiver) { return dynamic_cast<T*>(receiver.Get()); });
    }
    template <class T>
    static Ref<T> FindReceiver() {
        for (const Receiver& receiver : fade_receivers().ToVector()) {
            if (T* found = dynamic_cast<T*>(receiver.Get())) {
                return found;
            }
        }
        return {};
    }

    void Awake() override;

    /// Seconds that the loading UI stays at least once a switch shows it, so that it never only flickers.
    float min_loading_duration = 0;

private:
    struct FadeJob;
    struct State;

    static ListenerList<Receiver>& fade_receivers();
    static Receiver FindEqual(const Receiver& receiver);
    static void Tell(void (IFadeCallbackReceiver::*news)());
    static void FinishRunningFade();
    static void SetLoadingUIActive(bool active);

    RoutineHandle Fade(float target_alpha, float duration, Action<> callback, Color color);
    static void EndFade(float target_alpha, const Action<>& callback);

    Ref<engine::CanvasGroup> fade_group;
    Ref<engine::Graphic> background;
    Color default_color;
    std::vector<Ref<Node>> children;

    BOOST_DESCRIBE_CLASS(ServiceFade, (Component), (min_loading_duration), (), ())
};

}  // namespace zrq
