/*
 * Tidies single things and checks where they end up, how often they are rewarded and what the
 * pictures, shadows and shelves around them show. Each test enters a room with just the things it
 * names and notes the nodes it wants to compare. It then moves them through the child, or lets the
 * player go on to a certain point. The reward count starts at nothing in each test, so the totals
 * also prove that nothing was rewarded twice.
 */
#include <set>

#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "game/scenes/room/shelves.h"
#include "room_test.h"

namespace game {
namespace {

using testing::SizeIs;

TEST_F(RoomTest, AToyFliesBackFromAMissAndIsRewardedOnceAtItsPlace) {
    Enter({"Toys/drum", "Toys/rings"});
    const auto drum = Room().RoomObjects.at(0);
    const Ref<Node> node = drum->GetNode();
    // Noted while the toy still lies untouched: its parent marks the spot to which it must return.
    const auto spot = node->Parent();
    EXPECT_THAT(AwaitHint(), IsAt(drum->ObjectPlace->GetPlace()));

    Child.Grab(node);
    Child.CarryTo(Vec2(150, 100));
    Child.LetGo();
    Child.Wait(1);
    EXPECT_THAT(node->Position(), IsAt(spot));

    Child.Drag(node, drum->ObjectPlace->GetNode());
    Child.Wait(1);
    // Tries to pull the toy away again after it has been put in place. It must stay there, and the
    // count must stay at one; of the two toys only the rings are then left in the list.
    Child.Drag(node, spot);
    Child.Wait(1);
    EXPECT_THAT(node->Position(), IsAt(drum->ObjectPlace->GetPlace()));
    EXPECT_EQ(Rewards(), 1);
    EXPECT_THAT(Room().RoomObjects, SizeIs(1));
}

TEST_F(RoomTest, AToyCaughtInFlightIsNotLeftWhereItIsLetGo) {
    Enter({"Toys/drum"});
    const Ref<Node> drum = The<Toy>()->GetNode();
    const auto spot = drum->Parent();
    Child.Grab(drum);
    Child.CarryTo(Vec2(150, 100));
    Child.LetGo();

    // No time passes between letting go and pressing again, so the drum is caught while flying
    // back.
    Hand.Down(ScreenPoint(*drum));
    Hand.SlideTo(Hand.Position() + Vec2(0, 40));
    // Holding still for a second gives the interrupted flight time to end. If it were still
    // running, the drum would not count as dragged afterwards.
    Child.Wait(1);
    Hand.SlideTo({100, 300});
    EXPECT_EQ(The<Toy>()->Status, ObjectStatus::Dragged);
    Child.LetGo();
    Child.Wait(1);

    EXPECT_THAT(drum->Position(), IsAt(spot));
}

TEST_F(RoomTest, OnlyThePlacesOfThingsToTidyAreEmpty) {
    Enter({"Toys/drum"});

    // Child 0 of a place is the picture of the thing standing there. It is hidden for the drum,
    // which is out in the room, and shown for the rings, which are not.
    EXPECT_FALSE(Room().GetPlace(1, "drum")->GetNode().Child(0).IsActiveSelf());
    EXPECT_TRUE(Room().GetPlace(5, "rings")->GetNode().Child(0).IsActiveSelf());
}

// Places 32 and 33 each have a picture that must vanish when a toy of this room is to stand there.
// The train has its own place, 31, but that lies on the robot's spot, so it hides the picture at
// 32 just as the robot does. The duck hides the one at 33, and the drum neither.
TEST_F(RoomTest, APictureOnTheShelfGivesWayToAnyToyThatIsToStandOnItsSpot) {
    const auto isShown = [](int place) {
        return Room().GetPlace(place, "")->GetNode().Find("Resident")->IsActiveSelf();
    };
    for (const auto& [thing, robot, dino] : {std::tuple("DirtyToys/robot", false, true),
                                             {"DirtyToys/train", false, true},
                                             {"DirtyToys/duck", true, false},
                                             {"Toys/drum", true, true}}) {
        Enter({thing}, Floor::Sweeping, Toss::Stains, [] {
            auto& train = Room().GetPlace(31, "train")->GetNode();
            // One unit apart, the two places no longer have equal positions, so the overlap has to
            // be found with some tolerance.
            train.SetAnchoredPosition(train.AnchoredPosition() + Vec2(1, 0));  // Still on the robot's spot.
        });
        EXPECT_EQ(isShown(32), robot) << thing;
        EXPECT_EQ(isShown(33), dino) << thing;
    }
}

TEST_F(RoomTest, AShadowKeepsUpWithItsThingInTheFrameATweenMovesIt) {
    Enter({"Toys/drum"});
    const Ref<Node> drum = The<Toy>()->GetNode();
    const auto& shadow = *drum->Parent()->Parent()->GetComponent<SpotShadow>();
    Tween::MoveLocal(drum, drum->LocalPosition() + Vec2(0, 90), 0.5f);
    for (int frame = 0; frame < 20; ++frame) {
        Session.Step();
        // The shadow fades with the distance from the spot: 1 at 0, 0.5 at 60, and 0.25 at the
        // tween's end, 90 away. Checking after each step shows that it uses the position of the
        // same frame and not of the one before.
        EXPECT_NEAR(shadow.Shadow->Alpha(), 1 - glm::length(drum->LocalPosition()) / 120, 1e-4f) << frame;
    }
}

TEST_F(RoomTest, TheDrawersToysGetASlotEachAndThenTheDrawerIsShut) {
    Enter({"Shelves/drawer"});
    const auto drawer = The<Shelf>();
    const auto gap = drawer->ObjectPlace->PlaceHolder;
    const auto toys = FindObjectsOfType<ShelfToy>();
    ASSERT_THAT(toys, SizeIs(3));
    EXPECT_TRUE(gap->IsActiveSelf());

    // The drawer becomes active only when its last toy is in. Until then it is not itself a thing
    // to tidy.
    PlayUntil([&] { return drawer->Status == ObjectStatus::Active; });
    std::set<float> slots;
    for (const auto& toy : toys) {
        EXPECT_THAT(toy->GetNode().Position(), IsAt(toy->TipTarget));
        EXPECT_FALSE(Child.CanReach(toy->GetNode()));
        // Collects the slots' x positions; three different values prove that no two toys share a
        // slot.
        slots.insert(toy->TipTarget->Position().x);
    }
    EXPECT_THAT(slots, SizeIs(3));
    EXPECT_THAT(Room().RoomObjects, ElementsAre(drawer));

    PlayUntilPanel("SweepPanel");
    EXPECT_FALSE(drawer->GetNode().IsActiveSelf());
    EXPECT_FALSE(gap->IsActiveSelf());
    // Three toys and the drawer itself.
    EXPECT_EQ(Rewards(), 4);
}

TEST_F(RoomTest, TheChestOpensForCleanAndMuddyToysAndShutsOnTheLast) {
    const auto original = Resources::Load<Template>("ObjectPrefabs/Shelves/chest");
    original->Root().GetComponent<Chest>()->ToysIds = {11, 15, 16};
    Enter({"Shelves/chest"});
    const auto chest = Room().Chest;
    // A copy of the list as it is at the start, since the chest's own list shrinks with each toy
    // put in.
    const auto toys = chest->ActiveObjects;
    EXPECT_TRUE(chest->ClosedChest->IsActiveSelf());

    // With one toy left the chest must still be open; it shuts only after that one.
    PlayUntil([&] { return chest->ActiveObjects.size() == 1; });
    EXPECT_FALSE(chest->ClosedChest->IsActiveSelf());

    PlayUntilPanel("SweepPanel");
    Child.Wait(1);
    EXPECT_TRUE(chest->ClosedChest->IsActiveSelf());
    for (const auto& toy : toys) {
        EXPECT_FALSE(toy->GetNode().IsActiveInHierarchy()) << toy->GetName();
    }
    // One for each toy. Unlike the drawer, the chest brings no reward of its own.
    EXPECT_EQ(Rewards(), 3);
}

TEST_F(RoomTest, ClothesEndFoldedOnTheirShelves) {
    Enter({"Things/sweater", "Ironing/dress"});
    const auto sweater = The<Cloth>();
    const auto dress = The<WhaledCloth>();

    PlayUntilPanel("SweepPanel");

    EXPECT_FALSE(sweater->Whaled->IsActiveSelf());
    EXPECT_TRUE(sweater->Complete->IsActiveSelf());
    EXPECT_THAT(dress->GetNode().Position(), IsAt(dress->ObjectPlace->GetPlace()));
    // The picture used for ironing has faded out completely, and the folded one has taken over.
    EXPECT_EQ(dress->CleanPicture->Alpha(), 0);
    EXPECT_EQ(dress->CompledCloth->GetComponent<Image>()->Alpha(), 1);
}

TEST_F(RoomTest, EachPaintingCountsOnceAndTheLastIsPraised) {
    Enter({"Things/boat_painting", "Things/rainbow_painting", "Toys/drum"});
    const auto paintings = FindObjectsOfType<Painting>();

    Child.Tap(paintings[0]->GetNode());
    // The second tap falls on a painting that is already straight and must not be rewarded again.
    Child.Tap(paintings[0]->GetNode());
    Child.Wait(1);
    EXPECT_NEAR(paintings[0]->GetNode().LocalRotation(), 0, 0.01f);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_THAT(Session.TakeSounds(), Not(Contains("paintings_fixed")));

    // The praise depends on the paintings alone: the drum is still lying about when it is heard.
    Child.Tap(paintings[1]->GetNode());
    EXPECT_THAT(Session.TakeSounds(), Contains("paintings_fixed"));
}

}  // namespace
}  // namespace game
