#pragma once

#include "game/core/scenes.h"
#include "zrq/ads/ads_sdk.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace game {

/// The scene loader in the game's own terms.
class SceneLoader : public zrq::SceneLoaderBase {
public:
    using OnSceneLoadedDelegate = engine::Action<Scenes, Scenes>;

    using SceneLoaderBase::SwitchToScene;
    static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1,
                                    engine::LoadMode scene_load_mode = engine::LoadMode::Single);
    static Transition SwitchToScene(Scenes target_scene, zrq::TransitionMethod transition_type,
                                    float fade_duration = -1,
                                    engine::LoadMode scene_load_mode = engine::LoadMode::Single);

    using SceneLoaderBase::SimulateTransition;
    static Transition SimulateTransition(engine::Action<> on_screen_obscured, bool show_ads,
                                         float override_duration = -1);

    /// Overrules the small banner's rules for the next scene.
    static void OverrideBannerSettings(std::optional<bool> visible, zrq::AdPosition position);

    /// `None` in a scene that is no member.
    static Scenes GetCurrentScene();
    /// With the old and the new scene, whenever the active one changes.
    static zrq::EventAccessor<Scenes, Scenes> OnSceneLoaded();
};

/// The game keeps the screen awake in no scene, so this offer stays empty and the system decides.
class SleeplessSceneOffer : public zrq::SleeplessSceneBaseOffer {
public:
    zrq::SceneNames ScenesList() const override { return slepless_scenes; }

    zrq::SceneNames slepless_scenes;
};

}  // namespace game
