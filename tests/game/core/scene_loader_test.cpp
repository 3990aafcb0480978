#include "game/core/scene_loader.h"

#include "zrq/framework_test.h"

namespace game {
namespace {

using namespace testing;

using GameSceneLoader = support::FrameworkTest;

TEST_F(GameSceneLoader, SpeaksInMembersOfScenes) {
    Settings.Files["scenes/Yard.yaml"] = "children: []";
    BootInto("A");
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
    std::vector<std::pair<Scenes, Scenes>> changes;
    const SceneLoader::OnSceneLoadedDelegate note = [&](Scenes from, Scenes to) { changes.emplace_back(from, to); };
    SceneLoader::OnSceneLoaded() += note;

    SceneLoader::SwitchToScene(Scenes::Yard);
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Yard);
    SceneLoader::OnSceneLoaded() -= note;
    ASSERT_TRUE(SwitchTo("B"));
    EXPECT_THAT(changes, ElementsAre(Pair(Scenes::None, Scenes::Yard)));
}

TEST_F(GameSceneLoader, ASimulatedSwitchEndsAlthoughNoAdvertisementShows) {
    BootInto("A");
    SceneLoader::SimulateTransition(Note("changed"), true);
    EXPECT_TRUE(FinishTransition());
    EXPECT_THAT(Calls, ElementsAre("changed"));
}

}  // namespace
}  // namespace game
