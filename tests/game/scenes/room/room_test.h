/*
 * Gives the room's tests a running game session and the means to load the room, fill it, play it
 * and look into it. Load changes the scene from a handler that runs between loading and start.
 * Enter builds on that: it swaps in its own scenario and floor, and loads again until the random
 * choice between stains and cracks is the wanted one. Tests then act through Hand and Child, or
 * leave the moves to the player in PlayUntil. All of them share one Session, and errors still
 * logged in it at the end fail the test.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/objects/place.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/scenes/room/objects_generator.h"
#include "game/scenes/room/room_controller.h"
#include "playtest/child/player.h"
#include "playtest/session.h"

namespace game {

using playtest::ScreenPoint;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RoomTest : public testing::Test {
protected:
    enum class Floor { Sweeping, Washing, None };
    enum class Toss { Stains, Cracks };

    void SetUp() override { Session.SwitchTo("Start"); }
    void TearDown() override { EXPECT_THAT(Session.TakeErrors(), IsEmpty()); }

    /// A stage that draws that many of these templates, such as "Toys/drum".
    static Scenario::StageInfo Stage(const std::vector<std::string>& paths, int count = 1) {
        Scenario::StageInfo stage{.StageCount = count};
        for (const std::string& path : paths) {
            // Splits at the first '/', so "Things/teapot.aside" gives the name "teapot.aside" and
            // the folder "Things". Each path needs its '/'.
            stage.ActionInfos.push_back({path.substr(path.find('/') + 1), path.substr(0, path.find('/'))});
        }
        return stage;
    }

    /// Loads the room. `prepare` may change it before it starts.
    void Load(const std::function<void()>& prepare = [] {}) {
        const Action<const Scene&, LoadMode> onLoaded = [&](const Scene&, LoadMode mode) {
            // Scenes added to a loaded one raise the event too, and must not run `prepare` again.
            if (mode != LoadMode::Additive) {
                prepare();
            }
        };
        SceneManager::SceneLoaded() += onLoaded;
        SceneManager::Load("Room");
        Session.Step(3);
        // The handler refers to `prepare`, which is gone once Load returns, so it must be removed
        // here.
        SceneManager::SceneLoaded() -= onLoaded;
    }

    /// Enters a room with just these things, as often as it takes for the toss to fall that way.
    void Enter(
        const std::vector<std::string>& things, Floor floor = Floor::Sweeping, Toss toss = Toss::Stains,
        const std::function<void()>& prepare = [] {}) {
        const auto scenario = std::make_shared<Scenario>();
        auto& stages = scenario->Phases.emplace_back().Stages;
        for (const std::string& thing : things) {
            // With a stage of its own and a count of 1, each thing is sure to come and is not one
            // candidate among several.
            stages.push_back(Stage({thing}));
        }
        do {
            // Drops what earlier attempts logged, and keeps the errors of the load that is finally
            // accepted.
            Session.TakeErrors();
            Load([&] {
                Room().Scenarios = {scenario};
                auto& floors = SecondPhaseController::Instance().WashFloor;
                floors = floor == Floor::None ? std::vector<Ref<Minigame>>()
                                              : std::vector{floors.at(static_cast<int>(floor))};
                prepare();
            });
        } while (Second().Glue->Go->IsActiveSelf() != (toss == Toss::Cracks));
        Child.Wait(1);
    }

    /// Lets the simulated child play up to there.
    void PlayUntil(const std::function<bool()>& condition) {
        // The condition is checked before each move, so none is made if it already holds. A
        // failure at the limit ends only this method, and the caller goes on.
        const auto player = playtest::MakePlayer("Room");
        for (int moves = 0; !condition(); ++moves) {
            ASSERT_LT(moves, 400);
            player->Move(Child);
            Child.LetGo();
            Child.Wait(0.2f);
        }
    }

    void PlayToTheEnd() {
        PlayUntil([] { return Room().CurrentPhase() == RoomController::Phase::Completed; });
    }

    /// Until that panel has slid in.
    void PlayUntilPanel(const std::string& name) {
        PlayUntil([&] { return PanelName() == name; });
        // The panel has its name before it has stopped moving.
        Child.Wait(0.6f);
    }

    static RoomController& Room() { return *RoomController::Instance(); }
    static SecondPhaseController& Second() { return SecondPhaseController::Instance(); }
    static int Rewards() { return CandyCollector::Instance().Rewards(); }
    static std::string PanelName() { return PanelController::GetPanel() ? PanelController::GetPanel()->GetName() : ""; }
    static Ref<PanelObject> Item(int index) { return PanelController::GetPanel()->PanelObjects.at(index); }

    template <class T>
    static Ref<T> The() {
        // Needs at least one such object in the scene; of several it returns the first found.
        return FindObjectsOfType<T>().at(0);
    }

    /// Idles until the hint has played, and returns where its finger has got to in the world.
    Vec2 AwaitHint() {
        TipsController::ResetTips();
        const auto finger = The<TipCore>()->MainThumb;
        // EXPECT and not ASSERT, because a gtest ASSERT cannot be used in a method that returns a
        // value.
        EXPECT_TRUE(Session.WaitUntil([&] { return finger->GetNode().IsActiveSelf(); }, 10));
        Child.Wait(GlobalSettings::Current().TipFlySpeed + 0.1f);
        return finger->GetNode().Position();
    }

    // These three must stay in this order: Hand is built from Session and Child from Hand.
    playtest::Session Session;
    playtest::Hand Hand{Session, [] {}};
    playtest::Child Child{Hand, 1, false, [](const std::string&) {}};
};

MATCHER_P(IsAt, node, "") {
    return glm::distance(arg, node->Position()) < 0.02f;
}

}  // namespace game
