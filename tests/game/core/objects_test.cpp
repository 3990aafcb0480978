/*
 * Puts the sandbox's toys through presses, drags and flights, and reads back their status, parent
 * node and position at each stage. The fixture boots the scene before each test. Flights take
 * simulated time, so a test has to let time pass between the release of a toy and the checks on
 * where it ended. Reports to the room are read from the lists that SandboxRoom keeps.
 */
#include "engine/timing/time.h"
#include "game/core/objects/object_info.h"
#include "sandbox.h"

namespace game {
namespace {

using namespace testing;
using Objects = SandboxTest;

TEST_F(Objects, AToyLetGoElsewhereFliesBackAndRestsAMomentBeforeTheNextDrag) {
    SandboxToy& drum = Drum();
    const Vec2 home = drum.GetNode().Position();
    Press(At("Drum"));
    Slide(At("Basin"), 0.4f);
    EXPECT_EQ(drum.Status, ObjectStatus::Dragged);
    EXPECT_THAT(drum.GetNode().Position(), IsNear(NodeAt("Basin").Position()));
    EXPECT_FLOAT_EQ(drum.GetNode().LocalScale().x, 1.3f);

    Release();
    // Waiting for the status instead of a fixed time stops at the very start of the rest after the
    // flight, which the next drag has to fall into.
    ASSERT_TRUE(PassUntil([&] { return drum.Status == ObjectStatus::Active; }));
    EXPECT_THAT(drum.GetNode().Position(), IsNear(home));
    EXPECT_FLOAT_EQ(drum.GetNode().LocalScale().x, 1);
    EXPECT_EQ(drum.Failures, 1);

    // This drag falls into the rest, so the toy stays Active although it is pulled towards its own
    // shelf. After 0.2 seconds more, the same press takes hold.
    Drag(At("Drum"), At("Shelf"), 0.1f);
    EXPECT_EQ(drum.Status, ObjectStatus::Active);
    Pass(0.2f);
    Press(At("Drum"));
    Slide(At("Basin"));
    EXPECT_EQ(drum.Status, ObjectStatus::Dragged);
}

TEST_F(Objects, AToyOnItsPlaceLandsThereAndReportsOnce) {
    SandboxToy& drum = Drum();
    drum.ChangeStatus(ObjectStatus::Active);
    Drag(NodeAt("Drum"), NodeAt("Shelf"));
    // The shelf's collider goes off as soon as the flight begins, while the room hears of the toy
    // only once it has landed.
    EXPECT_EQ(drum.Status, ObjectStatus::Flying);
    EXPECT_THAT(Room().Done, IsEmpty());
    EXPECT_FALSE(ComponentAt<Collider>("Shelf").IsEnabled());

    Land();
    EXPECT_EQ(drum.Status, ObjectStatus::Completed);
    EXPECT_EQ(drum.GetNode().Parent(), &NodeAt("Shelf"));
    EXPECT_THAT(drum.GetNode().LocalPosition(), IsNear(Vec2()));
    EXPECT_THAT(Room().Done, SizeIs(1));
    EXPECT_EQ(drum.Failures, 0);
}

class ShelvedToy : public RoomObject, public IShelfToy {
public:
    std::string ShelfName() const override { return "Cupboard"; }
    Ref<Node> ShelfTransitionPoint() const override { return Door; }

    // Null until a test sets it, which is the case that the first Success() logs as an error.
    Ref<Node> Door;
};

TEST_F(Objects, AShelfToyGoesByItsShelfsPointAndIsBlockedAllTheWay) {
    const auto node = Node::Create("Toy", NodeAt("Play"));
    const auto toy = node->AddComponent<ShelvedToy>();
    node->AddComponent<BoxCollider>();
    const auto check = node->AddComponent<CheckPosition>();
    check->InitCheckPosition({{3, 3}}, {});
    check->Success();
    EXPECT_THAT(TakeErrors(), ElementsAre("Assing ObjectTransitionPoint on -Cupboard"));

    toy->Door = NodeAt("Basin");
    check->Success();
    ASSERT_TRUE(PassUntil([&] { return glm::distance(node->Position(), toy->Door->Position()) < 0.001f; }));
    // The blocker must still be on 0.35 seconds after the toy has reached the door, because it has
    // to cover both legs of the way and not just the first.
    Pass(0.35f);
    EXPECT_TRUE(toy->FlyBlocker);
    Land();
    EXPECT_THAT(node->Position(), IsNear(Vec2(3, 3)));
    EXPECT_FALSE(toy->FlyBlocker);
}

TEST_F(Objects, AllShareOneHintSoundInTenRealSeconds) {
    auto& owl = ComponentAt<RoomObject>("Owl");
    // With the scale at 0 the game's own time stands still, so only real time can count the ten
    // seconds.
    Time::SetScale(0);
    Drum().TryToPlayHintSound();
    Pass(9.5f);
    // Refused at 9.5 seconds. The refusal must not start the wait anew, or the try at 10.5 seconds
    // would come only one second into it and fail too.
    owl.TryToPlayHintSound();
    EXPECT_THAT(Room().Spoken, ElementsAre("tidy_help"));
    Pass(1);
    owl.TryToPlayHintSound();
    EXPECT_THAT(Room().Spoken, ElementsAre("tidy_help", "toy_help"));
}

TEST_F(Objects, OneIsLaidOnItsSpotLiftedToTheFrontAndPutBack) {
    SandboxToy& drum = Drum();
    Node& node = drum.GetNode();
    drum.StartAngle.Type = ObjectBase::ObjectAngle::Nine;
    drum.SetZone(NodeAt("Basin"), true);
    EXPECT_EQ(node.LocalRotation(), 90);
    drum.OnFlat = true;
    drum.FlatSurfaceOffcet = {5, 10};
    // No place in the sandbox has this id, so GetPlace returns null and InitObjectRects logs the
    // error.
    drum.Id = 7;
    drum.InitObjectRects();
    EXPECT_THAT(TakeErrors(), ElementsAre("Place Drum have no place!"));

    drum.ChangeLayer(true);
    EXPECT_EQ(drum.ObjectPlaceRect, &NodeAt("Carried"));
    drum.ChangeLayer(false);
    EXPECT_EQ(node.Parent(), &NodeAt("Basin"));
    EXPECT_THAT(node.AnchoredPosition(), IsNear(Vec2(5, -70)));
}

TEST_F(Objects, TheScannerNumbersItselfAndEverythingUnderIt) {
    const auto scanner = NodeAt("Drum").AddComponent<ObjectScanner>();
    scanner->Scan();
    // The second scan shows that the list is built afresh: appending would leave four fields
    // instead of two.
    scanner->Scan();
    ASSERT_THAT(scanner->ObjectFields, SizeIs(2));
    EXPECT_EQ(scanner->ObjectFields[0].RoomObject, &Drum());
    EXPECT_EQ(scanner->ObjectFields[1].Name, "Tutorial");
    EXPECT_EQ(scanner->ObjectFields[1].Id, 1);
}

}  // namespace
}  // namespace game
