#pragma once

#include "engine/math/random.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/constants.h"

namespace game {

/// Successes come quickly in a mini-game, so most of them drop nothing.
inline void SpawnMinigameCandies() {
    CandyCollector::Instance().SpawnCandies(Random::Range(0, Constants::CandiesSpawnMax),
                                            Constants::CandiesSpawnChance);
}

}  // namespace game
