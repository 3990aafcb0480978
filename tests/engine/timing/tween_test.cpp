/*
 * Starts tweens on a small scene, steps frames of 1/60 second and compares the values halfway and
 * at the end. The first tests cover moving, delays and competing tweens, the next ones what
 * happens when nodes, callbacks or time itself get in the way, and the later ones loops, rotation
 * and fading. Note makes a callback that records its text, so Notes shows which callbacks ran and
 * in what order. The Easing tests need no engine and check the curves alone.
 */
#include "engine/timing/tween.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/scene/scene_manager.h"
#include "engine/timing/time.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public support::EngineTest {
protected:
    void SetUp() override {
        Boot(R"(
children:
  - name: Shelf
    rect: {position: [100, 0], size: 200, scale: 2}
    children: [{name: Toy, rect: {anchors: left}}]
)");
        Toy = NodeAt("Toy");
    }

    Action<> Note(std::string text) {
        return [this, text] { Notes.push_back(text); };
    }

    Ref<Node> Toy;
    std::vector<std::string> Notes;
};

TEST_F(TweenTest, EachKindOfMoveEndsInItsOwnSpace) {
    // Toy is anchored to Shelf's left edge, 100 left of its middle. In the world that edge is at
    // 100 - 2 * 100 = -100, so the world point 120, 40 is (120 + 100) / 2 = 110 and 40 / 2 = 20
    // from the anchor. In Shelf's own space it is 120 + 100 = 220 and 40.
    const std::pair<std::function<Tween()>, Vec2> cases[] = {
        {[&] {
             return Tween::Move(Toy, {120, 40}, 0);
         },
         {110, 20}},
        {[&] { return Tween::MoveX(Toy, 120, 0); }, {110, 5}},
        {[&] {
             return Tween::MoveLocal(Toy, {120, 40}, 0);
         },
         {220, 40}},
        {[&] { return Tween::MoveLocalY(Toy, 40, 0); }, {5, 40}},
        {[&] {
             return Tween::MoveAnchored(Toy, {120, 40}, 0);
         },
         {120, 40}},
        {[&] { return Tween::MoveAnchoredX(Toy, 120, 0); }, {120, 5}},
    };
    for (const auto& [start, anchored] : cases) {
        // Starting from 5, 5 shows that a move along one axis leaves the other alone.
        Toy->SetAnchoredPosition({5, 5});
        const Tween tween = start();
        Step();
        EXPECT_FALSE(tween.IsRunning());
        EXPECT_EQ(Toy->AnchoredPosition(), anchored);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnceOnTime) {
    Tween::MoveAnchoredX(Toy, 200, 1).SetDelay(0.5f).SetEase(Ease::InQuad).OnComplete(Note("there"));
    Step(20);
    // Moved during the delay of 30 frames, so the tween must start from 100 and not from where Toy
    // was when it was made.
    Toy->SetAnchoredPosition({100, 0});
    Step(40);
    // After 60 frames the move is half done. InQuad gives 0.5 * 0.5 = 0.25 of the way from 100 to
    // 200. It ends at frame 90, after the 29 and 1 below.
    EXPECT_NEAR(Toy->AnchoredPosition().x, 125, 0.01);
    Step(29);
    EXPECT_TRUE(Notes.empty());
    Step();
    EXPECT_EQ(Toy->AnchoredPosition().x, 200);
    Step(5);
    EXPECT_THAT(Notes, ElementsAre("there"));
}

TEST_F(TweenTest, TheNewestWritesLastAndTheOlderGoesOn) {
    Tween::Scale(Toy, 5, 1);
    Step();
    Tween::Scale(Toy, 0, 0.5f);
    Step(30);
    // Both tweens write in this frame, and the later one wins with 0. The older isn't cancelled:
    // once the newer has ended, its own end value of 5 shows.
    EXPECT_EQ(Toy->LocalScale(), Vec2(0));
    Step(30);
    EXPECT_EQ(Toy->LocalScale(), Vec2(5));
}

TEST_F(TweenTest, GoesOnWhileInactiveAndDiesWithItsNode) {
    Toy->SetActive(false);
    Tween::DelayedCall(Toy, 0.1f, Note("inactive"));
    const Tween doomed = Tween::DelayedCall(Toy, 0.5f, Note("destroyed"));
    Tween::DelayedCall(0.5f, Note("free"));
    Pass(0.2f);
    // Loading the scene again destroys Toy and the tween bound to it. The tween without a node
    // lives on through the load.
    SceneManager::Load("Test");
    Step();
    EXPECT_FALSE(doomed.IsRunning());
    Pass(1);
    EXPECT_THAT(Notes, ElementsAre("inactive", "free"));
}

TEST_F(TweenTest, CallbacksMayCancelDestroyStartAndThrow) {
    Node& shelf = NodeAt("Shelf");
    Tween::DelayedCall(0, [&] {
        // Cancels a tween that is due in this same frame but hasn't had its turn yet.
        Tween::CancelAll(shelf);
        // A hundred new tweens make the engine's list grow while it is being run through. They
        // must wait for the next frame, and a null callback is allowed.
        for (int i = 0; i < 100; ++i) {
            Tween::DelayedCall(0, i == 0 ? Note("next frame") : nullptr);
        }
        // The error is logged, and the other tweens of the frame still get their turn.
        throw std::runtime_error("oops");
    });
    Tween::DelayedCall(shelf, 0, Note("cancelled"));
    // The tween's own update destroys its node, so its completion must not be reported.
    Tween::Value(Toy, 0, 1, 0, [&](float) { DestroyImmediate(Toy); }).OnComplete(Note("destroyed"));
    Tween::DelayedCall(0, Note("last"));
    Step();
    EXPECT_THAT(Notes, ElementsAre("last"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
    Step();
    EXPECT_THAT(Notes, ElementsAre("last", "next frame"));
}

TEST_F(TweenTest, PausesByNodeAndOnlyRealTimeRunsWhileTheGameStands) {
    Tween::DelayedCall(Toy, 0.1f, Note("paused")).SetRealTime();
    Tween::PauseAll(Toy);
    Tween::DelayedCall(0.1f, Note("game"));
    Tween::DelayedCall(0.1f, Note("real")).SetRealTime();
    Time::SetScale(0);
    Step(20);
    // The time spent paused doesn't count, even for real time: the full 0.1 seconds, or 6 frames,
    // are still to run, 5 and then 1.
    Tween::ResumeAll(Toy);
    Step(5);
    EXPECT_THAT(Notes, ElementsAre("real"));
    Step();
    EXPECT_THAT(Notes, ElementsAre("real", "paused"));
}

TEST_F(TweenTest, LoopsRestartAndPingPongComesBack) {
    float looped = 0;
    float swung = 0;
    Tween::Value(Toy, 0, 4, 1, [&](float value) { looped = value; }).SetLoops(2);
    Tween::Value(Toy, 0, 4, 1, [&](float value) { swung = value; }).SetPingPong(1);
    // 75 frames are 1.25 seconds. The loop is a quarter into its second pass, 4 * 0.25 = 1; the
    // swing is a quarter of the way back, 4 - 1 = 3. At 2 seconds one ends at 4 and the other at
    // 0.
    Step(75);
    EXPECT_NEAR(looped, 1, 0.01);
    EXPECT_NEAR(swung, 3, 0.01);
    Step(45);
    EXPECT_EQ(looped, 4);
    EXPECT_EQ(swung, 0);
    EXPECT_FALSE(Tween::IsTweening(Toy));
}

TEST_F(TweenTest, TurnsTheShorterWayAndHalfTurnsMakeASteadySpin) {
    // From 350 to 10 the short way is 20 degrees, so halfway is 0. A half turn is equally long
    // both ways: 0 to 180, 180 to 360 and 360 to 180 pass 90, 270 and 90, so a chain of them keeps
    // turning the same way. Negative targets turn the other way.
    const float cases[][3] = {{350, 10, 0}, {0, 180, 90}, {180, 360, 270}, {360, 180, 90}, {-360, -180, -90}};
    for (const auto& [from, to, halfWay] : cases) {
        Toy->SetLocalRotation(from);
        Tween::Rotate(Toy, to, 1);
        Step(30);
        EXPECT_NEAR(Toy->LocalRotation(), halfWay, 0.01) << from << " to " << to;
        // The tween is just half done and would otherwise go on turning Toy during the next case.
        Tween::CancelAll(Toy);
    }
    Toy->SetLocalRotation(10);
    // RotateBy takes the angle as given, more than a full turn included: halfway is 10 - 200 =
    // -190.
    Tween::RotateBy(Toy, -400, 1);
    Step(30);
    EXPECT_NEAR(Toy->LocalRotation(), -190, 0.01);
}

TEST_F(TweenTest, FadesEachImageUnderTheNodeFromItsOwnAlpha) {
    const auto outer = NodeAt("Shelf").AddComponent<Image>();
    const auto inner = Toy->AddComponent<Image>();
    inner->SetAlpha(0.5f);
    Tween::Fade(NodeAt("Shelf"), 0, 1);
    Step(30);
    EXPECT_NEAR(outer->Alpha(), 0.5, 0.01);
    EXPECT_NEAR(inner->Alpha(), 0.25, 0.01);
    // One of the faded images disappears halfway, and the fade must still finish on the other.
    Destroy(Toy);
    Step(30);
    EXPECT_EQ(outer->GetColor(), Color::White().WithAlpha(0));
}

TEST(Easing, NoEaseButHoldJumps) {
    // Goes through the enumerators by reflection, so an ease added later is checked without a
    // change here. A step of a thousandth may change the value by at most 0.02, which leaves room
    // for steep curves but not for jumps.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto ease) {
        for (int i = 0; i < 1000 && ease.value != Ease::Hold; ++i) {
            ASSERT_NEAR(Eased(ease.value, i / 1000.f), Eased(ease.value, (i + 1) / 1000.f), 0.02) << ease.name;
        }
    });
}

TEST(Easing, ACurvePassesThroughItsPointsWithoutOvershooting) {
    // The steep rise to 0.95 followed by a nearly flat stretch would carry a plain smooth curve
    // above 1. Outside its points the curve keeps its first and last values.
    const AnimationCurve curve{{{0, 0}, {0.2f, 0.95f}, {0.9f, 1}, {1, 0.5f}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 0.95f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 0.5f);
    for (int i = 0; i < 100; ++i) {
        EXPECT_LE(curve.Evaluate(i / 100.f), 1.0001f);
    }
    // Two points make a straight line: 0.5 of 2 along is a quarter, and a quarter of 4 is 1.
    EXPECT_NEAR((AnimationCurve{{{0, 0}, {2, 4}}}).Evaluate(0.5f), 1, 1e-5);
}

}  // namespace
}  // namespace engine
