#include "game/core/scene_loader.h"

namespace game {

using namespace engine;

namespace {

struct State {
    Event<Scenes, Scenes> SceneLoaded;
};

Scenes Parse(const Scene& scene) {
    return zrq::Utils::ToEnum(scene.Name, Scenes::None);
}

void OnActiveSceneChanged(const Scene& from, const Scene& to) {
    RunState<State>().SceneLoaded(Parse(from), Parse(to));
}

/// The engine is followed only while someone listens.
void FollowEngine() {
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

Scenes SceneLoader::GetCurrentScene() {
    return Parse(SceneManager::Active());
}

zrq::EventAccessor<Scenes, Scenes> SceneLoader::OnSceneLoaded() {
    return {[](const OnSceneLoadedDelegate& listener) {
                RunState<State>().SceneLoaded += listener;
                FollowEngine();
            },
            [](const OnSceneLoadedDelegate& listener) {
                RunState<State>().SceneLoaded -= listener;
                FollowEngine();
            }};
}

}  // namespace game
