#pragma once

#include "engine/ui/button.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/popups/popup_controller.h"
#include "game/modules.h"
#include "game/scenes/minigames/clock.h"
#include "support/engine_test.h"

namespace game {

class MinigameTest : public support::EngineTest {
protected:
    void Enter(const std::string& scene) {
        Settings.Register = RegisterModules;
        Settings.BootScene = scene;
        Boot();
        Step();
    }

    static MinigameTimeController& Clock() { return MinigameTimeController::Instance(); }
    static int Rewards() { return CandyCollector::Instance().Rewards(); }

    /// Plays until this much is left on the clock.
    void SkipTo(float secondsLeft) {
        ASSERT_TRUE(PassUntil([=] { return Clock().SecondsLeft() <= secondsLeft; }, 200));
    }

    /// The game has ended with one popup, whose button leads on to that scene.
    void ExpectCongratulation(const std::string& nextScene) {
        ASSERT_TRUE(PassUntil([] { return Clock().Finished; }));
        Pass(10);
        const auto popups = PopupManager::Instance().OpenedPopups();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->PopupType, TPopupType::Congrats);
        Tap(popups[0]->CloseButton->GetNode());
        EXPECT_TRUE(PassUntil([&] { return SceneManager::Active().Name == nextScene; }));
    }
};

}  // namespace game
