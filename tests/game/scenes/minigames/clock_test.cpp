/*
 * Checks the minigame clock and the bonus clocks that pop up beside it, using one minigame scene
 * as the stage. Time moves by simulated frames, so the tests compare seconds left before and after
 * a wait, within small tolerances.
 */
#include "engine/ui/text.h"
#include "game/core/progress.h"
#include "minigame_test.h"

namespace game {
namespace {

class MinigameClockTest : public MinigameTest {
protected:
    void SetUp() override { Enter("FindTraceMinigame"); }

    static Node& Bonus() { return Clock().BonusTimer->Timer->GetNode(); }
    static bool IsBonusOut() { return Bonus().IsActiveSelf(); }
    /// Until it has popped up.
    void WaitForBonus() {
        ASSERT_TRUE(PassUntil(IsBonusOut));
        Pass(0.5f);
    }
};

TEST_F(MinigameClockTest, ShowsMinutesAndWholeSeconds) {
    EXPECT_EQ(Clock().Timer->GetText(), "0:59");
    // Lifts the clock above a minute; otherwise 60.2 would already be passed and the text would
    // read 0:59. Seconds are cut, not rounded: 9.5 shows 0:09.
    Clock().AddTime();
    for (const auto& [left, text] : {std::pair{60.2f, "1:00"}, {59.9f, "0:59"}, {9.5f, "0:09"}, {0.3f, "0:00"}}) {
        SkipTo(left);
        EXPECT_EQ(Clock().Timer->GetText(), text);
    }
    EXPECT_FALSE(Clock().Finished);
    Pass(0.35f);
    EXPECT_TRUE(Clock().Finished);
    EXPECT_EQ(Clock().Timer->GetText(), "0:00");
}

TEST_F(MinigameClockTest, ABonusClockGivesSevenSecondsOnceAndOnArrival) {
    WaitForBonus();
    const float before = Clock().SecondsLeft();
    Tap(Bonus());
    Tap(Bonus());
    EXPECT_LT(Clock().SecondsLeft(), before);
    // With the frames the taps took, about one second has gone. From 50 seconds the clock must
    // come to 50 - 1 + 7 = 56; a second tap that counted would make it 63.
    Pass(1 - 4 * FrameSeconds);
    EXPECT_NEAR(Clock().SecondsLeft(), before - 1 + 7, 0.05f);
    EXPECT_FALSE(IsBonusOut());

    WaitForBonus();
    EXPECT_TRUE(NodeAt("BonusZone").WorldBounds().Contains(Bonus().Position()));
}

TEST_F(MinigameClockTest, UntappedBonusClocksComeEveryFiveToSevenSecondsAndGiveNothing) {
    for (int round = 0; round < 4; ++round) {
        const float gone = Clock().SecondsLeft();
        ASSERT_TRUE(PassUntil(IsBonusOut));
        const float shown = Clock().SecondsLeft();
        EXPECT_NEAR(gone - shown, 6, 1.05f);
        ASSERT_TRUE(PassUntil([] { return !IsBonusOut(); }));
        EXPECT_NEAR(shown - Clock().SecondsLeft(), Clock().BonusTimer->Timer->Time, 0.05f);
    }
}

TEST_F(MinigameClockTest, EveryClockStandsStillUntilTheLastPopupCloses) {
    for (const bool isBonusOut : {false, true}) {
        const float left = Clock().SecondsLeft();
        PopupManager::Instance().PopupInit(TPopupType::Pause);
        PopupManager::Instance().PopupInit(TPopupType::Settings);
        for (int open = 2; open > 0; --open) {
            // Longer than the longest gap of seven seconds, so a bonus timer still running would
            // change what is shown.
            Pass(8);
            EXPECT_EQ(Clock().SecondsLeft(), left);
            EXPECT_EQ(IsBonusOut(), isBonusOut);
            PopupManager::Instance().CloseCurrentPopup();
        }
        EXPECT_TRUE(PassUntil([&] { return IsBonusOut() != isBonusOut; }));
        EXPECT_LT(Clock().SecondsLeft(), left - 4);
    }
}

TEST_F(MinigameClockTest, ABonusClockThatLandsTooLateDoesNotReviveTheGame) {
    Clock().BonusTimer->PauseAppear(true);
    // A bonus comes five to seven seconds after the pause ends, with one to three left. Tapped at
    // 0.2, it is still flying when the game finishes.
    SkipTo(8);
    Clock().BonusTimer->PauseAppear(false);
    SkipTo(0.2f);
    Tap(Bonus());
    Pass(9);
    EXPECT_TRUE(Clock().Finished);
    EXPECT_FALSE(IsBonusOut());
    ExpectCongratulation("MatchItemsMinigame");
}

}  // namespace
}  // namespace game
