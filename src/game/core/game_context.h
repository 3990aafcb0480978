#pragma once

#include "game/core/scene_info.h"
#include "game/core/scene_singleton.h"
#include "game/core/settings.h"

namespace game {

/// The game's state in the current scene: its settings, which games are open, and where to go next. What must outlive
/// the scene is in the preferences, which it reads on waking.
class GameContext : public SceneSingleton<GameContext> {
public:
    /// The first of `Settings` that is a `T`, or null.
    template <class T>
    static std::shared_ptr<T> GetSettings() {
        for (const auto& settings : Instance().Settings) {
            if (auto match = std::dynamic_pointer_cast<T>(settings)) {
                return match;
            }
        }
        return nullptr;
    }

    void Awake() override;

    /// Makes the active scene's game the current one.
    void StartGame();
    /// Opens the chore game that follows the active scene's.
    void UnlockNextGame();
    /// Advances `CurrentGame`.
    void PassLevel();
    /// Collects the candies that lie about, and congratulates the child.
    void EndGame(bool autoFinish);
    /// Goes on to the next game, or with `menu` to the choice of games.
    void LoadNextGame(bool menu);
    void LoadNextMinigame();
    void RestartGame();

    bool InGame = false;
    std::shared_ptr<Game> CurrentGame;
    bool FirstStart = false;  ///< Only in the first context of the very first run.
    Event<> CollectCandyEvent;
    Event<> PassLevelEvent;
    std::vector<std::shared_ptr<Game>> Games;
    std::vector<std::shared_ptr<DefaultSettings>> Settings;

private:
    void RestoreFirstStart();
    void RestoreProgress();
    std::shared_ptr<Game> GameOfActiveScene() const;

    int _passLevelCounter = 0;

    BOOST_DESCRIBE_CLASS(GameContext, (Component), (InGame, CurrentGame, FirstStart, Games, Settings), (),
                         (_passLevelCounter))
};

/// Base of the controllers of the chore scenes.
class DefaultGameController : public Component {
public:
    void Start() override { Init(); }

    /// Runs when the whole scene has woken. A subclass calls this first.
    virtual void Init();
    /// To be called after the last stage.
    void CompleteGame();

    BOOST_DESCRIBE_CLASS(DefaultGameController, (Component), (), (), ())
};

}  // namespace game
