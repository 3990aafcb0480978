#pragma once

#include "playtest/child/player.h"

namespace playtest {

std::unique_ptr<Player> MakeLaundryPlayer();
std::unique_ptr<Player> MakeRoomPlayer();
std::unique_ptr<Player> MakeYardPlayer();
/// Null for a scene that is no mini-game.
std::unique_ptr<Player> MakeMinigamePlayer(const std::string& scene);

}  // namespace playtest
