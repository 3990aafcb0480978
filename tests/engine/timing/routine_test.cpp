/*
 * Runs coroutines on a component and reads their progress from Said, where a routine adds a letter
 * when it gets past a wait. A routine can await a time, a frame or another routine, and ends with
 * its host. The tests count frames of 1/60 second, so a wait of one second takes 60 steps.
 */
#include "engine/timing/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RoutineTest : support::EngineTest {
    void SetUp() override {
        Boot();
        Host = Node::Create("Host")->AddComponent<Component>();
    }

    Routine Say(Wait wait, char letter) {
        co_await wait;
        Said += letter;
    }

    Routine Spell() {
        Said += 'a';
        co_await Say(Seconds(1), 'b');
        co_await Host->StartRoutine(Say(NextFrame(), 'c'));
        Said += 'd';
    }

    // Switching off ends the host's routines for good, this running one included, though the node
    // is active again at once.
    Routine SwitchOffHost() {
        Host->GetNode().SetActive(false);
        Host->GetNode().SetActive(true);
        co_await Say(NextFrame(), 'x');
    }

    Routine Stumble() {
        co_await NextFrame();
        throw std::runtime_error("ouch");
    }

    Routine AwaitStumble() {
        co_await Stumble();
        Said += 'x';
    }

    Ref<Component> Host;
    std::string Said;
};

TEST_F(RoutineTest, RunsAtOnceThenWaitsForTimeAndOtherRoutines) {
    const auto spelling = Host->StartRoutine(Spell());
    Step(59);
    EXPECT_EQ(Said, "a");
    Step();
    EXPECT_EQ(Said, "ab");
    Step(2);
    EXPECT_EQ(Said, "abcd");
    EXPECT_FALSE(spelling.IsRunning());
}

TEST_F(RoutineTest, OnlyGameTimeStopsWithTheTimeScale) {
    Time::SetScale(0);
    Host->StartRoutine(Say(Seconds(0.5f), 's'));
    Host->StartRoutine(Say(FixedStep(), 'f'));
    Host->StartRoutine(Say(RealSeconds(0.5f), 'r'));
    Host->StartRoutine(Say(EndOfFrame(), 'e'));
    // At scale 0 game time and fixed steps stand still, while real time and frames go on. Hence e,
    // then r after half a second.
    Pass(1);
    EXPECT_EQ(Said, "er");
    Time::SetScale(1);
    Pass(0.5f);
    EXPECT_EQ(Said, "erfs");
}

TEST_F(RoutineTest, EndsWhenStoppedDeactivatedOrFailing) {
    Host->StartRoutine(Say(NextFrame(), 'x')).Stop();
    Host->StartRoutine(Say(NextFrame(), 'x'));
    Host->StartRoutine(SwitchOffHost());
    // Started after the switch, so it does run. The exception passes through the awaiting routine,
    // which never adds its x, and is logged once.
    Host->StartRoutine(AwaitStumble());
    Step(5);
    EXPECT_EQ(Said, "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ouch")));
}

}  // namespace
}  // namespace engine
