#include <set>

#include "playthroughs/playthrough.h"

namespace playtest {
namespace {

// The seed sets the count of rooms, and so the scenario.

TEST(RoomPlaythrough, ACarefulChildMeetsEveryChoreInTheFiveRooms) {
    std::set<std::string> unseen = {"tidy: Toy",
                                    "tidy: Cloth",
                                    "tidy: Combine",
                                    "tidy: Painting",
                                    "tidy: ShelfToy",
                                    "tidy: Shelf",
                                    "tidy: DirtyToy",
                                    "tidy: ChestDirtyToy",
                                    "iron",
                                    "sew the patch",
                                    "glue the crack",
                                    "sweep",
                                    "mop",
                                    "wipe the foam"};
    // Chance decides some of the chores, so it may take a few rooms more.
    for (int seed = 0; seed < 5 || (!unseen.empty() && seed < 20); ++seed) {
        for (const std::string& step : PlayThrough("Room", seed).Steps) {
            unseen.erase(step);
        }
    }

    EXPECT_THAT(unseen, testing::IsEmpty());
}

TEST(RoomPlaythrough, AClumsyChildFinishes) {
    PlayThrough("Room", 4, ChildKind::clumsy);
}

TEST(RoomPlaythrough, AWildChildFinishes) {
    PlayThrough("Room", 3, ChildKind::wild);
}

}  // namespace
}  // namespace playtest
