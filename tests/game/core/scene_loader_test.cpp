/*
 * Checks the game's layer over the scene loader: scenes named by members of Scenes, a simulated
 * switch, and the rules for advertisements. Settings, files and extra registrations come before
 * BootInto, so that the boot finds them.
 */
#include "game/core/scene_loader.h"

#include "game/core/ads_rules.h"
#include "game/core/module.h"
#include "zrq/ads/ads_manager.h"
#include "zrq/framework_test.h"

namespace game {
namespace {

using namespace testing;

using GameSceneLoader = support::FrameworkTest;

TEST_F(GameSceneLoader, SpeaksInMembersOfScenes) {
    Settings.Files["scenes/Yard.yaml"] = "children: []";
    BootInto("A");
    // "A" has no member in Scenes, so it reads as None.
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
    std::vector<std::pair<Scenes, Scenes>> changes;
    // Kept in a variable because the same delegate is needed again to take it off.
    const SceneLoader::OnSceneLoadedDelegate note = [&](Scenes from, Scenes to) { changes.emplace_back(from, to); };
    SceneLoader::OnSceneLoaded() += note;

    SceneLoader::SwitchToScene(Scenes::Yard);
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Yard);
    SceneLoader::OnSceneLoaded() -= note;
    // After the removal this switch must add nothing to the list.
    ASSERT_TRUE(SwitchTo("B"));
    EXPECT_THAT(changes, ElementsAre(Pair(Scenes::None, Scenes::Yard)));
}

TEST_F(GameSceneLoader, ASimulatedSwitchEndsAlthoughNoAdvertisementShows) {
    BootInto("A");
    SceneLoader::SimulateTransition(Note("changed"), true);
    EXPECT_TRUE(FinishTransition());
    EXPECT_THAT(Calls, ElementsAre("changed"));
}

TEST_F(GameSceneLoader, TheGamesRulesLetNoAdvertisementBetweenOrOverItsScenes) {
    AlsoRegister(RegisterCore);
    Settings.Platform.Device.Kind = engine::PlatformKind::Android;
    BootInto("A");
    const auto banner = zrq::AdsManager::smallBannerLifecycle();
    EXPECT_FALSE(banner->IsVisible("B"));
    EXPECT_TRUE(SceneLoader::FindOffer<InterstitialAdsOffer>());
    EXPECT_FALSE(SceneLoader::FindOffer<SleeplessSceneOffer>());

    SceneLoader::OverrideBannerSettings(true, zrq::AdPosition::TopLeft);
    // The override turns the rule's answer for the scene to true, yet no banner may show after the
    // switch.
    EXPECT_TRUE(banner->IsVisible("B"));
    ASSERT_TRUE(SwitchTo("B"));
    Pass(1);
    EXPECT_FALSE(zrq::AdsManager::GetBannerVisible());
}

}  // namespace
}  // namespace game
