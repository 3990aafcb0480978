#pragma once

#include "game/core/prelude.h"
#include "game/core/scenes.h"

namespace game {

class SceneInfo : public Asset {
public:
    Scenes Scene = Scenes::None;
    std::string AnalyticPlaceName;

    BOOST_DESCRIBE_CLASS(SceneInfo, (Asset), (Scene, AnalyticPlaceName), (), ())
};

/// One of the chore games.
class Game : public SceneInfo {
public:
    int CandiesReceived = 0;
    bool Opened = false;  ///< Restored from the preferences whenever a `GameContext` wakes.
    std::shared_ptr<SceneInfo> NextGame;

    BOOST_DESCRIBE_CLASS(Game, (SceneInfo), (NextGame), (), ())
};

class MinigameInfo : public SceneInfo {
public:
    float GameTime = 0;  ///< Seconds.
    /// The mini-games form a ring, which assets that hold each other can't: write the next one's `Scene` in place.
    std::shared_ptr<SceneInfo> NextMinigame;

    BOOST_DESCRIBE_CLASS(MinigameInfo, (SceneInfo), (GameTime, NextMinigame), (), ())
};

}  // namespace game
