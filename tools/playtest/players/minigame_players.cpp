/*
 * Plays the mini-games one move at a time. MakeMinigamePlayer picks a player by scene name, and
 * the shared Move settles what comes first: the end of the clock, then a bonus clock in reach,
 * then the task of the game itself. Each Work reads the live state of its game and returns without
 * playing a frame when there is nothing to do, and the caller then lets a little time pass and
 * asks again.
 */
#include <algorithm>
#include <glm/common.hpp>

#include "game/core/progress.h"
#include "game/scenes/laundry/wash_tools.h"
#include "game/scenes/minigames/choice.h"
#include "game/scenes/minigames/clock.h"
#include "game/scenes/minigames/wash_cloth_mgame.h"
#include "game/scenes/room/mask_cleaner.h"
#include "playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;

/// Works at task after task until the clock runs out.
class MinigamePlayer : public Player {
public:
    void Move(Child& child) final {
        const auto& clock = MinigameTimeController::Instance();
        Node& bonus = clock.BonusTimer->Timer->GetNode();
        if (clock.Finished) {
            // Naming the same step again is no progress to Run, so after this the congratulation
            // has to come before its patience ends.
            child.At("time is up");
        } else if (m_BonusesLeft > 0 && Child::CanReach(bonus)) {
            // Counted before the waits, so an attempt that an exception breaks off is used up as
            // well.
            --m_BonusesLeft;
            child.Wait(0.4f);
            child.At("catch the bonus clock");
            child.Tap(bonus);
            child.Wait(0.6f);
        } else {
            Work(child);
        }
    }
    float UsualSeconds() const override { return 80; }

private:
    virtual void Work(Child& child) = 0;

    int m_BonusesLeft = 3;  ///< A child who caught them all would never finish.
};

class ChoicePlayer : public MinigamePlayer {
    void Work(Child& child) override {
        const auto answers = FindObjectsOfType<Choice>();
        const auto right = std::ranges::find(answers, true, &Choice::RightChoice);
        if (right == answers.end()) {
            return;
        }
        child.At("think");
        child.Wait(child.Dice().Range(0.5f, 2.f));
        // A clumsy child guesses half the time, but among all the answers, so a guess can still be
        // right. That is why the step below is named by comparing the pick, not by whether it was
        // a guess.
        const auto pick = child.IsClumsy() && child.Chance(0.5f) ? child.Pick(answers) : *right;
        child.Tap(pick->GetNode());
        child.Wait(0.3f);
        child.At(pick == *right ? "right answer" : "wrong answer");
    }
};

class CleaningPlayer : public MinigamePlayer {
    void Work(Child& child) override {
        const auto& cleaner = CleaningCamera::Instance();
        const auto toy = cleaner.CurrentCleaningObject;
        if (cleaner.ActiveColliders().empty() || toy->FlyBlocker) {
            return;
        }
        child.At("brush the toy");
        if (child.GrabFromPanel()) {
            child.Rub(ScreenArea(toy->GetNode()), [&] { return cleaner.ActiveColliders().empty(); });
            child.At("the toy is clean");
        }
    }
};

class WashingPlayer : public MinigamePlayer {
    void Work(Child& child) override {
        const auto& game = WashClothMgame::Instance();
        if (game.TargetBubbles.empty()) {
            return;
        }
        const auto tool = child.GrabFromPanel();
        // Checked again because the bubbles may have gone while the tool was being taken, and
        // AreaOf needs at least one.
        if (tool && !game.TargetBubbles.empty()) {
            child.At(tool.As<Shower>() ? "rinse the toy" : "soap the toy");
            child.Rub(AreaOf(game.TargetBubbles), [&] { return game.TargetBubbles.empty(); });
        }
    }

    // Starts from the whole area of the first bubble, stretches it to the point of each one, and
    // adds a margin. A first bubble from x 90 to 110 and another at 300 give 90 to 300, before
    // Pixels(60) is added on both sides.
    static Rect AreaOf(const BubbleList& bubbles) {
        Rect area = ScreenArea(bubbles.front()->GetNode());
        for (const auto& bubble : bubbles) {
            const Vec2 point = ScreenPoint(bubble->GetNode());
            area = {glm::min(area.Min, point), glm::max(area.Max, point)};
        }
        return {area.Min - Pixels(60), area.Max + Pixels(60)};
    }
};

}  // namespace

std::unique_ptr<Player> MakeMinigamePlayer(const std::string& scene) {
    if (scene == "ChooseItemMinigame" || scene == "FindTraceMinigame" || scene == "MatchItemsMinigame") {
        return std::make_unique<ChoicePlayer>();
    }
    if (scene == "CleanDirtItemsMinigame") {
        return std::make_unique<CleaningPlayer>();
    }
    return scene == "WashClothMinigame" ? std::make_unique<WashingPlayer>() : nullptr;
}

}  // namespace playtest
