#pragma once

#include "zrq/basement/safe_event.h"
#include "zrq/core/scenes/loadable.h"
#include "zrq/core/scenes/transition_handler.h"
#include "zrq/core/settings.h"

namespace zrq {

/// Switches scenes by name behind a fade, one switch at a time.
class SceneLoaderBase {
public:
    using Transition = std::shared_ptr<TransitionHandler>;

    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";
    /// The error that a switch gets while another runs.
    static constexpr const char* second_switch_error =
        "There is still a transition to the scene, so the next transition is impossible!";

    /// The start routine: leaves the boot scene for the first scene of the settings.
    static void Initialize();
    static void SwithToFirstScene();

    // Each of these returns what `ApplyTransition` does. A negative duration means that of the settings, and every
    // load replaces the scene, whatever the mode.

    static Transition SwitchToScene(const std::string& target_scene, float fade_duration = -1,
                                    engine::LoadMode scene_load_mode = engine::LoadMode::Single);
    static Transition SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                    float fade_duration = -1,
                                    engine::LoadMode scene_load_mode = engine::LoadMode::Single);
    static Transition SwitchViaEmpty(const std::string& target_scene);
    static Transition SimulateTransition(Action<> on_screen_obscured, Action<> show_ads, float override_duration = -1);
    static Transition SimulateTransition(const std::string& name, Action<> on_screen_obscured,
                                         float override_duration = -1);
    /// Returns the transition that runs after the attempt: an earlier one, this one, or null if this one is invalid.
    static Transition ApplyTransition(Transition handler);

    /// True from the accepting call until the screen begins to light up again.
    static bool IsLoadingLevel();
    static Transition GetTransitionHandler();

    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    /// The current scene if no transition runs.
    static std::string GetTargetSceneName();
    static void SetTargetScene(const std::string& scene);
    /// The last scene left that was no offer's.
    static std::string GetPreviousSceneName();
    /// The target that an offer led away from; empty if there is none.
    static std::string GetSuspendedSceneName();
    static bool IsSceneLoaded(const std::string& /*scene_name*/) { return false; }
    /// The boot scene also answers to "None".
    static bool IsSceneActive(const std::string& scene_name);
    static std::string first_scene();
    static float transition_duration();

    /// Once per transition, when the screen has gone dark and before the offers are asked.
    static SafeEvent<Action<>>& OnScreenObscured();
    /// From 0.01 to 1. Listeners may come and go on any thread.
    static EventAccessor<float> OnLoadProgressChange();

    // Offers.

    static void InitializeSceneOffers();
    static void AddOffer(std::shared_ptr<ISceneOffer> offer);
    static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer);
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        return FirstOfType<T>(offers_list());
    }
    template <class T>
    static void RemoveOffers() {
        RemoveOffersIf([](ISceneOffer& offer) { return dynamic_cast<T*>(&offer) != nullptr; });
    }
    /// Asks from the highest priority down until one doesn't skip.
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
    /// False, changing nothing, for an offer's scene.
    static bool TrySetPreviousSceneName(const std::string& scene);

    // Loadables, which the next transition runs in order.

    static void AddLoadable(std::shared_ptr<ILoadable> loadable);
    /// Disposes and removes every entry with its identifier.
    static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
    static void RemoveLoadable(const std::string& identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        return FirstOfType<T>(loaddable_list());
    }
    static bool IsResourcesAreWaiting();
    /// An empty routine if nothing waits.
    static Routine LoadResourcesAction();

    // For the handlers.

    static void ScreenObscured();
    static void ChangeLoadProgress(float progress);
    static void CompleteTransition();
    /// What is no error is written only with the settings' `scene_loader_debug`.
    static void LogMessage(const std::string& msg, bool error = false);
    static std::string LogTag();

private:
    class LoadResources;

    static std::vector<std::shared_ptr<ISceneOffer>>& offers_list();
    static std::vector<std::shared_ptr<ILoadable>>& loaddable_list();
    static void RemoveOffersIf(bool (*matches)(ISceneOffer&));

    template <class T>
    static std::shared_ptr<T> FirstOfType(const auto& list) {
        for (const auto& entry : list) {
            if (auto found = std::dynamic_pointer_cast<T>(entry)) {
                return found;
            }
        }
        return nullptr;
    }
};

}  // namespace zrq
