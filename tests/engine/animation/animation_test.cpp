/*
 * Plays clips on a small scene frame by frame and checks the poses, events and errors that come of
 * it. BootWith writes the component under test into a scene as text, boots it and hands the
 * component back, after which a test starts it and moves time on with Step or Pass. What happened
 * is read from the "Arm" and "Toy" nodes or from the Witness, which clip events call by method
 * name. The expected numbers rest on 60 steps to a second.
 */
#include "engine/animation/animation.h"

#include "engine/animation/particle_system.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/graphics/draw_list.h"
#include "engine/math/random.h"
#include "engine/timing/time.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes the events of a clip, each with the angle that the node had then.
class Witness : public Component {
public:
    std::vector<std::string> Heard;
    // Must be set before a clip calls React, since calling an empty std::function throws.
    std::function<void()> Reaction;

    // The angle is rounded to a whole number, so "b" heard at 5 degrees becomes "b5". This shows
    // which pose was in force when the event fired.
    void Say(std::string word) { Heard.push_back(word + std::to_string(std::lround(GetNode().LocalRotation()))); }
    void React() { Reaction(); }

    BOOST_DESCRIBE_CLASS(Witness, (Component), (Say, React), (), ())
};

class AnimationTest : public support::EngineTest {
protected:
    AnimationTest() {
        Settings.Register = [](Registry& registry) { registry.Add<Witness>(); };
    }

    /// The component goes on a node "Toy", which has a `Witness` and an image "Arm".
    template <class T>
    T& BootWith(const std::string& fields) {
        // The fields land inside braces, so callers write them in flow style, without the outer
        // braces.
        Boot(
            "children: [{name: Toy, children: [{name: Arm, components: [{Image: {}}]}],\n"
            "  components: [{Witness: {}}, {" +
            TypeName(typeid(T)) + ": {" + fields + "}}]}]");
        return ComponentAt<T>("Toy");
    }

    static Witness& Listener() { return ComponentAt<Witness>("Toy"); }
    static float ArmAngle() { return NodeAt("Arm").LocalRotation(); }
};

TEST_F(AnimationTest, PlaysItsTracksAndHoldsTheLastPose) {
    auto& animation = BootWith<Animation>(R"(clips: {Lift: {ease: Linear, tracks: {
        Arm: {rotation: {0: 0, 1 InQuad: 80}, alpha: {0: 1, 1: 0}, active: {0: true, 0.75: false}, scale: [2, 3]}}}})");
    animation.PlayClip("Lift");
    Step(15);
    // Asking for the clip that is already running must not restart it. After 30 frames the time is
    // 0.5, and InQuad gives 80 * 0.5 * 0.5 = 20; a restart would have left the arm at 5.
    animation.PlayClip("Lift");
    Step(15);
    EXPECT_NEAR(ArmAngle(), 20, 0.01);
    EXPECT_NEAR(ComponentAt<Image>("Arm").Alpha(), 0.5, 0.01);
    EXPECT_EQ(NodeAt("Arm").LocalScale(), Vec2(2, 3));
    EXPECT_TRUE(NodeAt("Arm").IsActiveSelf());
    // 61 frames in all take the clip just past its end at 1 s.
    Step(31);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(ArmAngle(), 80);
    EXPECT_FALSE(NodeAt("Arm").IsActiveSelf());
    animation.Rewind();
    EXPECT_EQ(ArmAngle(), 0);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, AnOffsetCountsFromWhereverTheNodeWasPut) {
    auto& animation = BootWith<Animation>("clip: {tracks: {.: {offset: {0: 0, 0.1: [0, 50]}}}}");
    // From the second round on, y already holds the 50 that the last play added. The result must
    // still be 50 and not 100, so a replay may not count its own earlier offset, while a new x
    // such as 300 is kept.
    for (const float x : {10.f, 10.f, 300.f}) {
        NodeAt("Toy").SetAnchoredPosition({x, NodeAt("Toy").AnchoredPosition().y});
        animation.Play();
        Step(10);
        EXPECT_EQ(NodeAt("Toy").AnchoredPosition(), Vec2(x, 50));
    }
}

TEST_F(AnimationTest, ALongFrameCallsEachEventOnceWithItsOwnPose) {
    BootWith<Animation>(R"(clip: {loop: true, ease: Linear, tracks: {.: {rotation: {0: 0, 0.1: 10}}},
        events: {0: {call: Say, with: a}, 0.05: [{call: Say, with: b}, {call: Say, with: c}], 0.1: {call: Say, with: d}}})")
        .Play();
    // The two steps make 0.018 s, or 0.18 s of clip time: one whole lap of 0.1 s and 0.08 s of the
    // next. The second lap therefore repeats a, b and c but does not reach d.
    Time::SetScale(10);
    Running->Step(0.017f);
    Running->Step(0.001f);
    EXPECT_THAT(Listener().Heard, ElementsAre("a0", "b5", "c5", "d10", "a0", "b5", "c5"));
}

TEST_F(AnimationTest, AnEventMayStopReplayOrDestroy) {
    auto& animation = BootWith<Animation>(
        "clip: {tracks: {.: {rotation: {0: 0, 0.1: 10}}}, events: {0.1: [React, {call: Say, with: end}]}}");
    int replays = 0;
    // The first two calls start the clip again and the third stops it. Either way the rest of the
    // event's list is dropped, so "end" is not heard.
    Listener().Reaction = [&] { ++replays < 3 ? animation.Play() : animation.Stop(); };
    animation.Play();
    Pass(1);
    EXPECT_EQ(replays, 3);
    EXPECT_THAT(Listener().Heard, ElementsAre());

    const Ref<Node> toy = NodeAt("Toy");
    // The node goes away, with the animation on it, while that animation is still calling its
    // event.
    Listener().Reaction = [&] { DestroyImmediate(toy); };
    animation.Play();
    Pass(1);
    EXPECT_FALSE(toy);
}

TEST_F(AnimationTest, AFaultyClipIsReportedWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"events: {1: Pour}", "no method 'Pour'"},
        {"tracks: {Leg: {scale: 1}}", "no 'Leg'"},
        {"tracks: {.: {fill: 1}}", "with a fill"},
        {"tracks: {.: {spin: 1}}", "unknown 'spin'"},
        {"tracks: {.: {scale: {1: 1, 0.5: 2}}}", "times must rise"},
        {"tracks: {.: {scale: {1 Wobbly: 1}}}", "unknown 'Wobbly'"},
    };
    Settings.Files["resources/toy.yaml"] = "components: [{Animation: {clip: pour}}]";
    for (const auto& [fault, message] : cases) {
        Settings.Files["resources/pour.yaml"] = "type: AnimationClip\nloop: true\n" + fault;
        Boot("children: []");
        EXPECT_FALSE(Resources::Load<Template>("toy"));
        EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("pour.yaml:3"), HasSubstr(message))));
    }
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersBoolsAndClipEndsInRealTime) {
    auto& animator = BootWith<Animator>(R"(realTime: true,
        clips: {Show: {length: 0.2}, Rest: {}, Nod: {tracks: {Arm: {rotation: 30}}}},
        transitions: [{To: Show, Trigger: Show}, {From: Show, To: Rest},
                      {From: Rest, To: Nod, If: isChecked}, {From: Nod, To: Rest, Unless: isChecked}])");
    // With game time standing still, only realTime can move the animator on.
    Time::SetScale(0);
    animator.SetTrigger("Show");
    Step(5);
    EXPECT_EQ(animator.State(), "Show");
    // Show lasts 0.2 s, or 12 frames, so it is over after 20. Its transition to Rest has no
    // condition and is taken when the clip ends.
    Step(15);
    EXPECT_EQ(animator.State(), "Rest");
    animator.SetBool("isChecked", true);
    Step(5);
    EXPECT_EQ(ArmAngle(), 30);
    animator.SetBool("isChecked", false);
    Step();
    // Rest has no tracks, so the arm is back at 0 only because leaving Nod undoes what Nod had
    // posed.
    EXPECT_EQ(ArmAngle(), 0);
}

TEST_F(AnimationTest, ASkeletonBlendsWithoutJumpsAndGoesBackToIdle) {
    auto& skeleton = BootWith<Skeleton>(R"(idle: Idle, blend: 0.5, clips: {
        Idle: {loop: true, ease: Linear, tracks: {.: {rotation: {0: 0, 10: 600}}}},
        Up: {length: 1, tracks: {Arm: {rotation: 90}}}, Down: {length: 1, tracks: {Arm: {rotation: -90}}}})");
    Step(59);
    // Idle turns 600 degrees in 10 s, 1 degree a frame. An angle of 61 is reached only if naming
    // the running animation again lets it carry on.
    skeleton.SetAnimation("Idle");
    Step();
    EXPECT_NEAR(NodeAt("Toy").LocalRotation(), 61, 0.01);

    skeleton.SetAnimation("Up");
    float lowest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 15) {
            // Frame 15 is halfway through the blend of 0.5 s, so the arm is halfway to 90.
            EXPECT_NEAR(ArmAngle(), 45, 0.01);
            skeleton.SetAnimation("Down");
        }
        const float before = ArmAngle();
        Step();
        // Down is asked for in the middle of a blend and has to start from the 45 degrees shown.
        // Going from there to -90 over 30 frames averages 4.5 degrees a frame, while a jump would
        // be 135 at once.
        ASSERT_NEAR(ArmAngle(), before, 8);
        lowest = std::min(lowest, ArmAngle());
    }
    // Down is reached in full before its end leads back to Idle, which does not move the arm and
    // so returns it to 0.
    EXPECT_EQ(lowest, -90);
    EXPECT_EQ(ArmAngle(), 0);
    EXPECT_EQ(skeleton.AnimationName(), "Idle");
}

TEST_F(AnimationTest, ParticlesStreamAndLiveOutTheirTimeWithoutTouchingTheGamesDice) {
    auto& particles = BootWith<ParticleSystem>("rate: 30, burst: 5, lifetime: [1.1, 1.2], shape: Oval");
    Random::Seed(7);
    const float roll = Random::Value();
    Random::Seed(7);
    particles.Play();
    Step(61);
    // One second at 30 a second, plus the burst of 5. The shortest life is 1.1 s, so none has died
    // yet.
    EXPECT_EQ(particles.ParticleCount(), 35);
    particles.Stop();
    // Stopping ends the stream but not the particles: after 0.5 s some still live, and after 80
    // frames, about 1.33 s, even a life of 1.2 s is over.
    Step(30);
    EXPECT_TRUE(particles.IsPlaying());
    Step(50);
    EXPECT_FALSE(particles.IsPlaying());
    // The same seed gave this roll before playing, so the particles drew nothing from the shared
    // generator.
    EXPECT_EQ(Random::Value(), roll);
}

TEST_F(AnimationTest, ParticlesInWorldSpaceStayBehindAndFall) {
    // In 1 s, gravity of 200 moves a particle by 200 / 2 = 100. In world space it stays at x 200
    // and drops from 500 to 400. Otherwise it goes along with the node to 600, and the turn of 90
    // degrees points its fall to the right, to 700.
    for (const auto& [inWorld, expected] : {std::pair{"true", Vec2(200, 400)}, {"false", Vec2(700, 500)}}) {
        auto& particles = BootWith<ParticleSystem>(
            std::string("speed: 0, size: 2, gravity: 200, lifetime: 5, worldSpace: ") + inWorld);
        NodeAt("Toy").SetPosition({200, 500});
        NodeAt("Toy").SetLocalRotation(90);
        particles.Emit(1);
        NodeAt("Toy").SetPosition({600, 500});
        Step(60);
        DrawList list;
        list.Begin({1000, 1000});
        particles.Draw(list, Color::White());
        ASSERT_EQ(list.Batches().size(), 1u);
        // The particle is 2 wide, so a corner lies about 1.4 from its centre, within the
        // tolerance.
        EXPECT_LT(glm::distance(list.Batches()[0].Vertices.at(0).Position, expected), 2) << inWorld;
    }
}

}  // namespace
}  // namespace engine
