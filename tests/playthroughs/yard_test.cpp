/*
 * Plays the yard and compares the steps, successes, sounds and errors in the report with what the
 * scenario should give. The stock scenario is played by a careful, a clumsy and a wild child.
 * Cut-down scenarios then replace the stages of the loaded one before the session enters the yard.
 */
#include "engine/assets/resources.h"
#include "game/scenes/yard/yard_objects_generator.h"
#include "playthroughs/playthrough.h"

namespace playtest {
namespace {

using game::ScenarioYard;
using testing::ElementsAre;
using testing::ElementsAreArray;

// These texts are compared with the steps in the report, so they must match them to the letter.
const std::string Pick = "pick the leaves";
const std::string Mount = "fill the album";
const std::string Rake = "rake the junk";
const std::string Sweep = "sweep the leaves";
const std::string Choose = "choose a shovel";
const std::string Push = "push the pile";
const std::string Tip = "empty the shovel";

TEST(YardPlaythrough, ACarefulChildIsLedAndRewardedThroughEveryStep) {
    Report report = PlayThrough("Yard", 1);

    EXPECT_THAT(report.Steps, ElementsAre(Pick, Mount, Rake, Sweep, Choose, Push, Tip));
    EXPECT_EQ(report.Successes, 4 + 4 + 5);
    const std::vector<std::string> lines = {"book_filled", "rake_choose", "junk_sweped", "pile_sweped"};
    // Drops all other clips, so the comparison below checks both the order of these four and that
    // each played just once.
    std::erase_if(report.Sounds, [&](const auto& clip) { return std::ranges::count(lines, clip) == 0; });
    EXPECT_EQ(report.Sounds, lines);
}

TEST(YardPlaythrough, AClumsyChildFinishes) {
    PlayThrough("Yard", 2, ChildKind::clumsy);
}

TEST(YardPlaythrough, AWildChildFinishes) {
    PlayThrough("Yard", 3, ChildKind::wild);
}

TEST(YardPlaythrough, AYardThatGoesShortIsPlayedWithWhatItHas) {
    using enum ScenarioYard::YardControllerType;
    // Both counts are the number of names, so the three leaves "maple", "palm" and "chestnut" give
    // 3 and 3.
    const auto all = [](const std::string& folder, const std::vector<std::string>& names, auto type) {
        const int count = static_cast<int>(names.size());
        return ScenarioYard::YardStage{"", names, count, count, folder, false, type};
    };
    const auto junk = all("Junk", {"can"}, Junk);
    const auto oak = all("Leaves", {"oak"}, Book);
    // The steps follow from what is left to do: with only an oak leaf and a can, there is no
    // `Sweep`. The last case asks for 14 rocks, a leaf and two cans, 17 things in all, which is
    // more than the yard has room for.
    const struct {
        const char* What;
        std::vector<ScenarioYard::YardStage> Stages;
        std::vector<std::string> Steps;
        std::vector<std::string> Errors;
    } cases[] = {
        {"no leaf left for the broom", {oak, junk}, {Pick, Mount, Rake, Choose, Push, Tip}, {}},
        {"no junk and no wanted leaf", {all("Leaves", {"willow"}, Book)}, {Sweep, Choose, Push, Tip}, {}},
        {"a missing template",
         {all("Leaves", {"maple", "palm", "chestnut"}, Book)},
         {Pick, Mount},
         {"YARD SCENARIO GENERATOR: object not found on path - ObjectPrefabs/Yard/Leaves/palm"}},
        {"too few spots",
         {all("Rocks", std::vector<std::string>(14, "round"), Rock), oak, junk, junk},
         {Pick, Mount},
         {"YARD SCENARIO GENERATOR: no free zones left"}},
    };
    for (const auto& yard : cases) {
        SCOPED_TRACE(yard.What);
        Session session;
        const auto scenario = engine::Resources::Load<ScenarioYard>("yard/scenario");
        // Changes the loaded object in place, and relies on the yard using that same object. It
        // must happen after the session starts and before the switch.
        scenario->YardStages = yard.Stages;
        session.SwitchTo("Yard");

        const Report report = Play(session, "Yard", 1);

        // Asks for `Finished` alone, since two of the cases are meant to log an error.
        EXPECT_TRUE(report.Finished) << report.ToJson();
        EXPECT_THAT(report.Steps, ElementsAreArray(yard.Steps));
        EXPECT_EQ(report.Errors, yard.Errors);
    }
}

}  // namespace
}  // namespace playtest
