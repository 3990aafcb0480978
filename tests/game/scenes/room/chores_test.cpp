/*
 * Plays the chores of the room (cleaning toys, mopping, foaming stains, gluing cracks, patching)
 * and checks the details that are easy to break along the way. Tests enter a room with chosen
 * things, play on until a certain panel is up, and from there either act with a finger or call the
 * controllers' contact checks directly when contacts must be counted. What they look at ranges
 * from screen pixels and drawing order to phases, rewards and hints. References to things taken
 * early are kept on purpose, as they turn false once the object is destroyed.
 */
#include <numbers>

#include "engine/graphics/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/popups/popup_manager.h"
#include "game/core/progress.h"
#include "game/scenes/room/cracks.h"
#include "game/scenes/room/dirty_toy.h"
#include "game/scenes/room/floor.h"
#include "game/scenes/room/foam_spots.h"
#include "game/scenes/room/torn_toy.h"
#include "room_test.h"

namespace game {
namespace {

using testing::SizeIs;

/// A point of the node's own space on the screen.
Vec2 OnScreen(const Node& node, Vec2 local) {
    // Read from right to left: the point goes from the node's space to the world, then through the
    // canvas to the screen.
    return Canvases::WorldToScreen(node) * (node.LocalToWorld() * local);
}

TEST_F(RoomTest, MudIsGoneUnderAStrokeAndStillThereBesideIt) {
    Enter({"DirtyToys/train"});
    const auto train = The<DirtyToy>();
    PlayUntilPanel("CleaningPanel");
    const auto look = [&](Vec2 local) {
        const Vec2 point = OnScreen(train->GetNode(), local);
        // Screen points and the captured picture count y from opposite ends, so it is turned over:
        // on a screen 1000 high, y 900 is read at 100.
        return Graphics::Capture().At(static_cast<int>(point.x), static_cast<int>(playtest::ScreenSize().y - point.y));
    };
    const Vec2 chimney(156, 108);
    const Vec2 wheel(186, -186);
    const Vec2 cab(-198, 90);
    const std::array muddy{look(chimney), look(wheel), look(cab)};
    // Hiding the mud for one capture gives the clean colour to compare with later; it must be back
    // on before the stroke.
    train->DirtImage->SetEnabled(false);
    const auto cleanChimney = look(chimney);
    train->DirtImage->SetEnabled(true);
    // If mud and toy had the same colour here, the check after the stroke would prove nothing, so
    // the test stops.
    ASSERT_NE(cleanChimney, muddy[0]);

    Child.Grab(Item(0)->GetNode());
    Child.CarryTo(OnScreen(train->GetNode(), chimney));
    Child.LetGo();
    Child.Wait(1.5f);

    EXPECT_EQ(look(chimney), cleanChimney);
    EXPECT_EQ(look(wheel), muddy[1]);
    EXPECT_EQ(look(cab), muddy[2]);
}

TEST_F(RoomTest, RubbingEndsOnceWithAThirdLeftOrAtTheLastSpeck) {
    // Rubbing is done when no more than a third is left: 9 specks end at 6 with 3 left, 3 end at 2
    // with 1 left. Of 2 specks, one left is still a half, so both must go.
    for (const auto& [specks, toRub] : {std::pair(2, 2), {3, 2}, {9, 6}}) {
        Enter({"DirtyToys/duck"});
        PlayUntilPanel("CleaningPanel");
        auto& cleaner = CleaningCamera::Instance();
        const auto duck = The<DirtyToy>();
        const ColliderList dirt(duck->Colliders.begin(), duck->Colliders.begin() + specks);
        int completions = 0;
        // Starts the cleaning anew with just the chosen specks and a callback that counts, in
        // place of the scene's own.
        cleaner.InitCleaning(duck->Dirt, duck, dirt, [&] { ++completions; });
        const auto brush = Item(1).As<Broom>();
        brush->Status = ObjectStatus::Dragged;

        for (int i = 0; i < specks; ++i) {
            // Looked at before speck i is rubbed, when i specks are gone. Comparing the count with
            // a truth value also catches a second completion, since 2 equals neither 0 nor 1.
            EXPECT_EQ(completions, i >= toRub) << i << " of " << specks;
            cleaner.CheckCollistion(*brush, *dirt[i], "clean_toy");
            // A speck that has been rubbed is refused, so it cannot count twice.
            EXPECT_FALSE(cleaner.CheckCollistion(*brush, *dirt[i], "clean_toy"));
            cleaner.CheckEnd(*brush);
        }
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(RoomTest, ABigToolPaintsWiderForOneDragAndOnlyOverTheDirt) {
    Enter({"DirtyToys/train"});
    const auto train = The<DirtyToy>();
    PlayUntilPanel("CleaningPanel");
    const auto brush = Item(0).As<Broom>();
    const auto cleaner = Ref(CleaningCamera::Instance());
    const Vec2 usual = cleaner->BrushSize();
    brush->BrushSizeMult = 2;

    // The second drag shows that the multiplier starts from the usual size again: doubling what
    // the first drag left behind would give four times.
    for (int drag = 0; drag < 2; ++drag) {
        Child.Grab(brush->GetNode());
        EXPECT_EQ(cleaner->BrushSize(), usual * 2.f);
        // The head is 140 wide, so it reaches the toy from 370 off its middle.
        Child.CarryTo(OnScreen(train->GetNode(), {365, 0}), {}, brush->Wash);
        const Vec2 atTheEdge = cleaner->DrawPosition;
        // The position is a share of the toy's width of 600, counted from its left edge: (365 +
        // 300) / 600 is about 1.108. Above 1 the middle of the head is already off the toy, while
        // its rim still touches.
        EXPECT_NEAR(atTheEdge.x, 665 / 600.f, 0.005f);
        Child.CarryTo(OnScreen(train->GetNode(), {375, 0}), {}, brush->Wash);
        // At 375 the head is 5 past its reach, so the last position stays as it was.
        EXPECT_EQ(cleaner->DrawPosition, atTheEdge);
        Child.LetGo();
        Child.Wait(1);
        EXPECT_EQ(cleaner->BrushSize(), usual);
    }
}

/// Where a node comes in the order of drawing: its sibling indices from the top of the scene. A later one is drawn
/// above.
std::vector<int> DrawingOrder(Node& node) {
    // The walk goes upwards, so each index is put in front and the top one ends up first. Vectors
    // compare element by element: {0, 2, 5} comes before {0, 3}, and a parent, being a shorter
    // beginning, before its children.
    std::vector<int> order;
    for (Ref<Node> at = node; at; at = at->Parent()) {
        order.insert(order.begin(), at->SiblingIndex());
    }
    return order;
}

TEST_F(RoomTest, WhatIsHeldUpToBeBrushedOrIronedLiesOverTheCandies) {
    for (const char* thing : {"DirtyToys/duck", "Ironing/dress"}) {
        SCOPED_TRACE(thing);
        Enter({thing});
        const auto held = The<DirtyToy>();
        Hand.Tap(ScreenPoint(held->GetNode()));
        // Waits out the flight to the close-up, with a little to spare.
        Child.Wait(GlobalSettings::Current().ToyFlySpeed + 0.2f);
        ASSERT_EQ(held->Status, ObjectStatus::Dragged) << "held up";

        // The candies come after the thing is held up, so merely being newer must not put them
        // above it.
        CandyCollector::Instance().SpawnCandies(2, 1);
        const auto candies = FindObjectsOfType<Candy>();
        ASSERT_THAT(candies, SizeIs(2));
        for (const auto& candy : candies) {
            EXPECT_LT(DrawingOrder(candy->GetNode()), DrawingOrder(*held->BigImageObject));
        }
    }
}

TEST_F(RoomTest, AMirroredToyIsCleanedMirroredAndLandsSmallAndClean) {
    Enter({"DirtyToys/duck"});
    const auto duck = The<DirtyToy>();
    // Mirrors the stored start scale and gives the same value to the node, so the two agree when
    // the toy later goes back to its own scale.
    duck->GetNode().SetLocalScale(duck->StartScale *= Vec2(-1, 1));

    PlayUntilPanel("CleaningPanel");
    EXPECT_EQ(duck->GetNode().LocalScale(), Vec2(-1, 1));

    PlayUntilPanel("SweepPanel");
    EXPECT_FALSE(duck->BigImageObject);
    EXPECT_FALSE(duck->LittleDirt->IsActiveSelf());
    EXPECT_TRUE(duck->LittleImageObject->IsActiveSelf());
    EXPECT_THAT(duck->GetNode().Position(), IsAt(duck->ObjectPlace->GetPlace()));
}

TEST_F(RoomTest, AThingLetGoJustBeforeACloseUpDoesNotTakeItsHint) {
    Enter({"Toys/drum", "DirtyToys/duck"});
    const auto duck = The<DirtyToy>();

    // The drum is let go just before the duck is tapped, so it is still settling when the close-up
    // opens and could claim the hint for itself.
    Hand.Tap(ScreenPoint(Room().RoomObjects.at(0)->GetNode()));
    Hand.Tap(ScreenPoint(duck->GetNode()));
    Child.Wait(1);

    const Vec2 finger = AwaitHint();
    EXPECT_THAT(finger, IsAt(&duck->GetNode()));
}

TEST_F(RoomTest, OnlyOneBucketIsTakenAndOnlyTheWetMopCleans) {
    Enter({}, Floor::Washing);
    const auto washing = Room().WashFloorController;
    const std::array buckets{Item(0), Item(2)};
    // The first bucket is pulled a little out before the second is tapped; the second must then be
    // refused and removed.
    Hand.Down(ScreenPoint(buckets[0]->GetNode()));
    Hand.SlideTo(Hand.Position() + Vec2(0, -40));
    Hand.Tap(ScreenPoint(buckets[1]->GetNode()));
    PlayUntilPanel("MopPanel");
    EXPECT_EQ(washing->Bucket, buckets[0]);
    EXPECT_FALSE(buckets[1]);
    EXPECT_EQ(washing->Bucket->FoamRect->LocalScale(), Vec2(1));
    EXPECT_THAT(AwaitHint(), IsAt(&washing->Bucket->GetNode()));

    const auto mop = Item(2).As<Mop>();
    Child.Grab(mop->GetNode());
    // Draws the dry mop across the mud from one side to the other. It has to go back to the panel
    // with each mud collider still enabled.
    Child.CarryTo(OnScreen(washing->FloorDust->GetNode(), {560, -110}));
    Child.CarryTo(OnScreen(washing->FloorDust->GetNode(), {-400, -110}));
    Child.LetGo();
    Child.Wait(1);
    EXPECT_EQ(mop->GetNode().Parent(), mop->ScrollPlace);
    for (const auto& mud : washing->FloorDust->GetNode().GetComponents<Collider>()) {
        EXPECT_TRUE(mud->IsEnabled());
    }

    Child.Drag(mop->GetNode(), washing->Bucket->GetNode());
    // Dipping takes a moment, so wetness is awaited. The hint, which pointed at the bucket while
    // the mop was dry, then moves to the floor.
    ASSERT_TRUE(Child.WaitUntil([&] { return mop->Wet; }, 5));
    EXPECT_THAT(AwaitHint(), IsAt(&washing->FloorDust->GetNode()));
    PlayUntilPanel("SprayPanel");
    EXPECT_EQ(Rewards(), 1);
}

/// Treats the stains' bubbles without a tool.
class FoamTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        Enter({}, Floor::None);
        Bubbles = FindObjectsOfType<Bubble>();
        // The tests address bubbles by index up to 24. A fatal failure in SetUp keeps the test
        // body from running with a different number.
        ASSERT_THAT(Bubbles, SizeIs(24));
    }

    /// Three contacts with each of them.
    void Treat(int first, int end, bool grow) {
        // Contacts are the outer loop so that one wait serves the whole range: a bubble takes no
        // further step while it grows. The range leaves out end, so (0, 18) treats eighteen
        // bubbles.
        for (int contact = 0; contact < Bubble::BubbleStartHealth; ++contact) {
            for (int i = first; i < end; ++i) {
                Room().DirtSpotController->CheckTrigger(*Bubbles[i]->Collider, grow);
            }
            Child.Wait(0.25f);
        }
    }

    /// Ends the spraying as the spray in hand would.
    void Spray() {
        // Nineteen full bubbles are enough to end the pass. Those filled earlier just refuse
        // further contacts, so this may follow a partial Treat.
        Treat(0, 19, true);
        PanelController::ReturnPanel();
    }

    /// Takes a tool of the pass, puts its working end on the bubble and scrubs there in small circles that never leave
    /// it, for two seconds.
    void Scrub(const Bubble& bubble) {
        const auto tool = Child.GrabFromPanel();
        ASSERT_TRUE(tool);
        Child.CarryTo(bubble.GetNode(), {}, tool->GetNode());
        const Vec2 middle = Hand.Position();
        for (int frame = 0; frame < 2 * playtest::Session::FramesPerSecond; ++frame) {
            // One circle takes 24 frames, so frame 6 is a quarter turn. With a radius of 10 the
            // tool stays on the bubble, and its steps must come without leaving and entering
            // again.
            const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / 24;
            Hand.Approach(middle + playtest::Pixels(10) * Vec2(std::cos(turn), std::sin(turn)));
            Hand.NextFrame();
        }
        Child.LetGo();
    }

    static bool IsSoaking() { return Room().DirtSpotController->Timer->IsActiveSelf(); }

    std::vector<Ref<Bubble>> Bubbles;
};

TEST_F(FoamTest, ABubbleTakesThreeStepsButNoneWhileItGrows) {
    auto& spots = *Room().DirtSpotController;
    spots.CheckTrigger(*Bubbles[0]->Collider, true);
    // A contact during growth is accepted but adds no step, which is why the scale below is one
    // third and not two.
    EXPECT_TRUE(spots.CheckTrigger(*Bubbles[0]->Collider, true));
    Child.Wait(0.25f);
    EXPECT_NEAR(Bubbles[0]->ImageRect->LocalScale().x, 1 / 3.f, 0.001f);

    // Two of these three contacts bring the bubble to full size; the third finds it full and
    // changes nothing.
    Treat(0, 1, true);
    EXPECT_NEAR(Bubbles[0]->ImageRect->LocalScale().x, 1, 0.001f);
    EXPECT_FALSE(spots.CheckTrigger(*Bubbles[0]->Collider, true));
}

TEST_F(FoamTest, EachPassEndsAtTheNineteenthBubbleAndTheHintNeverShowsAWipedOne) {
    Treat(0, 18, true);
    EXPECT_FALSE(IsSoaking());
    Spray();
    EXPECT_TRUE(IsSoaking());
    PlayUntilPanel("SpongePanel");

    // Eighteen wiped bubbles are one short of the end, so the phase must not have moved on.
    Treat(0, 18, false);
    EXPECT_EQ(Room().CurrentPhase(), RoomController::Phase::Second);
    for (int i = 0; i < 5; ++i) {
        // One contact of three leaves each of these five unwiped, so the phase goes on and a hint
        // is still due. It may point at any bubble not yet finished.
        Room().DirtSpotController->CheckTrigger(*Bubbles[18 + i]->Collider, false);
        const Vec2 finger = AwaitHint();
        EXPECT_TRUE(std::ranges::any_of(Bubbles, [&](const auto& bubble) {
            return !bubble->Finish && testing::Matches(IsAt(&bubble->GetNode()))(finger);
        }));
    }

    Treat(18, 24, false);
    EXPECT_EQ(Room().CurrentPhase(), RoomController::Phase::Completed);
    EXPECT_EQ(Rewards(), 1);
}

TEST_F(FoamTest, ScrubbingOnOneBubbleFillsItAndThenWipesItAway) {
    PlayUntilPanel("SprayPanel");
    const Bubble& bubble = *Bubbles[0];
    Scrub(bubble);
    // A full bubble switches its collider off, so further scrubbing in the same pass cannot reach
    // it.
    EXPECT_FALSE(bubble.Collider->IsEnabled());
    EXPECT_NEAR(bubble.ImageRect->LocalScale().x, 1, 0.001f);

    // Fills the other bubbles needed to end the pass, as the sponge comes only after the foam has
    // soaked.
    Spray();
    PlayUntilPanel("SpongePanel");
    Scrub(bubble);
    EXPECT_TRUE(bubble.Finish);
}

TEST_F(FoamTest, APauseWhileTheFoamSoaksLeavesTheSpongeItsHints) {
    Spray();
    Child.Tap(Node::FindWithName("PauseButton"));
    Child.Wait(5);
    // The soaking timer has to stand still under the popup, or the sponge would come during the
    // pause.
    EXPECT_TRUE(IsSoaking());
    PopupManager::Instance().CloseCurrentPopup();

    PlayUntilPanel("SpongePanel");
    // Where the hint points does not matter here, just that one comes, so the result is dropped.
    AwaitHint();
}

TEST_F(RoomTest, TwoCracksAreGluedOrTheClosetsAloneWhoseDoorStays) {
    for (const bool isCloset : {false, true}) {
        Enter({}, Floor::None, Toss::Cracks, [&] {
            auto& cracks = Room().GlueController->Cracks;
            // The braces copy both entries before the list is overwritten, so it can be cut down
            // from its own contents. With entry 3, the closet's, the other crack is left out and
            // one remains.
            cracks = {cracks[1], cracks[isCloset ? 3 : 2]};
        });
        const auto gluing = Room().GlueController;
        const int cracks = isCloset ? 1 : 2;
        ASSERT_THAT(Room().RoomObjects, SizeIs(cracks));

        PlayUntilPanel("GluePanel");
        auto& tube = *Item(0).As<Glue>();
        const auto spots = FindObjectsOfType<GlueSpot>();
        for (int i = 0; i < 15; ++i) {
            // Checked before each contact: the timer must still be off after fourteen spots and on
            // after the fifteenth.
            EXPECT_FALSE(gluing->Timer->GetNode().IsActiveSelf()) << i;
            gluing->CheckGlueCollision(*spots[i]->Collider, tube);
        }
        EXPECT_TRUE(gluing->Timer->GetNode().IsActiveSelf());
        EXPECT_EQ(spots.back()->Image->GetColor(), tube.Color);

        PlayToTheEnd();
        Child.Wait(1);
        EXPECT_EQ(Rewards(), cracks);
        EXPECT_THAT(FindObjectsOfType<Crack>(), IsEmpty());
        // A glued crack goes away with its base, except for the closet's, which stays under
        // ClosetPlace as the door.
        EXPECT_THAT(FindObjectsOfType<CrackBase>(), SizeIs(isCloset ? 1 : 0));
        EXPECT_EQ(gluing->ClosetPlace->ChildCount(), isCloset ? 1 : 0);
    }
}

TEST_F(RoomTest, APatchCanBeChangedUntilTheFirstStitchAndStaysOnTheToy) {
    Enter({"Things/teddy", "Toys/drum"});
    const auto teddy = The<TornToy>();
    const Ref<Node> drum = Room().RoomObjects.at(1)->GetNode();
    Child.Tap(teddy->GetNode());
    Child.Wait(1);
    const auto closeUp = TornToyGame::CurrentTornBase();
    // Kept by reference, since the panel's own numbering changes when a patch leaves it.
    const std::array patches{Item(0), Item(1), Item(2)};

    // Going from 2 to 0 and back to 2 shows that a replaced patch returns to the panel and can be
    // taken again.
    for (const int choice : {2, 0, 2}) {
        EXPECT_TRUE(Child.Drag(patches[choice]->GetNode(), closeUp->TornRect));
        Child.Wait(0.5f);
        EXPECT_EQ(TornToyGame::CurrentPatch(), patches[choice]);
    }
    EXPECT_THAT(PanelController::GetPanel()->PanelObjects, ElementsAre(patches[0], patches[1]));
    // Remembered now, to be compared with the room's toy after the close-up is gone.
    const auto chosen = patches[2].As<Patch>()->PatchImage->GetSprite();

    const auto zone = closeUp->StitchesList.at(0)->GetNode().Parent();
    Child.Tap(zone);
    Child.Wait(1);
    // A second tap right after stitching has begun must not disturb it. The panel is gone by now,
    // so the patch can no longer be changed, and the drum is out of reach behind the close-up.
    Hand.Tap(ScreenPoint(*zone));
    EXPECT_THAT(closeUp->StitchesList, SizeIs(7));
    EXPECT_EQ(PanelName(), "");
    EXPECT_FALSE(Child.CanReach(drum));

    PlayUntil([&] { return closeUp->StitchesList.empty(); });
    Child.Wait(1);
    EXPECT_FALSE(closeUp);
    EXPECT_EQ(teddy->TornImage->GetSprite(), chosen);
    EXPECT_THAT(teddy->GetNode().Position(), IsAt(teddy->ObjectPlace->GetPlace()));
    // The mended teddy has left the list of things to do, and the drum remains. The blocker must
    // be off again, or the drum could not be touched.
    EXPECT_THAT(Room().RoomObjects, SizeIs(1));
    EXPECT_FALSE(PanelController::Instance().EventBlocker->IsActiveSelf());
}

}  // namespace
}  // namespace game
