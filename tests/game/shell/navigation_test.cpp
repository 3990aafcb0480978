#include "game/shell/navigation.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "game/core/game_context.h"
#include "game/shell/loading.h"
#include "shell_test.h"

namespace game {
namespace {

using namespace testing;

using Shell = ShellTest;

TEST_F(Shell, IsLoadedOnceAndFreesWhatEachSceneLeavesBehind) {
    Launch();
    const Ref<Navigation> navigation = Navigation::Instance();
    const std::weak_ptr<Template> unused = Resources::Load<Template>("Popups/NoConnectionPopup");
    Step(5);
    EXPECT_FALSE(unused.expired());

    Push("PlayButton");
    EXPECT_TRUE(unused.expired());
    EXPECT_THAT(FindObjectsOfType<Navigation>(), ElementsAre(navigation));
    EXPECT_THAT(LogLines, Contains(Field(&LogMessage::Text, "shellloa")).Times(1));
}

TEST_F(Shell, PausesOnTheBackKeyOnlyInAGameThatAsksForIt) {
    Enter("Room");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(OpenPopups(), 0u);
    GameContext::Instance().InGame = true;
    PressKey(KeyCode::Escape);
    EXPECT_EQ(OpenPopups(), 1u);
}

TEST_F(Shell, RefusesToGoBackBeforeAnySwitch) {
    Enter("Shop");
    Push("BackButton");
    EXPECT_EQ(CurrentScene(), "Shop");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Switch to Null scene is impossible!")));
}

TEST_F(Shell, ShowsOneLoadingScreenAtBootAndTheOtherWithItsBarLater) {
    const auto barWidth = [] { return NodeAt("Bar/Fill").Size().x; };
    const auto hasLoaded = [] { return !SceneLoader::IsLoadingLevel(); };
    Settings.BootScene = "InitScene";
    Boot();
    ASSERT_TRUE(PassUntil([] { return CurrentScene() == "Start"; }));
    Step(3);
    EXPECT_TRUE(NodeAt("First").IsActiveInHierarchy());
    EXPECT_FALSE(NodeAt("Second").IsActiveInHierarchy());
    EXPECT_EQ(barWidth(), 0);
    Settle();
    EXPECT_FALSE(NodeAt("First").IsActiveInHierarchy());

    for (const char* button : {"ShopButton", "BackButton"}) {
        Tap(NodeAt(button));
        Step(3);
        EXPECT_FALSE(NodeAt("First").IsActiveInHierarchy());
        EXPECT_TRUE(NodeAt("Second").IsActiveInHierarchy());
        EXPECT_EQ(barWidth(), 0);
        ASSERT_TRUE(PassUntil(hasLoaded));
        EXPECT_EQ(barWidth(), 467);
        Settle();
    }
}

TEST_F(Shell, ALoadingBarLoadsOnlyADescribedScene) {
    const std::string bar = "rect: {size: [300, 20]}, components: [Loading: {Bar: ., LoaderSpeed: 1}]}";
    EnterMenuWith("{name: Early, active: false, " + bar + ", {name: Late, active: false, " + bar);
    NodeAt("Early").SetActive(true);
    Settle();
    EXPECT_EQ(CurrentScene(), "Menu");

    Navigation::Instance().CurrentSceneInfo = Resources::Load<SceneInfo>("ScriptObjects/SceneInfos/Games/Yard");
    NodeAt("Late").SetActive(true);
    Step(3);
    EXPECT_LT(NodeAt("Late").Size().x, 30);
    Pass(0.2f);
    EXPECT_EQ(NodeAt("Late").Size(), Vec2(300, 20));
    Pass(0.25f);
    EXPECT_EQ(CurrentScene(), "Yard");
}

}  // namespace
}  // namespace game
