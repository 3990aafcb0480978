/*
 * Plays the yard from picking leaves, through laying them in the album, to sweeping the rest onto
 * a pile and emptying it into the bucket. Enter rewrites the scenario resource before the scene is
 * loaded, so each test knows exactly what lies about. PlayUntil gets the game to the stage in
 * question, and the test then moves the hand itself. The static helpers reach the scene through
 * YardController, so they need a loaded yard.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/resources.h"
#include "game/core/objects/object_info.h"
#include "game/core/objects/place.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/scenes/yard/book.h"
#include "game/scenes/yard/book_controller.h"
#include "game/scenes/yard/dust.h"
#include "game/scenes/yard/sweep_leaves_controller.h"
#include "game/scenes/yard/yard_controller.h"
#include "game/scenes/yard/yard_objects_generator.h"
#include "game/scenes/yard/yard_tools.h"
#include "playtest/child/player.h"
#include "playtest/session.h"

namespace game {
namespace {

using playtest::ScreenPoint;
using enum ScenarioYard::YardControllerType;

class YardTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(Session.TakeErrors(), testing::IsEmpty()); }

    /// Enters a yard with just these leaves and this junk.
    void Enter(const std::vector<std::string>& leaves, const std::vector<std::string>& junk = {}) {
        const auto stage = [](const char* folder, const auto& names, auto type) {
            // Both counts are the length of the list, so leaving out `junk` gives a stage with 0
            // things.
            const int count = static_cast<int>(names.size());
            return ScenarioYard::YardStage{"", names, count, count, folder, false, type};
        };
        const auto scenario = Resources::Load<ScenarioYard>("yard/scenario");
        // Changes the loaded resource itself, so it has to happen before the switch to the yard.
        scenario->YardStages = {stage("Leaves", leaves, Book), stage("Junk", junk, Junk)};
        Session.SwitchTo("Yard");
        Child.Wait(1);
    }

    /// Lets the simulated child play up to there.
    void PlayUntil(const std::function<bool()>& condition) {
        const auto player = playtest::MakePlayer("Yard");
        for (int moves = 0; !condition(); ++moves) {
            ASSERT_LT(moves, 200);
            player->Move(Child);
            Child.LetGo();
            Child.Wait(0.2f);
        }
    }

    /// Enters, fills the panel, and returns its leaves once the album is open.
    std::vector<Ref<BookLeaf>> OpenAlbum(const std::vector<std::string>& leaves) {
        Enter(leaves, {"can"});
        // The album does not exist until the panel is full. The wait after it gives the album time
        // to open, so that its leaves can be grabbed.
        PlayUntil([] { return Node::FindWithName("Album") != nullptr; });
        Child.Wait(1.5f);
        return FindObjectsOfType<BookLeaf>();
    }

    /// Moves it to that many world units to the right of the pile.
    static void Lay(Leaf& leaf, float distance) {
        leaf.GetNode().SetPosition(Sweeping().Pile->GetNode().Position() + Vec2(distance, 0));
        // The steps depend on the distance to the pile, so they have to be worked out again after
        // each move by hand.
        leaf.CalculateSteps();
    }

    /// Takes the held tool straight up, clear of everything.
    void Lift() { Child.CarryTo(Vec2(Hand.Position().x, playtest::ScreenSize().y * 0.7f)); }

    /// Brings the held tool down on it from above.
    void Stroke(Ref<Leaf> leaf) {
        // Gets above the thing first, at 70% of the screen's height, so that the tool does not
        // brush others on its way across.
        Child.CarryTo(Vec2(ScreenPoint(leaf->GetNode()).x, playtest::ScreenSize().y * 0.7f));
        Child.CarryTo(ScreenPoint(leaf->GetNode()));
        Lift();
        // Gives the swept thing time to finish its step before its position is compared.
        Child.Wait(0.4f);
    }

    /// -1 while there is no pile.
    static int PileLook() {
        const auto& looks = Sweeping().Pile->Stages;
        // The looks are ordered, and the index of the first active one tells how far the pile has
        // got.
        const auto shown = std::ranges::find_if(looks, [](const auto& look) { return look->Rect->IsActiveSelf(); });
        return shown == looks.end() ? -1 : static_cast<int>(shown - looks.begin());
    }

    // Returns a copy, so a list taken earlier keeps its order and length when things are picked up
    // or swept away.
    static std::vector<Ref<Leaf>> Lying() { return YardController::Instance()->YardObjects; }
    static SweepLeavesController& Sweeping() { return *YardController::Get<SweepLeavesController>(); }

    playtest::Session Session;
    playtest::Hand Hand{Session, [] {}};
    playtest::Child Child{Hand, 1, false, [](const std::string&) {}};
};

TEST_F(YardTest, EveryYardHasTheWantedLeavesAndWorkForBothToolsWithinReach) {
    std::set<std::size_t> sizes;
    for (int visit = 0; visit < 8; ++visit) {
        Session.SwitchTo("Yard");
        Child.Wait(1);
        // Repeats vanish in the set, so a yard may have several leaves of one kind, but none of
        // the seven ids may be missing.
        std::set<int> ids;
        for (const auto& leaf : Lying()) {
            ids.insert(leaf->Id);
            EXPECT_TRUE(Child.CanReach(leaf->GetNode())) << leaf->GetName();
            EXPECT_EQ(leaf->ObjectPlaceRect->ChildCount(), 1);
        }
        EXPECT_THAT(ids, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
        sizes.insert(Lying().size());
    }
    // Over the eight visits all three sizes must turn up, and no other.
    EXPECT_THAT(sizes, testing::ElementsAre(11, 12, 13));
}

TEST_F(YardTest, OnlyTheFirstLeafOfAWantedKindIsPickedAndNoneWhileAnotherFlies) {
    Enter({"oak", "oak", "willow", "maple"});
    const auto leaves = Lying();

    Child.Tap(leaves[0]->GetNode());
    // Taps the maple while the first oak is still in the air; this tap must have no effect.
    Hand.Tap(ScreenPoint(leaves[3]->GetNode()));
    Child.Wait(1.5f);
    // Requiring that the taps reach their leaves shows that these were refused and not simply
    // missed.
    ASSERT_TRUE(Child.Tap(leaves[1]->GetNode()));
    ASSERT_TRUE(Child.Tap(leaves[2]->GetNode()));
    Child.Wait(1.5f);

    // Only the first oak has gone. The second is a repeat, the willow is not picked either, and
    // the maple is still active, so it can be picked later.
    EXPECT_THAT(Lying(), testing::ElementsAre(leaves[1], leaves[2], leaves[3]));
    EXPECT_EQ(leaves[3]->Status, ObjectStatus::Active);
}

TEST_F(YardTest, ALeafDroppedOnAnotherPlaceGoesBackAsItWasEveryTime) {
    const auto leaves = OpenAlbum({"maple", "oak"});
    Node& oak = leaves[1]->GetNode();
    const Placement before = oak.GetPlacement();

    // The second round starts from what the first return left behind, so anything not fully
    // restored would show.
    for (int drops = 0; drops < 2; ++drops) {
        ASSERT_TRUE(Child.Grab(oak));
        // A leaf is turned upright while it is held, so its old rotation has to be brought back on
        // the return.
        EXPECT_EQ(oak.LocalRotation(), 0);
        Child.CarryTo(Vec2(ScreenPoint(oak).x, 0));
        Child.CarryTo(Vec2(ScreenPoint(leaves[0]->ObjectPlace->GetNode()).x, 0));
        Child.CarryTo(leaves[0]->ObjectPlace->GetNode());
        Child.LetGo();
        Child.Wait(1);

        EXPECT_EQ(oak.Parent(), leaves[1]->LeafPlace->LeafRect);
        EXPECT_EQ(oak.LocalPosition(), Vec2(0));
        // Compared exactly, because the leaf must get back its saved values and not merely come
        // close to them.
        EXPECT_EQ(oak.LocalRotation(), before.Rotation);
        EXPECT_EQ(oak.LocalScale(), before.Scale);
    }
}

TEST_F(YardTest, TwoLastLeavesInTheAirTogetherEndTheAlbumOnce) {
    const auto leaves = OpenAlbum({"maple", "oak"});
    Hand.Down(ScreenPoint(leaves[0]->GetNode()), 0);
    Hand.Down(ScreenPoint(leaves[1]->GetNode()), 1);
    const auto carry = [&](int finger) {
        Hand.Approach(ScreenPoint(leaves[finger]->ObjectPlace->GetNode()), finger);
        return leaves[finger]->Status == ObjectStatus::Flying;
    };
    // Uses + and not &&, so that both fingers move on at each step. With && the second would wait
    // until the first leaf was flying, and the two would not be in the air together.
    ASSERT_TRUE(Session.WaitUntil([&] { return carry(0) + carry(1) == 2; }, 2));
    Hand.LiftAll();
    // Throws away the earlier sounds, so that the count below covers only the end of the album.
    Session.TakeSounds();
    Child.Wait(1.2f);

    EXPECT_NEAR(leaves[1]->GetNode().Rotation(), leaves[1]->ObjectPlace->GetNode().Rotation(), 0.1f);
    Child.Wait(3);
    // Each of the two landings could take itself for the last one; the ending may still be played
    // only once.
    EXPECT_THAT(Session.TakeSounds(), testing::Contains("book_filled").Times(1));
    EXPECT_EQ(PanelController::GetPanel()->GetName(), "YardRakePanel");
}

TEST_F(YardTest, TheAlbumCanBeCutDownFromItsEndAndSlidHome) {
    Enter({"maple", "oak", "birch", "chestnut"});
    const auto stage = YardController::Get<BookController>();
    // Takes leaves off the end: of four, the ids 1 and 2 remain, and the book's places are cut
    // down with them.
    stage->RemoveLeaves(2);
    EXPECT_THAT(stage->LeafIds, testing::ElementsAre(1, 2));
    ASSERT_EQ(stage->Book->LeafPlaces.size(), 2u);
    EXPECT_EQ(stage->Book->LeafPlaces.back().Id, 2);
    // Asks for more than the two that are left, which must simply empty the list.
    stage->RemoveLeaves(3);
    EXPECT_THAT(stage->LeafIds, testing::IsEmpty());

    // Starts the stage off to the side; Activate has to bring it to its zero position.
    stage->GetNode().SetLocalPosition({500, 0});
    stage->Activate();
    Child.Wait(1);
    EXPECT_EQ(stage->GetNode().LocalPosition(), Vec2(0));
}

TEST_F(YardTest, EachStrokeOfTheRightToolIsOneStepOfTheWay) {
    Enter({"willow"}, {"can", "twig", "core"});
    const auto things = Lying();
    const Vec2 pile = Sweeping().Pile->GetNode().Position();
    ASSERT_TRUE(Child.GrabFromPanel());
    Lift();
    // Only things[0] and things[1] are stroked. The other two lie on the far left, out of the way.
    Lay(*things[0], -3);
    Lay(*things[1], 6.6f);
    Lay(*things[2], -6);
    Lay(*things[3], -8);

    Stroke(things[0]);
    // The held tool does not suit the willow, so the stroke raises dust but leaves it 3 units from
    // the pile.
    EXPECT_NEAR(glm::distance(things[0]->GetNode().Position(), pile), 3, 0.01f);
    EXPECT_FALSE(FindObjectsOfType<Dust>().empty());

    // From 6.6 the way takes three steps of 2.2: to 4.4, to 2.2, and then onto the pile.
    for (const float left : {4.4f, 2.2f}) {
        Stroke(things[1]);
        EXPECT_NEAR(glm::distance(things[1]->GetNode().Position(), pile), left, 0.01f);
    }
    EXPECT_EQ(PileLook(), -1);
    Stroke(things[1]);
    // The can has been destroyed on reaching the pile, so the reference is empty. Its arrival is
    // also what makes the pile appear.
    EXPECT_FALSE(things[1]);
    EXPECT_EQ(PileLook(), 0);
    Child.LetGo();
    Child.Wait(1);
    EXPECT_THAT(FindObjectsOfType<Dust>(), testing::IsEmpty());
}

// A first piece of junk gives the pile look 0, and the last one look 1. The only can is both, and
// the pile must end with the larger look.
TEST_F(YardTest, ThePileDoesNotShrinkWhenTheLastJunkIsAlsoTheFirst) {
    Enter({"willow"}, {"can"});
    PlayUntil([] { return Lying().size() == 1; });
    Child.Wait(1);
    EXPECT_EQ(PileLook(), 1);
}

TEST_F(YardTest, AShovelHeldInTheBucketsWayTipsOnlyWhenTheBucketHasArrived) {
    Enter({"willow"});
    // The shovel may not exist yet, so it is checked before its status is read.
    PlayUntil([] { return Sweeping().Shovel && Sweeping().Shovel->Status == ObjectStatus::Active; });
    const auto bucket = Sweeping().YardBucket;
    const auto shovel = Sweeping().Shovel;
    // Makes sure that the bucket is still on its way; otherwise the test would not cover the early
    // shovel.
    ASSERT_EQ(bucket->Status, ObjectStatus::Flying);
    const Vec2 from = ScreenPoint(shovel->GetNode());

    Hand.Down(from);
    Hand.SlideTo(from + Vec2(playtest::Pixels(70), playtest::Pixels(330)));
    // The shovel is held still in the bucket's path. It may be attached to UpBucket only once the
    // bucket has stopped, so by then the bucket must no longer be Flying.
    ASSERT_TRUE(Session.WaitUntil([&] { return shovel->GetNode().Parent() == bucket->UpBucket; }, 2));

    EXPECT_NEAR(glm::length(shovel->GetNode().LocalPosition()), 0, 0.1f);
    EXPECT_EQ(bucket->Status, ObjectStatus::Disabled);
}

}  // namespace
}  // namespace game
