/*
 * Plays whole rooms and checks how one step of the tidying leads to the next: which scenario is
 * drawn, what the generator makes of it, when the floor's turn comes and how the room is
 * completed. Most tests call Enter with the things they need and then act through the simulated
 * child, or let a player make the moves. Changes to templates or to the scene's lists are made
 * before the room starts, because its objects are created from them then. RoomHintsTest adds a way
 * of playing that knows only the hint's finger. A test that provokes errors has to take them
 * itself, since the fixture's TearDown expects none to be left.
 */
#include <set>

#include "engine/system/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/scenes/room/cracks.h"
#include "game/scenes/room/floor.h"
#include "game/scenes/room/leaves.h"
#include "game/scenes/room/shelves.h"
#include "game/scenes/room/torn_toy.h"
#include "room_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// Cuts each name at its first '(', so "drum(Clone)" becomes "drum". A name without one stays
// whole, because find then returns npos and substr takes everything.
std::vector<std::string> NamesOf(const ObjectList& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) {
        names.push_back(object->GetName().substr(0, object->GetName().find('(')));
    }
    return names;
}

// Gives the component on the loaded template and not one in a room, so a change here reaches only
// chests created afterwards. Set it before Enter, or in its `prepare`.
Chest& ChestTemplate() {
    return *Resources::Load<Template>("ObjectPrefabs/Shelves/chest")->Root().GetComponent<Chest>();
}

// The stored count serves as an index held within the list. With three scenarios, -4 and 0 give
// the first (drum), while 2 and 99 both give the last (plane).
TEST_F(RoomTest, TheCountOfRoomsPicksTheScenario) {
    std::vector<std::shared_ptr<Scenario>> scenarios;
    for (const char* toy : {"Toys/drum", "Toys/horse", "Toys/plane"}) {
        // emplace_back returns the new element, so its phases can be filled in the same statement.
        scenarios.emplace_back(std::make_shared<Scenario>())->Phases = {{.Stages = {Stage({toy})}}};
    }
    for (const auto& [count, toy] : {std::pair(-4, "drum"), {0, "drum"}, {1, "horse"}, {2, "plane"}, {99, "plane"}}) {
        Preferences::SetInt(RoomController::ROOM_COUNT, count);
        Load([&] { Room().Scenarios = scenarios; });
        EXPECT_EQ(NamesOf(Room().RoomObjects).at(0), toy) << count;
    }
}

// Works out the worst case of each scenario from the templates, without playing it. Any draw the
// generator could make must fit, so the sums below are upper bounds and not what one room really
// needs.
TEST_F(RoomTest, NoScenarioCanAskForMoreSpotsThanTheRoomHas) {
    Load();
    const auto& generator = *Room().ObjectsGenerator;
    const auto shelfSpots = Room().ShelfToysZones.size();
    for (const auto& scenario : Room().Scenarios) {
        std::vector<int> wanted(generator.Zones.size());
        int shelfToys = 0;
        for (const auto& phase : scenario->Phases) {
            for (const auto& stage : phase.Stages) {
                // A set, so that a size is charged once per stage however many candidates share
                // it: three candidates of one size with a StageCount of 2 add 2, not 6.
                std::set<ObjectBase::ZoneType> sizes;
                for (const auto& [name, folder] : stage.ActionInfos) {
                    const auto original = Resources::Load<Template>("ObjectPrefabs/" + folder + "/" + name);
                    ASSERT_TRUE(original) << name;
                    const auto thing = original->Root().GetComponent<ObjectBase>();
                    if (const auto shelf = thing.As<Shelf>()) {
                        // Generating three toys takes three ids and three entries of ShelfPool, so
                        // the shorter of the two lists sets the limit.
                        EXPECT_LE(shelf->ToysGenerateCounter, std::min(shelf->ShelfPool.size(), shelf->ToysIds.size()));
                        shelfToys += shelf->ToysGenerateCounter;
                        // Counts the ids on the shelf's whole list whose toys need a zone,
                        // although only ToysGenerateCounter of them are drawn. These toys are
                        // charged to zone 0.
                        wanted[0] += std::ranges::count_if(shelf->ToysIds, [&](int id) {
                            const auto toy = Resources::Load<Template>(shelf->PrefabFolderName + std::to_string(id) +
                                                                       shelf->PrefabType);
                            return !toy->Root().GetComponent<ObjectBase>()->IgnoreZoneAttachment;
                        });
                    } else if (!thing->IgnoreZoneAttachment) {
                        sizes.insert(thing->Zone);
                    }
                }
                for (const auto size : sizes) {
                    // All of a stage's draws might fall on the same size, so each size found there
                    // is charged in full. The enum's value is the index into the generator's Zones
                    // and must stay in step with that list.
                    wanted[static_cast<int>(size)] += stage.StageCount;
                }
            }
        }
        SCOPED_TRACE(scenario->GetName());
        EXPECT_LE(shelfToys, shelfSpots);
        for (std::size_t size = 0; size < wanted.size(); ++size) {
            EXPECT_LE(wanted[size], generator.Zones[size].ZonesInfos.size());
        }
    }
}

// Only two of these entries may yield an object. The tea stage asks for three, but teapot and
// teapot.aside count as one key; cup_2 is used up by the time the second stage wants it; the
// drum's stage has a count of 0 and the horse's phase a chance of 0.
TEST_F(RoomTest, TheGeneratorUsesEachKeyOnceAndPassesOnTheStagesHint) {
    Enter({});
    auto tea = Stage({"Things/teapot", "Things/teapot.aside", "Things/cup_2"}, 3);
    tea.HintSoundEventId = "cups_help";
    Scenario scenario;
    scenario.Phases = {{.Stages = {tea, Stage({"Things/cup_2"}), Stage({"Toys/drum"}, 0)}},
                       {.Stages = {Stage({"Toys/horse"})}, .PhaseChance = 0}};

    const ObjectList made = Room().ObjectsGenerator->ParseScenario(scenario);

    ASSERT_THAT(NamesOf(made), testing::UnorderedElementsAre(StartsWith("teapot"), "cup_2"));
    // The order of the draw is open, but both objects come from the tea stage, so the first has
    // its hint whichever it is.
    EXPECT_EQ(made[0]->HintSoundEventId, "cups_help");
    // Different parents show that the two were given different spots.
    EXPECT_NE(made[0]->GetNode().Parent(), made[1]->GetNode().Parent());
}

// Only the last spot of zone 0 is marked as raised, and the drum may be put on any free one. It
// must be moved by its offset in either case.
TEST_F(RoomTest, ARaisedSpotAmongTheFreeOnesShiftsTheThingWhereverItLands) {
    const auto drum = Resources::Load<Template>("ObjectPrefabs/Toys/drum");
    Enter({"Toys/drum"}, Floor::Sweeping, Toss::Stains, [&] {
        // Enter may load the room several times and calls this each time, so the values are set
        // and not added to.
        drum->Root().GetComponent<Toy>()->FlatSurfaceOffcet = {0, 12};
        Room().ObjectsGenerator->Zones[0].ZonesInfos.back().OnFloar = false;
    });

    EXPECT_EQ(The<Toy>()->GetNode().AnchoredPosition(), Vec2(0, 12));
}

// A negative count is treated as 0 when the room is counted: from -3, one finished room gives 1
// and not -2.
TEST_F(RoomTest, AnEmptyRoomGoesStraightOnAndIsCountedOnce) {
    Preferences::SetInt(RoomController::ROOM_COUNT, -3);
    Enter({}, Floor::None);
    EXPECT_EQ(PanelName(), "SprayPanel");

    // Asking for the next step again while the spray panel is open must not put a second panel
    // beside it.
    Room().NextStep({});
    EXPECT_THAT(PanelController::Instance().ActivePanels, SizeIs(1));

    PlayToTheEnd();
    // PlayToTheEnd has already completed the room, so this second call must leave the count as it
    // is.
    Room().RoomCompleted();
    EXPECT_EQ(Preferences::GetInt(RoomController::ROOM_COUNT), 1);
}

TEST_F(RoomTest, TheFloorWaitsForTheLastThingAndThenKeepsItsHint) {
    Enter({"Things/boat_painting"});
    const auto dust = The<FloorDust>();
    EXPECT_EQ(PanelName(), "");
    // The dust lies there from the start but must not take part while a thing is still untidy.
    EXPECT_NE(dust->Status, ObjectStatus::Active);

    Child.Tap(The<Painting>()->GetNode());
    Child.Wait(1);

    EXPECT_EQ(PanelName(), "SweepPanel");
    EXPECT_THAT(AwaitHint(), IsAt(&dust->GetNode()));
}

// In both halves the drum is still lying about when the sweeping begins, which would otherwise
// have to wait for it.
TEST_F(RoomTest, TheSweepingCanBeStartedEarlyByTheTestSwitchOrByItsController) {
    Enter({"Toys/drum"}, Floor::Sweeping, Toss::Stains, [] { Room().ObjectsGenerator->TESTING_PHASE = 777; });
    EXPECT_EQ(PanelName(), "SweepPanel");

    Enter({"Toys/drum"});
    const auto node = Node::Create("Sweep");
    // The node is switched off before the component is added, so that Dust can be set before the
    // controller starts. Switching the node on is then what opens the panel; the check in between
    // shows that adding the component did not.
    node->SetActive(false);
    node->AddComponent<SweepController>()->Dust = The<FloorDust>();
    EXPECT_EQ(PanelName(), "");
    node->SetActive(true);
    EXPECT_EQ(PanelName(), "SweepPanel");
}

// Each case takes away one thing the room relies on, either before it starts or once its objects
// exist. The child must still get to the sweeping, and the first logged error must contain the
// given text. An empty Error means that nothing may be logged.
TEST_F(RoomTest, WhatIsMissingIsLoggedAndTheRoomCanStillBeFinished) {
    // Looks the object up at each call, because the rooms of the table do not exist yet when the
    // cases are built.
    const auto first = [] { return Room().RoomObjects.at(0); };
    const auto nothing = [] {};
    const struct {
        std::string Thing;
        std::function<void()> BeforeStart;
        std::function<void()> AfterStart;
        std::string Error;
        Toss Tossed = Toss::Stains;
    } cases[] = {
        {"Toys/kite", nothing, nothing, "kite not found on PATH = 'ObjectPrefabs/Toys/kite'."},
        {"Toys/drum", [] { Room().Places.clear(); }, nothing, "Place not found for name - drum(Clone) id - 1"},
        {"Things/pot", [] { Room().Places.clear(); }, nothing, "Place not found for name - pot"},
        {"Toys/drum", [] { Room().ObjectsGenerator->Zones.clear(); }, nothing, ""},
        {"Shelves/drawer", [] { Room().ShelfToysZones.resize(1); }, nothing, "No spot or slot is left"},
        {"Shelves/drawer", [] { Room().ShelfToysZones.clear(); }, nothing, "No spot or slot is left"},
        {"Shelves/chest",
         [] {
             // Id 99 is the one without a toy template, as the expected error tells. The whole
             // list is set, so nothing depends on what another case left in it.
             ChestTemplate().ToysIds = {11, 12, 99};
         },
         nothing, "'ShelfToys/99.shelfToy'"},
        {"Shelves/chest", [] { ChestTemplate().ToysIds.clear(); }, nothing, "No toy id is left"},
        {"Things/skirt", nothing, [] { The<Cloth>()->Complete = nullptr; }, "Complete not set on skirt"},
        {"DirtyToys/duck", nothing, [&] { first()->Id = 99; }, "DressSprite not found, id - 99"},
        {"Things/teddy", nothing, [&] { first()->Id = 99; }, "path - 'TornToyBases/99.tornToyBase' not found."},
        {"Toys/drum", [] { Room().GlueController->Cracks.resize(1); }, [] { The<Crack>()->Id = 99; },
         "CrackBase component not found on Wall", Toss::Cracks},
    };
    for (const auto& room : cases) {
        SCOPED_TRACE(room.Thing + ": " + room.Error);
        // Enter drops the errors of earlier loads, so those taken below come from this room's last
        // load and the play after it.
        Enter({room.Thing}, Floor::Sweeping, room.Tossed, room.BeforeStart);
        room.AfterStart();

        PlayUntilPanel("SweepPanel");

        const auto errors = Session.TakeErrors();
        // Every text contains the empty string, so for a case without an error this line cannot
        // fail, and the next one does the checking.
        EXPECT_THAT(errors.empty() ? "" : errors.front(), HasSubstr(room.Error));
        EXPECT_EQ(errors.empty(), room.Error.empty());
    }
}

/// A child who knows nothing, and does just what the hint's finger does.
class RoomHintsTest : public RoomTest {
protected:
    void FollowHintsToTheEnd() {
        // One round follows one hint. The limit turns a hint that leads nowhere into a failure
        // that names the open panel and the things left, instead of an endless loop.
        for (int hints = 0; Room().CurrentPhase() != RoomController::Phase::Completed; ++hints) {
            ASSERT_LT(hints, 60) << PanelName() << " " << testing::PrintToString(NamesOf(Room().RoomObjects));
            // An ASSERT inside FollowHint only returns from that method, so the failure has to be
            // passed on here to stop the loop.
            ASSERT_NO_FATAL_FAILURE(FollowHint());
        }
    }

    /// The sounds so far, less the repeats and those not asked about.
    std::vector<std::string> FirstHeard(const std::set<std::string>& wanted) {
        auto sounds = Session.TakeSounds();
        std::erase_if(sounds, [left = wanted](const auto& sound) mutable { return left.erase(sound) == 0; });
        return sounds;
    }

private:
    // Compares where the finger appears with where it is after its flight. If it has hardly moved,
    // the hint means a tap, and pressing and letting go is enough; otherwise the thing is dragged
    // from the first point to the second.
    void FollowHint() {
        const Ref<Node> finger = The<TipCore>()->MainThumb->GetNode();
        const auto isDone = [] { return Room().CurrentPhase() == RoomController::Phase::Completed; };
        TipsController::ResetTips();
        // The room may complete by itself after the last action, and then no finger comes. The
        // wait has to accept that as well, or it would run out and fail.
        ASSERT_TRUE(Session.WaitUntil([&] { return finger->IsActiveSelf() || isDone(); }, 12)) << PanelName();
        if (isDone()) {
            return;
        }
        // Must be read before the wait, while the finger is still at its start. TipFlySpeed is
        // used as a duration, with 0.1 added so that the flight has ended when `to` is read.
        const Vec2 from = Canvases::WorldToScreen(*finger) * finger->Position();
        Child.Wait(GlobalSettings::Current().TipFlySpeed + 0.1f);
        const Vec2 to = Canvases::WorldToScreen(*finger) * finger->Position();

        Hand.Down(from);
        if (glm::distance(from, to) > 1) {
            Hand.SlideTo(from + Vec2(-20, 0));
            Hand.SlideTo(to);
            Child.Wait(0.1f);
            for (int stroke = 0; stroke < 30 && IsToolInHand(); ++stroke) {
                // Rubs from side to side around the target while the height climbs through eleven
                // levels and starts over: stroke 0 goes to (-300, -150), stroke 1 to (300, -120),
                // stroke 10 to (-300, 150). The loop ends early once the tool is no longer held.
                Hand.SlideTo(to + Vec2(stroke % 2 ? 300 : -300, 30 * (stroke % 11 - 5)));
            }
        }
        Child.LetGo();
    }

    /// Whatever else is carried must find its place without any rubbing.
    static bool IsToolInHand() {
        return std::ranges::any_of(FindObjectsOfType<PanelObject>(), [](const Ref<PanelObject>& tool) {
            const auto mop = tool.As<Mop>();
            // A mop rubs only when wet. A floor bottle and a patch do not rub, and any other panel
            // object does.
            const bool rubs = mop ? mop->Wet : !tool.As<FloorBottle>() && !tool.As<Patch>();
            return rubs && tool->Status == ObjectStatus::Dragged;
        });
    }
};

TEST_F(RoomHintsTest, TheyLeadThroughEveryKindOfTidying) {
    ChestTemplate().ToysIds = {11, 12, 15};
    Enter({"Toys/rocket", "Things/cup_1", "Things/pot", "Things/skirt", "Things/boat_painting", "Things/bunny",
           "Ironing/shirt", "Shelves/chest"},
          Floor::Sweeping, Toss::Cracks);
    FollowHintsToTheEnd();

    // With no floor to clean, the hints have to lead from the last thing straight to what follows
    // the floor.
    Enter({"Shelves/drawer", "DirtyToys/robot"}, Floor::None, Toss::Cracks);
    FollowHintsToTheEnd();
}

TEST_F(RoomHintsTest, TheyLeadThroughWashingAndFoamWithYorlasLinesInOrder) {
    const std::vector<std::string> story = {"bucket_chosen", "choose_mop", "wash_floor",   "land_spray",
                                            "foam_added",    "clean_foam", "spots_cleaned"};
    Enter({}, Floor::Washing);
    FollowHintsToTheEnd();

    // The set only says which sounds to keep. The order compared is the one in which they were
    // heard.
    EXPECT_EQ(FirstHeard({story.begin(), story.end()}), story);
}

TEST_F(RoomTest, LeavesTakeEachStatusTogetherAndReportToTheRoom) {
    Enter({"Things/boat_painting", "Things/rainbow_painting"});
    const auto leaves = Node::Create("Leaves")->AddComponent<Leaves>();
    for (const auto& painting : FindObjectsOfType<Painting>()) {
        // With an empty CompleteEvent the paintings report nothing themselves, so whatever the
        // room learns below comes through Leaves.
        painting->CompleteEvent = [](Ref<ObjectBase>) {};
        leaves->LeavesObjects.push_back(painting);
    }
    leaves->Book = Node::Create("Book");
    leaves->Book->SetActive(false);
    EXPECT_EQ(Leaves::Instance(), leaves);

    // No painting has reached NextStage yet, so the check must leave the book hidden. The same
    // check shows it once ChangeStatus has moved them all.
    leaves->CheckLeaves(ObjectStatus::NextStage);
    EXPECT_FALSE(leaves->Book->IsActiveSelf());
    leaves->ChangeStatus(ObjectStatus::NextStage);
    leaves->CheckLeaves(ObjectStatus::NextStage);
    EXPECT_TRUE(leaves->Book->IsActiveSelf());

    leaves->ChangeStatus(ObjectStatus::Completed);
    // Completing the leaves already opens the sweeping, before any check. The check for Completed
    // then hides the book and closes the panel.
    EXPECT_EQ(PanelName(), "SweepPanel");
    leaves->CheckLeaves(ObjectStatus::Completed);
    EXPECT_FALSE(leaves->Book->IsActiveSelf());
    EXPECT_EQ(PanelName(), "");
}

}  // namespace
}  // namespace game
