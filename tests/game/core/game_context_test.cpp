/*
 * Checks how the game moves from one scene to the next and what it remembers between starts: which
 * games are open, the current game, saved values and objects kept across loads. Most tests enter
 * the sandbox or a named scene, act through the shared GameContext and then enter again, which
 * stands for a restart with the preferences kept. Scene files and settings have to be in place
 * before the entry that uses them. Failures the code reports rather than throws are read back with
 * TakeErrors.
 */
#include "game/core/game_context.h"

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/popups/popup_controller.h"
#include "game/core/save_service.h"
#include "game/core/scene_helpers.h"
#include "game/core/scene_loader.h"
#include "sandbox.h"

namespace game {
namespace {

using namespace testing;

class Context : public SandboxTest {
protected:
    Context() {
        for (const std::string name : {"Room", "Loundry", "Yard", "ChooseGame"}) {
            Settings.Files["scenes/" + name + ".yaml"] =
                "{extends: common/game_scene, children: [{name: Flow, components: [DefaultGameController: {}]}]}";
        }
    }

    // Boots straight into the named scene. What was stored in preferences stays, so calling it
    // twice tests a restart.
    void EnterScene(const std::string& name) {
        Settings.BootScene = name;
        Enter();
    }

    // The flags follow the order of Games, which is the order the expectations are written in.
    static std::vector<bool> Opened() {
        std::vector<bool> opened;
        for (const auto& game : GameContext::Instance().Games) {
            opened.push_back(game->Opened);
        }
        return opened;
    }
};

// Being in Room stores that Loundry is open. The return to the sandbox then shows that the flag
// was read back from the preferences: two games are open, and the third still waits for its own
// turn.
TEST_F(Context, TheFirstStartIsToldOnceAndEachGameOpensTheNextForGood) {
    EXPECT_TRUE(GameContext::Instance().FirstStart);
    EXPECT_THAT(Opened(), ElementsAre(true, false, false));
    EnterScene("Room");
    EXPECT_FALSE(GameContext::Instance().FirstStart);
    EXPECT_TRUE(Preferences::HasKey("Loundry_opened"));
    EnterScene("Sandbox");
    EXPECT_THAT(Opened(), ElementsAre(true, true, false));
}

TEST_F(Context, GoesOnToTheNextGameOrTheMenu) {
    // With no current game and no minigame running, both calls must report an error and go
    // nowhere, in this order.
    GameContext::Instance().LoadNextGame(false);
    GameContext::Instance().LoadNextMinigame();
    EXPECT_THAT(TakeErrors(), ElementsAre("GameContext: current game not set.", "Current scene is not minigame."));

    // The first tuple is spelled out to give the list its type; the braces after it are converted
    // to that type.
    for (const auto& [from, menu, to] : {std::tuple{"Room", false, Scenes::Loundry},
                                         {"Room", true, Scenes::ChooseGame},
                                         {"Yard", false, Scenes::ChooseGame}}) {
        EnterScene(from);
        // Read before the call, because LoadNextGame moves CurrentGame on. It does so even when
        // the menu is what gets loaded, as the second case shows.
        const auto next = GameContext::Instance().CurrentGame->NextGame;
        GameContext::Instance().LoadNextGame(menu);
        EXPECT_EQ(GameContext::Instance().CurrentGame, next);
        // Loading takes some frames, so the scene is waited for. The copy in the capture is needed
        // where a lambda may not capture a structured binding directly.
        EXPECT_TRUE(PassUntil([to = to] { return SceneLoader::GetCurrentScene() == to; })) << from;
    }
}

// A type of its own, so that the test has an instance slot which nothing else in the game fills.
class Lighthouse : public SceneSingleton<Lighthouse> {};

// The component destroyed is the first, which is no longer the current instance, yet Instance
// throws afterwards although the second still exists. Code that replaces a singleton must
// therefore not count on the newer one staying reachable once the older is gone.
TEST_F(Context, TheLatestSingletonWinsAndDestroyingAnyLeavesNone) {
    const auto first = NodeAt("Play").AddComponent<Lighthouse>();
    const auto second = NodeAt("Play").AddComponent<Lighthouse>();
    EXPECT_EQ(second, &Lighthouse::Instance());
    DestroyImmediate(first);
    EXPECT_THAT(Lighthouse::Instance,
                ThrowsMessage<std::runtime_error>(StrEq("Instance of type 'Lighthouse' not found.")));
}

// The path is built from the scene folder, the panel folder and the item's own name: Room, Toys
// and Cup give PanelSprites/Room/Toys/Cup. A path that leads to no sprite yields null and an error
// naming the path that was tried.
TEST_F(Context, AnItemFindsItsPictureByItsFoldersAndName) {
    Settings.Files["resources/Cup.yaml"] = "{type: InAppItemInfo, SceneFolder: Room, PanelFolder: Toys}";
    Settings.Files["resources/PanelSprites/Room/Toys/Cup.yaml"] = "{type: SpriteInfo, Sprite: toys/drum}";
    Enter();
    const auto cup = Resources::Load<InAppItemInfo>("Cup");
    EXPECT_TRUE(cup->GetInfo()->Sprite);
    cup->SceneFolder = "";
    EXPECT_FALSE(cup->GetInfo());
    EXPECT_THAT(TakeErrors(), ElementsAre("Sprite not found, path - PanelSprites//Toys/Cup"));
}

TEST_F(Context, TheSmallHelpersDoTheirJobs) {
    // A 4:3 screen is three quarters as wide as a 16:9 one of the same height, which is where the
    // expected scale of 0.75 by 1 comes from.
    Settings.Platform.Device.ScreenSize = {1024, 768};
    Boot(R"(
children:
  - {name: Starter, components: [StepByStepInitializer: {m_List: [Kept]}, AspectObject: {}, CoroutineUtils: {}]}
  - {name: Kept, active: false, components: [KeepAcrossScenes: {}, ScreenSleepTimeout: {}]}
  - {name: Off, components: [Camera: {enabled: false}]}
  - {name: On, components: [Camera: {}]}
  - {name: Board, components: [Canvas: {}, CameraAttacher: {}]}
  - {name: Disc, components: [Image: {}, ProgressCircle: {Circle: .}]}
)");
    // Kept starts inactive, so its sleep setting takes effect only because the initializer
    // switches the node on.
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    // The camera named Off comes first but is disabled, so the attacher has to pass it over.
    EXPECT_EQ(ComponentAt<Canvas>("Board").WorldCamera()->GetName(), "On");
    EXPECT_EQ(ComponentAt<Image>("Disc").FillAmount(), 0);
    EXPECT_THAT(NodeAt("Starter").LocalScale(), IsNear(Vec2(0.75f, 1)));

    bool isCalled = false;
    // The delay runs on scaled time: a whole second at scale 0 does not count towards the half
    // second, and 0.6 seconds at scale 1 completes it.
    Time::SetScale(0);
    ComponentAt<CoroutineUtils>("Starter").StartRoutine(CoroutineUtils::Invoke([&] { isCalled = true; }, 0.5f));
    Pass(1);
    EXPECT_FALSE(isCalled);
    Time::SetScale(1);
    Pass(0.6f);
    EXPECT_TRUE(isCalled);

    // This load replaces the scene, so finding Kept afterwards proves that it was carried over.
    SceneManager::Load("Sandbox");
    Step(2);
    EXPECT_TRUE(Node::FindWithName("Kept"));
}

TEST_F(Context, ADevelopersHiddenButtonsSpeedTheGameUpAndFinishIt) {
    // Replaces the plain Room from the constructor. Finish is moved 300 units aside so that the
    // two buttons do not lie on each other and a tap reaches the one meant.
    Settings.Files["scenes/Room.yaml"] = R"(
extends: common/game_scene
children:
  - {name: Flow, components: [DefaultGameController: {}, DebugPanel: {Go: Tools}]}
  - name: Canvas/Hud
    children:
      - name: Tools
        with: {icon: next}
        children:
          - {name: Faster, extends: shell/parts/button, components: [GameSpeedDebug: {Button: ., TimeScale: 3}, ButtonAnalytic: {}]}
          - {name: Finish, extends: shell/parts/button, rect: {position: [300, 0]}, components: [GameDebug: {Button: ., DefaultController: Flow}]}
)";
    Enter();
    SceneManager::Load("Room");
    Step(3);
    // The tools stay hidden until InitDebug is called, and the step after it comes before the
    // first tap.
    EXPECT_FALSE(ComponentAt<DebugPanel>("Flow").Go->IsActiveSelf());
    ComponentAt<DebugPanel>("Flow").InitDebug();
    Step();
    Tap(NodeAt("Faster"));
    EXPECT_EQ(Time::Scale(), 3);

    int passes = 0;
    GameContext::Instance().PassLevelEvent += [&] { ++passes; };
    Tap(NodeAt("Finish"));
    // Finishing by the button takes the ordinary way out: the level is passed once and the
    // congratulations popup opens. If no popup were open, at(0) would throw and fail the test.
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(PopupManager::Instance().OpenedPopups().at(0)->PopupType, TPopupType::Congrats);
}

// The store is made before the restart and asked again after it, so the values must come through
// the preferences. The defaults differ from what was stored: 3 against 7 tells a kept number from
// a missing one, before and after everything is deleted.
TEST_F(Context, TheSaveServiceKeepsEachKindOfValueUntilItIsDeleted) {
    Orvane::SaveService::SaveServicePrefsImpl store;
    store.SetInt("toys", 3);
    store.SetFloat("water", 0.5f);
    store.SetString("dress", "pink");
    store.Commit();
    Enter();
    EXPECT_EQ(store.GetFloat("water", 0), 0.5f);
    EXPECT_EQ(store.GetString("dress", ""), "pink");

    store.Delete("dress");
    EXPECT_FALSE(store.IsExists("dress"));
    EXPECT_EQ(store.GetInt("toys", 7), 3);
    store.DeletaAll();
    EXPECT_EQ(store.GetInt("toys", 7), 7);
}

}  // namespace
}  // namespace game
