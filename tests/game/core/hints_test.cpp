/*
 * Checks the help a child gets when nothing happens for a while: a finger that taps or drags a
 * pale copy of a toy, a cloud with a picture of what is wanted, and a blink over a place. Each
 * test tells the controllers what to hint at, lets idle time pass and looks at the nodes that
 * appear in the sandbox scene. Touches, pauses and the loss of a target have to take the hint away
 * again. Copies are checked to be pictures and nothing more.
 */
#include "engine/graphics/material.h"
#include "engine/ui/image.h"
#include "game/core/hints/obloko_controller.h"
#include "sandbox.h"

namespace game {
namespace {

using namespace testing;

class Hints : public SandboxTest {
protected:
    // These look the nodes up anew at each call, because fingers and copies come and go during a
    // test and a kept reference could outlive its node.
    static Node& Finger() { return NodeAt("Hints(Clone)/Finger"); }
    static Node& Thought() { return NodeAt("Cloud/Thought"); }
    // The copy hangs on the finger itself, so it moves along with it. The result is null while
    // nothing is carried.
    static Ref<Node> Ghost() { return Finger().Find("Drum(Clone)"); }
    static std::size_t Fingers() { return FindObjectsOfType<TipThumb>().size(); }

    /// The seconds until a finger shows.
    float Idle() {
        // The condition counts its own calls, one for a frame, and the count times the length of a
        // frame gives the seconds. If no finger comes, the expectation fails here.
        int frames = 0;
        EXPECT_TRUE(PassUntil([&] { return ++frames, Fingers() > 0; }));
        return static_cast<float>(frames) * FrameSeconds;
    }

    // A copy that kept a toy's own components could act like the toy, and one that took touches
    // would stand between the player and the real thing. Inactive children are looked at too,
    // since they could be switched on later.
    static void ExpectOnlyPictures(Node& copy) {
        for (const auto& component : copy.GetComponentsInChildren<Component>(true)) {
            ASSERT_TRUE(component.As<Image>()) << TypeName(typeid(*component));
            EXPECT_FALSE(component.As<Image>()->TakesTouches());
        }
    }
};

// The first hint comes after half the usual wait. In the second part the press comes one second
// short of a whole wait, and from there the whole wait runs again: the time already spent counts
// for nothing.
TEST_F(Hints, ComeTwiceAsSoonTheFirstTimeAndEveryTouchRestartsTheCount) {
    const float wait = GlobalSettings::Current().TipAppearTime;
    TipsController::ChangeMechanics(NodeAt("Owl"));
    EXPECT_NEAR(Idle(), wait / 2, 0.1f);
    EXPECT_THAT(Finger().Position(), IsNear(NodeAt("Owl").Position()));
    EXPECT_THAT(Room().Spoken, ElementsAre("toy_help"));

    Enter();
    TipsController::ChangeMechanics(NodeAt("Owl"));
    Pass(wait - 1);
    Press(At("Owl"));
    EXPECT_NEAR(Idle(), wait, 0.1f);
}

TEST_F(Hints, TheFingerCarriesAPaleCopyAgainAndAgainUntilATouch) {
    Room().Remaining = {ComponentAt<RoomObject>("Owl"), Drum()};
    TipsController::ChangeMechanics(Room(), Room().Remaining);
    // The owl leaves the list after the hint was set, so the hint has to go by the list as it is
    // when the finger shows, and carry the drum.
    Room().Remaining = {Drum()};
    Idle();
    const auto reaches = [&](const Node& node) {
        return PassUntil([&] { return glm::distance(Finger().Position(), node.Position()) < 0.1f; }, 4);
    };
    // The operands run from left to right: shelf, drum, then shelf again. The third proves that
    // the movement repeats, with at most four seconds allowed for each.
    EXPECT_TRUE(reaches(NodeAt("Shelf")) && reaches(Drum().GetNode()) && reaches(NodeAt("Shelf")));
    EXPECT_THAT(NodeAt("Shining").Position(), IsNear(NodeAt("Shelf").Position()));
    EXPECT_TRUE(NodeAt("Shining").IsActiveSelf());
    EXPECT_FLOAT_EQ(Ghost()->GetComponent<Image>()->Alpha(), 0.4f);
    ExpectOnlyPictures(*Ghost());
    // The paleness belongs to the copy alone; the drum's own picture stays opaque.
    EXPECT_EQ(Drum().TippingImage->Alpha(), 1);

    // The press lands on the owl, not on the finger or the drum, and still clears the finger, the
    // copy and the shining.
    Press(At("Owl"));
    EXPECT_EQ(Fingers(), 0u);
    EXPECT_FALSE(Ghost());
    EXPECT_FALSE(NodeAt("Shining").IsActiveSelf());
}

// A material is shared through its pointer. If the copy faded the one it was given, the real drum
// would fade with it, so the copy's material must show 0.4 while the original stays at 1.
TEST_F(Hints, APaleCopyLeavesTheRealMaterialAlone) {
    const auto material = std::make_shared<Material>(Shader::Blend);
    Drum().TipBlendImage = Drum().TippingImage;
    Drum().TipBlendImage->SetMaterial(material);
    TipsController::ChangeMechanics(Drum(), NodeAt("Shelf"));
    Idle();
    Pass(0.2f);
    EXPECT_FLOAT_EQ(Ghost()->GetComponent<Image>()->GetMaterial()->GetColor("_Color").A, 0.4f);
    EXPECT_EQ(material->GetColor("_Color").A, 1);
}

TEST_F(Hints, ThoseAboutWhatIsGoneOrDoneShowNothing) {
    // Each case sets a hint and at once takes away what it is about, by destroying it, completing
    // it or returning the panel. The nodes are looked up inside the lambdas because each round
    // enters the scene afresh, and references taken earlier would belong to the scene before.
    const std::vector<std::function<void()>> cases = {
        [] { TipsController::ChangeMechanics(Drum(), NodeAt("Shelf")), Destroy(Drum().GetNode()); },
        [] { TipsController::ChangeMechanics(Drum(), NodeAt("Shelf")), Destroy(NodeAt("Shelf")); },
        [] { TipsController::ChangeMechanics(Drum(), NodeAt("Shelf")), Drum().Status = ObjectStatus::Completed; },
        [] { TipsController::ChangeMechanics(NodeAt("Basin")), Destroy(NodeAt("Basin")); },
        [] { TipsController::SetMultyThumbTip({NodeAt("Basin")}), Destroy(NodeAt("Basin")); },
        [] { TipsController::ChangeMechanics(Room(), Room().Remaining), Destroy(Room()); },
        [this] { TipsController::ChangeMechanics(OpenPanel(), NodeAt("Basin")), PanelController::ReturnPanel(); },
        [this] { TipsController::ChangeMechanics(OpenPanel(), NodeAt("Basin")), Destroy(NodeAt("Basin")); },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Enter();
        cases[i]();
        // Seven seconds without a finger is the success here, so PassUntil has to run out of time.
        EXPECT_FALSE(PassUntil([] { return Fingers() > 0; }, 7)) << i;
    }
}

// One finger shows for each target. Pausing removes those on show, and once the hints are
// disabled, setting them active again does not bring them back.
TEST_F(Hints, SeveralFingersTapUntilThePauseAndDisablingIsFinal) {
    TipsController::SetMultyThumbTip({NodeAt("Drum"), NodeAt("Owl")});
    Idle();
    EXPECT_EQ(Fingers(), 2u);
    EXPECT_THAT(Room().Spoken, ElementsAre("tidy_help"));
    TipsController::ChangeStatus(TipsStatus::Paused);
    Pass(7);
    EXPECT_EQ(Fingers(), 0u);

    TipsController::ChangeStatus(TipsStatus::Disabled);
    TipsController::ChangeStatus(TipsStatus::Active);
    Pass(7);
    EXPECT_EQ(Fingers(), 0u);
}

TEST_F(Hints, AnAddedSceneLeavesTheHintAndThePanelAsTheyAre) {
    Settings.Files["scenes/Extra.yaml"] = "children: []";
    Enter();
    const auto panel = OpenPanel();
    TipsController::ChangeMechanics(panel, NodeAt("Basin"));
    SceneManager::Load("Extra", LoadMode::Additive);
    Idle();
    // The panel's item is itself a clone, so the copy that the finger carries has the suffix
    // twice.
    EXPECT_TRUE(Finger().Find("Brush2(Clone)(Clone)"));
    EXPECT_EQ(PanelController::GetPanel(), panel);
}

// All of these calls fall within one frame. The drum is the first shown after the hide, and the
// two requests that follow do not replace it, so a single copy is left in the cloud.
TEST_F(Hints, TheCloudHoldsOnePictureAndClosesEvenUnderAMovingFinger) {
    OblokoController::Show(NodeAt("Owl"));
    OblokoController::Hide();
    OblokoController::Show(Drum().GetNode());
    NodeAt("Play/Owl").SetName("mop_1");
    OblokoController::Show(NodeAt("mop_1"));
    OblokoController::Show(NodeAt("Shelf"));  // It has no picture.
    Pass(0.5f);
    ASSERT_EQ(Thought().ChildCount(), 1);
    Node& copy = Thought().Child(0);
    EXPECT_EQ(copy.GetName(), "Drum(Clone)");
    EXPECT_THAT(copy.WorldBounds().Size(), IsNear(Vec2(1.2f)));
    EXPECT_FALSE(copy.Find("Tutorial")->IsActiveSelf());
    ExpectOnlyPictures(copy);

    Press(At("mop_1"));
    // The finger stays down and moving the whole time, so the cloud must close without waiting for
    // it to be lifted.
    Slide(At("Basin"), 0.4f);
    EXPECT_EQ(NodeAt("Cloud").LocalScale().x, 0);
    EXPECT_EQ(Thought().ChildCount(), 0);
}

// Two blinks are asked for in a row, and half a second later just the second is there. It is
// centred on (2, 2), so a lower corner at 1.2 means a half size of 0.8: it covers 1.6 units each
// way.
TEST_F(Hints, ANewBlinkReplacesTheOld) {
    Node& holder = NodeAt("Blink");
    TipsController::ShowBlink({0, 0}, {0.01f, 0.01f}, NodeAt("Play/Owl"));
    TipsController::ShowBlink({2, 2}, Drum().GetNode().WorldScale(), Drum().GetNode());
    Pass(0.5f);
    ASSERT_EQ(holder.ChildCount(), 1);
    EXPECT_THAT(holder.Child(0).WorldBounds().Min, IsNear(Vec2(1.2f)));
    EXPECT_EQ(holder.Child(0).GetComponent<Image>()->GetColor().ToString(), "#5b3a29c8");
    ExpectOnlyPictures(holder.Child(0));
    TipsController::RemoveBlink();
    Pass(0.5f);
    EXPECT_EQ(holder.ChildCount(), 0);
}

}  // namespace
}  // namespace game
