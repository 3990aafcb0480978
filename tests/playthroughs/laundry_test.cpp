/*
 * Checks that the laundry can be played by bowl or by machine, the seed deciding which, by
 * comparing the stage sounds heard with the list expected for that way. Both ways share their
 * opening and ending and differ in the washing between.
 */
#include <algorithm>

#include "playthroughs/playthrough.h"

namespace playtest {
namespace {

using Lines = std::vector<std::string>;

Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const Lines Opening = {"color_chosen", "pour_water", "loundry_my_cloth"};
const Lines OneByHand = {"cloth_boarded", "shower"};
const Lines Ending = {"soap_boots",    "use_brush",  "sweep",       "shower",        "shampoo_yorla",
                      "shampoo_given", "wisp_given", "towel_given", "yorka_cleaned", "yorka_dressed"};
const Lines InTheMachine = {"machine_completed", "machine", "hang_cloth"};

/// The clips of the stages' own sounds, in the order they were heard. A run of one effect counts once.
Lines StageSounds(const Report& report) {
    // Holds the sounds of both ways, so one that belongs to the other way is kept and fails the
    // comparison. That "shower" is in it twice does no harm, as only a count above zero matters.
    const Lines own = Joined({Opening, OneByHand, {"cloth_pinned"}, InTheMachine, Ending});
    Lines heard;
    for (const std::string& clip : report.Sounds) {
        const std::string sound = clip.starts_with("sweep_") ? "sweep" : clip;
        // Compares with the last sound kept, so a clip that is filtered out does not break a run:
        // two "sweep_" clips with another sound between them give one "sweep". Showers with
        // "cloth_boarded" between them stay apart, which lets three washed clothes show as three.
        const bool goesOn = (sound == "sweep" || sound == "shower") && !heard.empty() && heard.back() == sound;
        if (!goesOn && std::ranges::count(own, sound) > 0) {
            heard.push_back(sound);
        }
    }
    return heard;
}

TEST(LaundryPlaythrough, ByBowl) {
    const Report report = PlayThrough("Loundry", 2);

    EXPECT_EQ(StageSounds(report), Joined({Opening, OneByHand, OneByHand, OneByHand, {"cloth_pinned"}, Ending}));
    EXPECT_EQ(std::ranges::count(report.Steps, "fetch the washboard"), 1);
    EXPECT_THAT(report.Steps, testing::Not(testing::Contains("pour the powder")));
}

TEST(LaundryPlaythrough, ByMachine) {
    const Report report = PlayThrough("Loundry", 1);

    EXPECT_EQ(StageSounds(report), Joined({Opening, InTheMachine, Ending}));
    EXPECT_THAT(report.Steps, testing::Contains("pour the powder"));
}

TEST(LaundryPlaythrough, AClumsyChildFinishes) {
    const Report report = PlayThrough("Loundry", 3, ChildKind::clumsy);

    // Once, when she is dressed: that step's picture shows her in all her clothes.
    EXPECT_EQ(std::ranges::count(report.Steps, "look at Yorla dressed"), 1);
}

}  // namespace
}  // namespace playtest
