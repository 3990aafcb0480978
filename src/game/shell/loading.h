#pragma once

#include "engine/scene/scene_manager.h"
#include "game/core/prelude.h"

namespace game {

/// The picture between scenes: one for the boot, and one with a progress bar for every later switch. It is the screen
/// fade's loading UI, shown only while the screen is fully covered.
class LoadingScreen : public Component {
public:
    static constexpr Vec2 FullBar{467, 36.8f};

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnProgress(float progress);
    void OnActiveSceneChanged(const Scene& left, const Scene& entered);
    void SetBar(float progress);

    Ref<Node> m_FirstLoadingScreen;
    Ref<Node> m_SecondLoadingScreen;
    Ref<Node> m_Progress;

    BOOST_DESCRIBE_CLASS(LoadingScreen, (Component), (), (), (m_FirstLoadingScreen, m_SecondLoadingScreen, m_Progress))
};

/// Loads the scene that the navigation describes, if any, behind a bar that fills.
class Loading : public Component {
public:
    static constexpr float ProgressWaitGate = 0.9f;
    static constexpr float ProgressWaitTime = 0.1f;
    static constexpr float AllowScreenDelay = 0.25f;

    void Start() override;

    Ref<Node> Bar;
    float LoaderSpeed = 1;  ///< Seconds for one fill.

private:
    Routine Load(std::string sceneName);
    void SetBarWidth(float width) { Bar->SetSizeDelta({width, _height}); }

    float _width = 0;
    float _height = 0;

    BOOST_DESCRIBE_CLASS(Loading, (Component), (Bar, LoaderSpeed), (), ())
};

}  // namespace game
