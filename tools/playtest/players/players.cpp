#include "playtest/child/player.h"

namespace playtest {

std::unique_ptr<Player> MakePlayer([[maybe_unused]] const std::string& scene) {
    return nullptr;
}

}  // namespace playtest
