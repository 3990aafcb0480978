#pragma once

#include "game/core/prelude.h"

namespace game {

/// The picture between scenes: one for the boot, and one with a progress bar for every later switch. It is the screen
/// fade's loading UI, shown only while the screen is fully covered.
class LoadingScreen : public Component {
public:
    static constexpr Vec2 FullBar{467, 36.8f};
    /// The bar reaches its end this long before the switch may go on, so that the child sees it full.
    static constexpr float FullBarTime = 0.1f;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnProgress(float progress);
    /// How far the bar has run over the least time that the switch holds the picture.
    float TimeShare() const;
    /// The bar only grows while the picture shows, though the load's own progress may start again lower.
    void ShowProgress(float progress);

    Ref<Node> m_FirstLoadingScreen;
    Ref<Node> m_SecondLoadingScreen;
    Ref<Node> m_Progress;
    double m_ShownSince = 0;
    float m_Shown = 0;  ///< The share of the bar that shows.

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
