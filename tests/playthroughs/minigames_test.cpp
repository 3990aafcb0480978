/*
 * Plays each mini-game to its end with a careful and a clumsy child, relying on the shared helper
 * to fail on any logged error.
 */
#include "playthrough.h"

namespace playtest {
namespace {

class MinigamePlaythrough : public testing::TestWithParam<const char*> {};

TEST_P(MinigamePlaythrough, ACarefulChildSolvesSeveralTasksAndCatchesABonusClock) {
    const Report report = PlayThrough(GetParam(), 1);
    EXPECT_GE(report.Successes, 6);  // A washed toy is rewarded twice.
    EXPECT_THAT(report.Steps, testing::Contains("catch the bonus clock"));
}

TEST_P(MinigamePlaythrough, AClumsyChildFinishes) {
    PlayThrough(GetParam(), 2, ChildKind::clumsy);
}

// The scene's name becomes the test's suffix, so a failure tells which of the five games broke.
INSTANTIATE_TEST_SUITE_P(, MinigamePlaythrough,
                         testing::Values("ChooseItemMinigame", "FindTraceMinigame", "MatchItemsMinigame",
                                         "CleanDirtItemsMinigame", "WashClothMinigame"),
                         [](const auto& scene) { return std::string(scene.param); });

}  // namespace
}  // namespace playtest
