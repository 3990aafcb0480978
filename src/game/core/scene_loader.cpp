/*
 * Translates between scene names, which the engine and the base loader use, and the members of
 * `Scenes`. Switching turns a member into its name and leaves the rest to the base. In the other
 * direction `Parse` turns names into members for `GetCurrentScene` and for the listeners of
 * `OnSceneLoaded`. Those listeners are kept in run state, as the methods are static.
 */
#include "game/core/scene_loader.h"

#include "zrq/ads/ads_manager.h"
#include "zrq/ads/banner_lifecycle.h"

namespace game {

using namespace engine;

namespace {

struct State {
    Event<Scenes, Scenes> SceneLoaded;
};

Scenes Parse(const Scene& scene) {
    // The fallback `None` has the same value as `InitScene`, so the result can't tell the two
    // apart.
    return zrq::Utils::ToEnum(scene.Name, Scenes::None);
}

void OnActiveSceneChanged(const Scene& from, const Scene& to) {
    RunState<State>().SceneLoaded(Parse(from), Parse(to));
}

/// The engine is followed only while someone listens.
void FollowEngine() {
    // Taking the handler off first keeps it attached at most once. A second listener takes it off
    // and puts it back; when the last one leaves, it comes off and stays off.
    SceneManager::ActiveSceneChanged() -= &OnActiveSceneChanged;
    if (RunState<State>().SceneLoaded) {
        SceneManager::ActiveSceneChanged() += &OnActiveSceneChanged;
    }
}

}  // namespace

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration, LoadMode scene_load_mode) {
    return SwitchToScene(EnumName(target_scene), fade_duration, scene_load_mode);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, zrq::TransitionMethod transition_type,
                                                   float fade_duration, LoadMode scene_load_mode) {
    return SwitchToScene(EnumName(target_scene), transition_type, fade_duration, scene_load_mode);
}

SceneLoader::Transition SceneLoader::SimulateTransition(Action<> on_screen_obscured, bool show_ads,
                                                        float override_duration) {
    // Without ads the base gets an empty action in place of the interstitial.
    return SceneLoaderBase::SimulateTransition(
        std::move(on_screen_obscured), show_ads ? &zrq::AdsManager::ShowInterstitial : Action<>(), override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, zrq::AdPosition position) {
    // There may be no lifecycle, and then the call does nothing.
    if (const auto lifecycle = zrq::AdsManager::smallBannerLifecycle()) {
        lifecycle->OverrideSettings(visible, position);
    }
}

Scenes SceneLoader::GetCurrentScene() {
    return Parse(SceneManager::Active());
}

zrq::EventAccessor<Scenes, Scenes> SceneLoader::OnSceneLoaded() {
    return {[](const OnSceneLoadedDelegate& listener) {
                // The list changes first, since `FollowEngine` looks at whether it is empty.
                RunState<State>().SceneLoaded += listener;
                FollowEngine();
            },
            [](const OnSceneLoadedDelegate& listener) {
                RunState<State>().SceneLoaded -= listener;
                FollowEngine();
            }};
}

}  // namespace game
