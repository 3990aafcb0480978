/*
 * Keeps the player's way through the chain of games: which are opened, which is current and which
 * scene comes next. Waking restores the saved state, and a game's controller then unlocks the
 * following game and sets the current one. Completing a game sends the candies off and queues the
 * congratulations, while the move along the chain waits until `LoadNextGame`. Opened games are
 * remembered in the preferences, one key for each scene.
 */
#include "game/core/game_context.h"

#include <algorithm>
#include <limits>

#include "engine/assets/enum_names.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "game/core/analytics.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/popups/popup_manager.h"
#include "game/core/scene_loader.h"

namespace game {
namespace {

constexpr const char* FirstStartKey = "first_start";
constexpr const char* PassLevelKey = "passLevel_counter";

std::string OpenedKey(const Game& game) {
    return EnumName(game.Scene) + "_opened";
}

// Null for no game, at the end of the chain, and when what follows is not a `Game`.
std::shared_ptr<Game> ChoreAfter(const std::shared_ptr<Game>& game) {
    return game ? std::dynamic_pointer_cast<Game>(game->NextGame) : nullptr;
}

}  // namespace

const GlobalSettings& GlobalSettings::Current() {
    const auto settings = GameContext::GetSettings<GlobalSettings>();
    if (!settings) {
        throw EmptyReference(typeid(GlobalSettings));
    }
    return *settings;
}

void GameContext::Awake() {
    SceneSingleton::Awake();
    RestoreFirstStart();
    RestoreProgress();
    CandiesController::Init();
}

void GameContext::RestoreFirstStart() {
    if (Preferences::HasKey(FirstStartKey)) {
        FirstStart = Preferences::GetInt(FirstStartKey) == 1;
    } else {
        // Without the key this is the first start. The key is written at once, so the next `Awake`
        // takes the other branch.
        AnalyticsManager::LogNewEvent(AnalyticConstants::CommonCategory, AnalyticConstants::FirstOpen, "");
        Preferences::SetBool(FirstStartKey, false);
        FirstStart = true;
    }
    AnalyticsManager::LogNewEvent(AnalyticConstants::CommonCategory, AnalyticConstants::SessionStart, "");
}

void GameContext::RestoreProgress() {
    if (!Preferences::HasKey(PassLevelKey)) {
        Preferences::SetInt(PassLevelKey, 0);
    }
    _passLevelCounter = Preferences::GetInt(PassLevelKey);
    for (const auto& game : Games) {
        // The key's presence alone counts, not its value; `UnlockNextGame` writes it. `Room` needs
        // no key, so there is a game to begin with.
        game->Opened = game->Scene == Scenes::Room || Preferences::HasKey(OpenedKey(*game));
    }
}

std::shared_ptr<Game> GameContext::GameOfActiveScene() const {
    const auto found = std::ranges::find(Games, SceneLoader::GetCurrentScene(), &Game::Scene);
    return found == Games.end() ? nullptr : *found;
}

void GameContext::StartGame() {
    CurrentGame = GameOfActiveScene();
}

void GameContext::UnlockNextGame() {
    // Goes by the active scene rather than `CurrentGame`, which `DefaultGameController::Init` sets
    // only afterwards. The next game thus opens as soon as this one starts, not when it is
    // completed.
    if (const auto next = ChoreAfter(GameOfActiveScene())) {
        next->Opened = true;
        Preferences::SetBool(OpenedKey(*next), true);
    }
}

void GameContext::PassLevel() {
    CurrentGame = ChoreAfter(CurrentGame);
    // Stays at the largest int instead of overflowing.
    _passLevelCounter += _passLevelCounter < std::numeric_limits<int>::max() ? 1 : 0;
}

void GameContext::EndGame(bool) {
    TipsController::ChangeStatus(TipsStatus::Paused);
    // Lying candies and those still waiting for room set off for the bar here, before the popups
    // change.
    CollectCandyEvent();
    // Closed before the congratulations are queued, so that the popup closed is the one from play.
    PopupManager::Instance().CloseCurrentPopup();
    PopupManager::Instance().AddPopupToQueue(PopupManager::TPopupType::Congrats, true, false);
}

void GameContext::LoadNextGame(bool menu) {
    if (!CurrentGame) {
        Log::Error("GameContext: current game not set.");
        return;
    }
    // Chosen before `PassLevel` moves `CurrentGame` on. In a chain A, B, C, leaving A must load B;
    // read afterwards, `NextGame` would already be C, or `CurrentGame` null at the chain's end.
    const Scenes target = !menu && CurrentGame->NextGame ? CurrentGame->NextGame->Scene : Scenes::ChooseGame;
    PassLevel();
    SceneLoader::SwitchToScene(target);
}

void GameContext::LoadNextMinigame() {
    const auto* navigation = FindRole<INavigation>();
    // Null when no navigation is found, when it has no scene info, or when that info is not a
    // minigame's; all three end in the error below.
    const auto info = std::dynamic_pointer_cast<MinigameInfo>(navigation ? navigation->GetCurrentSceneInfo() : nullptr);
    if (!info) {
        Log::Error("Current scene is not minigame.");
        return;
    }
    SceneLoader::SwitchToScene(info->NextMinigame ? info->NextMinigame->Scene : Scenes::ChooseGame);
}

void GameContext::RestartGame() {
    SceneLoader::SwitchToScene(SceneLoader::GetCurrentScene());
}

void DefaultGameController::Init() {
    GameContext::Instance().UnlockNextGame();
    GameContext::Instance().StartGame();
}

void DefaultGameController::CompleteGame() {
    // Listeners hear of the pass before `EndGame` pauses the tips and sends the candies off.
    GameContext::Instance().PassLevelEvent();
    GameContext::Instance().EndGame(true);
}

}  // namespace game
