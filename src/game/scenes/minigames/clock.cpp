/*
 * Counts a mini-game down to its end and now and then offers a bonus clock that adds time.
 * `MinigameTimeController` owns the seconds left; `BonusTime` asks it whether time is running, so
 * a pause or the end of the game also halts the wait for the next bonus.
 */
#include "game/scenes/minigames/clock.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/timing/time.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/game_context.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/popups/popup_controller.h"
#include "game/core/progress.h"
#include "game/core/scene_loader.h"

namespace game {

void BonusTime::Start() {
    Timer->FinalAction = {this, &BonusTime::TimeEnds};
    PopupController::PopupAppearEvent() += {this, &BonusTime::PauseAppear};
}

void BonusTime::OnDisable() {
    PopupController::PopupAppearEvent() -= {this, &BonusTime::PauseAppear};
}

void BonusTime::Update() {
    // One popup closing clears `_pauseOpened` even if another stays; the game's clock knows better.
    if (_pauseOpened || _timerShown || !MinigameTimeController::Instance().IsCounting()) {
        return;
    }
    _timer -= Time::Delta();
    if (_timer < 0) {
        Appear();
    }
}

void BonusTime::Appear() {
    _timerShown = true;
    _timerTaken = false;
    Timer->GetNode().SetActive(true);
    // Half the zone's size each way from the anchor: a zone 400 wide gives x from -200 to 200.
    const Vec2 reach = SpawnZone->Size() / 2.f;
    const float x = Random::Range(-reach.x, reach.x);
    const float y = Random::Range(-reach.y, reach.y);
    LayoutRect->SetAnchoredPosition({x, y});
}

void BonusTime::OnPointerDown(const PointerEvent&) {
    // `std::exchange` returns the old value, so further taps during the flight are ignored and the
    // bonus is paid once.
    if (std::exchange(_timerTaken, true)) {
        return;
    }
    Tween::Move(LayoutRect, MinigameTimeController::Instance().TimerToFly->Position(), Constants::CommonActionTime / 2)
        .SetEase(Ease::InOutQuad)
        .OnComplete({this, &BonusTime::HideTimer});
}

void BonusTime::HideTimer() {
    MinigameTimeController::Instance().AddTime();
    Timer->ResetTimer();
}

// Both the end of a bonus clock and `StartTimer` come here, so each wait is drawn afresh.
void BonusTime::TimeEnds() {
    _timerShown = false;
    _timer = Random::Range(Constants::BonusTimeAppearMinDelay, BonusTimeAppearMaxDelay);
}

void MinigameTimeController::Awake() {
    SceneSingleton::Awake();
    const std::string path = InfosPath + SceneLoader::GetCurrentSceneName();
    if (const auto info = Resources::Load<MinigameInfo>(path)) {
        _gameTimer = info->GameTime;
    } else {
        // Without the info the countdown keeps its initial 0.
        Log::Error("Minigame info not found, path - " + path, this);
    }
    BonusTimer->SpawnZone = TimeSpawnZone;
}

void MinigameTimeController::Update() {
    if (!IsCounting()) {
        return;
    }
    _gameTimer -= Time::Delta();
    if (_gameTimer < 0) {
        Finish();
        return;
    }
    // Fractions are cut off: 125.8 becomes 125 and shows as 2:05. Returning above keeps negative
    // times off the display.
    const int seconds = static_cast<int>(_gameTimer);
    Timer->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

void MinigameTimeController::Finish() {
    // Set first, since it stops both counters and keeps `Choice` from rewarding later taps.
    Finished = true;
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);
    PanelController::ReturnPanel();
    BonusTimer->HideTimer();
    GameContext::Instance().EndGame(false);
}

}  // namespace game
