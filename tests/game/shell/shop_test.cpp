/*
 * Follows the candy count through the shop, as a scene and as a popup, reading it from the candy
 * bar's text.
 */
#include "game/core/analytics.h"
#include "game/shell/candy_bar.h"
#include "shell_test.h"
#include "zrq/ads/ads_manager.h"

namespace game {
namespace {

using Shop = ShellTest;

TEST_F(Shop, GrantsItsCandiesOnceForATapAndTheyOutlastARestart) {
    Launch();
    Push("ShopButton");
    ASSERT_EQ(CurrentScene(), "Shop");
    Push("Price");
    EXPECT_EQ(TextAt("CandyBar/Count"), "10");
    // A video that no shop item asked for must leave the 10 alone; the Jar then adds its own 10 to
    // make 20.
    zrq::AdsManager::ShowRewardedVideoAd();
    Settle();
    EXPECT_EQ(TextAt("CandyBar/Count"), "10") << "another's video gives none";
    Push("Jar");
    EXPECT_EQ(TextAt("CandyBar/Count"), "20");
    Push("BackButton");
    EXPECT_EQ(CurrentScene(), "Start");

    Enter("ChooseGame");
    EXPECT_EQ(TextAt("CandyBar/Count"), "20");
}

TEST_F(Shop, OpensAsAPopupFromTheCandyBarOfTheMenuOnly) {
    Enter("ChooseGame");
    // Set by hand so that closing the popup can be seen to restore it.
    AnalyticsGameUtil::SetCurrentCategory("play_menu");
    Push("CandyBar");
    EXPECT_EQ(AnalyticsGameUtil::GetCurrentSceneCategory(), "shop");
    Push("Price");
    EXPECT_EQ(TextAt("CandyBar/Count"), "10");
    Push("CloseButton");
    EXPECT_EQ(AnalyticsGameUtil::GetCurrentSceneCategory(), "play_menu");

    ComponentAt<CandyBar>("CandyBar").DisableOpenPopup();
    Push("CandyBar");
    EXPECT_EQ(OpenPopups(), 0u);

    // Inside a game the same bar must not open the shop.
    Enter("Room");
    Tap(ScreenPoint(NodeAt("CandyBar")));
    EXPECT_EQ(OpenPopups(), 0u);
}

}  // namespace
}  // namespace game
