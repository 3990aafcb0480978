#pragma once

#include "engine/input/pointer.h"
#include "game/core/roles.h"
#include "game/core/scene_singleton.h"

namespace engine {
class Text;
}

namespace game {

class Timer;

/// A small clock that turns up every few seconds. Tapped before it runs out, it flies to the game's clock and adds to
/// it. `Timer` is on a child, so that this goes on counting while that is hidden.
class BonusTime : public Component, public IPointerDownHandler {
public:
    static constexpr float BonusTimeAppearMaxDelay = 7;

    /// Begins the wait for the first one.
    void StartTimer() { TimeEnds(); }
    /// Pays the bonus and puts the small clock away.
    void HideTimer();
    void PauseAppear(bool pause) { _pauseOpened = pause; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

    Ref<game::Timer> Timer;
    Ref<Node> LayoutRect;  ///< A child of `SpawnZone`.
    Ref<Node> SpawnZone;

private:
    void Appear();
    void TimeEnds();

    float _lifeTimer = 0;
    bool _timerTaken = false;
    bool _pauseOpened = false;
    float _timer = 0;  ///< Seconds until the next one.
    bool _timerShown = false;

    BOOST_DESCRIBE_CLASS(BonusTime, (Component), (Timer, LayoutRect, SpawnZone), (),
                         (_lifeTimer, _timerTaken, _pauseOpened, _timer, _timerShown))
};

/// The countdown that a mini-game is played against. Its length is in the `MinigameInfo` named after the scene.
class MinigameTimeController : public SceneSingleton<MinigameTimeController>, public IMinigameClock {
public:
    static constexpr const char* InfosPath = "ScriptObjects/SceneInfos/Minigames/";
    static constexpr float BonusSeconds = 7;

    /// Stops the countdown, or lets it go on.
    void SetTimer(bool pause) { _paused = pause; }
    void SetPaused(bool paused) override { SetTimer(paused); }
    void AddTime() { _gameTimer += BonusSeconds; }
    bool IsCounting() const { return !Finished && !_paused; }
    float SecondsLeft() const { return _gameTimer; }

    void Awake() override;
    void Start() override { BonusTimer->StartTimer(); }
    void Update() override;

    Ref<Text> Timer;
    Ref<BonusTime> BonusTimer;
    bool Finished = false;
    Ref<Node> TimeSpawnZone;
    Ref<Node> TimerToFly;  ///< Where a tapped bonus clock goes.

private:
    void Finish();

    bool _paused = false;
    float _gameTimer = 0;

    BOOST_DESCRIBE_CLASS(MinigameTimeController, (Component), (Timer, BonusTimer, Finished, TimeSpawnZone, TimerToFly),
                         (), (_paused, _gameTimer))
};

}  // namespace game
