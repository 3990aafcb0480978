#pragma once

#include "game/core/roles.h"
#include "game/core/scene_singleton.h"
#include "game/core/scenes.h"

namespace game {

/// Lives in the scene "Shell". It frees unused assets after every load, and answers the back key during a game.
class Navigation : public SceneSingleton<Navigation>, public INavigation {
public:
    /// Goes back to the last scene left that was no offer's.
    static void LoadPreviusScene();

    std::shared_ptr<SceneInfo> GetCurrentSceneInfo() const override { return CurrentSceneInfo; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::shared_ptr<SceneInfo> CurrentSceneInfo;  ///< The game leaves it empty.

private:
    void CleanMemory(const Scene& scene, LoadMode mode);
    static Routine UloadAssets();

    BOOST_DESCRIBE_CLASS(Navigation, (Component), (), (), ())
};

/// Adds the scene "Shell" to its own, unless there is a `Navigation` already.
class ShellLoader : public Component {
public:
    void Awake() override;

private:
    std::string _shellSceneName = "Shell";

    BOOST_DESCRIBE_CLASS(ShellLoader, (Component), (), (), ())
};

/// Makes the button on its node lead to a scene, or back.
class NavigationButton : public Component {
public:
    void Awake() override;
    virtual void LoadScene();

    Scenes SceneToLoad = Scenes::None;
    bool LoadPreviousScene = false;  ///< Overrules `SceneToLoad`.

protected:
    Ref<engine::Button> Button;

    BOOST_DESCRIBE_CLASS(NavigationButton, (Component), (SceneToLoad, LoadPreviousScene), (), ())
};

class ShowAdsNavigationButton : public NavigationButton {
    BOOST_DESCRIBE_CLASS(ShowAdsNavigationButton, (NavigationButton), (), (), ())
};

/// Has no effect: the game shows no banner.
class HideSmallBannerButton : public Component {
    BOOST_DESCRIBE_CLASS(HideSmallBannerButton, (Component), (), (), ())
};

}  // namespace game
