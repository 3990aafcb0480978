/*
 * Keeps the candy count in a Wallet and takes every change through SetCandies, which stores the
 * count, commits it and then announces it. Init has to run before AddCandies, or the sum starts
 * from zero and overwrites the saved count. GiveSuccessCandy leaves the count alone and only asks
 * the scene's collector to spawn candies.
 */
#include "game/core/candies/candies_controller.h"

#include <algorithm>
#include <limits>

#include "engine/math/random.h"
#include "engine/system/log.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/constants.h"
#include "game/core/game_context.h"
#include "game/core/roles.h"
#include "game/core/save_service.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/yorla.h"

namespace game {
namespace {

// The saved count is found by this key alone; under another name Init would start from zero.
constexpr const char* CandiesKey = "GameContext_candies";

struct Wallet {
    int _candies = 0;
    std::unique_ptr<Orvane::SaveService::ISaveService> _saveService =
        std::make_unique<Orvane::SaveService::SaveServicePrefsImpl>();
    Event<int> UpdateCandiesEvent;
    int _gameRecievedCandies = 0;
    int ChestCandiesReceived = 0;
};

void CreditCurrentGame(int value) {
    const auto* navigation = FindRole<INavigation>();
    const auto current = navigation ? navigation->GetCurrentSceneInfo() : nullptr;
    for (const auto& game : GameContext::Instance().Games) {
        if (game == current) {
            game->CandiesReceived += value;
        }
    }
}

}  // namespace

int CandiesController::Candies() {
    return RunState<Wallet>()._candies;
}

void CandiesController::SetCandies(int candies) {
    auto& wallet = RunState<Wallet>();
    wallet._candies = candies;
    wallet._saveService->SetInt(CandiesKey, candies);
    wallet._saveService->Commit();
    // Comes last, so a listener that calls Candies() gets the new count.
    wallet.UpdateCandiesEvent(candies);
}

Event<int>& CandiesController::UpdateCandiesEvent() {
    return RunState<Wallet>().UpdateCandiesEvent;
}

void CandiesController::Init() {
    // A negative saved value becomes zero. Going through SetCandies also tells the listeners the
    // count at the start.
    SetCandies(std::max(0, RunState<Wallet>()._saveService->GetInt(CandiesKey, 0)));
}

void CandiesController::AddCandies(int value, CandiesRecieveType recieveType) {
    if (value == 0) {
        return;
    }
    if (Random::Value() > CandyVoicePlayChance) {
        SoundManager::PlaySound(SoundConstants::CandiesUpdatedConst);
    }
    // Added in 64 bits, as 2147483647 plus 5 would overflow an int. The clamp keeps that at the
    // maximum, and turns 3 minus 10 into 0.
    const std::int64_t sum = std::int64_t{Candies()} + value;
    SetCandies(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));

    auto& wallet = RunState<Wallet>();
    if (recieveType == CandiesRecieveType::GamePlay) {
        CreditCurrentGame(value);
        wallet._gameRecievedCandies += value;
    } else if (recieveType == CandiesRecieveType::Chest) {
        // Counts the gifts, not the candies: a chest of 20 adds one. InApp changes neither of
        // these totals.
        ++wallet.ChestCandiesReceived;
    }
}

void CandiesController::GiveSuccessCandy(bool playSound) {
    if (!CandyCollector::HaveInstance()) {
        Log::Info("CandyCollector are not present on current scene.");
        return;
    }
    const int count = Random::Range(0, Constants::CandiesSpawnMax);
    // The cheering is optional: without it the sound and the candies still follow, whereas a
    // missing collector ends the call above.
    if (YorlAnimationController::HaveInstance()) {
        YorlAnimationController::Instance().PlayYorlaAnimation(YorlAnimationController::AnimationType::Happy);
    }
    if (playSound) {
        SoundManager::PlaySound(SoundConstants::SucсessActionConst);
    }
    CandyCollector::Instance().SpawnCandies(count, 1);
}

}  // namespace game
