#pragma once

#include "game/core/prelude.h"

namespace game {

class DefaultGameController;

/// Calls in a while, as routines for the caller to start. They count game time.
class CoroutineUtils : public Component {
public:
    static constexpr float CoroutineSafeDelay = 0.1f;

    static Routine Invoke(Action<> action, float delay);
    static Routine WaitForNextFrame(Action<> action);

    BOOST_DESCRIBE_CLASS(CoroutineUtils, (Component), (), (), ())
};

class KeepAcrossScenes : public Component {
public:
    void Awake() override;

    Ref<Node> Target;  ///< Its own node unless set.

    BOOST_DESCRIBE_CLASS(KeepAcrossScenes, (Component), (Target), (), ())
};

/// Switches nodes on one after another, so that they wake in a fixed order.
class StepByStepInitializer : public Component {
public:
    void Awake() override;

private:
    std::vector<Ref<Node>> m_List;

    BOOST_DESCRIBE_CLASS(StepByStepInitializer, (Component), (), (), (m_List))
};

/// Keeps the screen awake.
class ScreenSleepTimeout : public Component {
public:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ScreenSleepTimeout, (Component), (), (), ())
};

/// Stretches a node that was laid out for 16:9 to the screen's shape.
class AspectObject : public Component {
public:
    void Start() override;

    BOOST_DESCRIBE_CLASS(AspectObject, (Component), (), (), ())
};

/// Gives the canvas on its node the first camera that is switched on.
class CameraAttacher : public Component {
public:
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(CameraAttacher, (Component), (), (), ())
};

/// A developer's button that finishes the chore game.
class GameDebug : public Component {
public:
    void Start() override;

    Ref<DefaultGameController> DefaultController;
    Ref<engine::Button> Button;

    BOOST_DESCRIBE_CLASS(GameDebug, (Component), (DefaultController, Button), (), ())
};

/// A developer's button that sets the game's speed.
class GameSpeedDebug : public Component {
public:
    void Awake() override;

    Ref<engine::Button> Button;
    float TimeScale = 1;

    BOOST_DESCRIBE_CLASS(GameSpeedDebug, (Component), (Button, TimeScale), (), ())
};

/// Hides a developer's controls until `InitDebug`.
class DebugPanel : public Component {
public:
    void Start() override { Go->SetActive(false); }
    void InitDebug() { Go->SetActive(true); }

    Ref<Node> Go;

    BOOST_DESCRIBE_CLASS(DebugPanel, (Component), (Go, InitDebug), (), ())
};

}  // namespace game
