#pragma once

#include "game/core/prelude.h"

namespace game {

/// The child's candies. Every change is saved at once.
class CandiesController {
public:
    enum class CandiesRecieveType { GamePlay, Chest, InApp };

    static constexpr int SucessCandyMaxGivenValue = 2;
    static constexpr float CandyVoicePlayChance = 0.5f;

    static int Candies();
    static void SetCandies(int candies);
    /// With the new count, after it has been saved.
    static Event<int>& UpdateCandiesEvent();

    /// Reads the saved count.
    static void Init();
    static void AddCandies(int value, CandiesRecieveType recieveType);
    /// The reward for a right move: Yorla cheers, and up to two candies drop into the scene.
    static void GiveSuccessCandy(bool playSound);
};

}  // namespace game
