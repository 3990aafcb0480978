#pragma once

#include "playtest/child/player.h"

namespace playtest {

std::unique_ptr<Player> MakeLaundryPlayer();
std::unique_ptr<Player> MakeYardPlayer();

}  // namespace playtest
