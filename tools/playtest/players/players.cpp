/*
 * Chooses the player by the exact scene name; any other name goes to the mini-games, which may
 * answer null.
 */
#include "playtest/players/players.h"

namespace playtest {

std::unique_ptr<Player> MakePlayer(const std::string& scene) {
    if (scene == "Loundry") {
        return MakeLaundryPlayer();
    }
    if (scene == "Room") {
        return MakeRoomPlayer();
    }
    if (scene == "Yard") {
        return MakeYardPlayer();
    }
    return MakeMinigamePlayer(scene);
}

}  // namespace playtest
