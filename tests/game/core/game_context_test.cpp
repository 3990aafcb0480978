#include "game/core/game_context.h"

#include "engine/assets/resources.h"
#include "engine/system/preferences.h"
#include "engine/timing/time.h"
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

    void EnterScene(const std::string& name) {
        Settings.BootScene = name;
        Enter();
    }

    static std::vector<bool> Opened() {
        std::vector<bool> opened;
        for (const auto& game : GameContext::Instance().Games) {
            opened.push_back(game->Opened);
        }
        return opened;
    }
};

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
    GameContext::Instance().LoadNextGame(false);
    GameContext::Instance().LoadNextMinigame();
    EXPECT_THAT(TakeErrors(), ElementsAre("GameContext: current game not set.", "Current scene is not minigame."));

    for (const auto& [from, menu, to] : {std::tuple{"Room", false, Scenes::Loundry},
                                         {"Room", true, Scenes::ChooseGame},
                                         {"Yard", false, Scenes::ChooseGame}}) {
        EnterScene(from);
        const auto next = GameContext::Instance().CurrentGame->NextGame;
        GameContext::Instance().LoadNextGame(menu);
        EXPECT_EQ(GameContext::Instance().CurrentGame, next);
        EXPECT_TRUE(PassUntil([to = to] { return SceneLoader::GetCurrentScene() == to; })) << from;
    }
}

class Lighthouse : public SceneSingleton<Lighthouse> {};

TEST_F(Context, TheLatestSingletonWinsAndDestroyingAnyLeavesNone) {
    const auto first = NodeAt("Play").AddComponent<Lighthouse>();
    const auto second = NodeAt("Play").AddComponent<Lighthouse>();
    EXPECT_EQ(second, &Lighthouse::Instance());
    DestroyImmediate(first);
    EXPECT_THAT(Lighthouse::Instance,
                ThrowsMessage<std::runtime_error>(StrEq("Instance of type 'Lighthouse' not found.")));
}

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
    Settings.Platform.Device.ScreenSize = {1024, 768};
    Boot(R"(
children:
  - {name: Starter, components: [StepByStepInitializer: {m_List: [Kept]}, AspectObject: {}, CoroutineUtils: {}]}
  - {name: Kept, active: false, components: [KeepAcrossScenes: {}]}
)");
    EXPECT_THAT(NodeAt("Starter").LocalScale(), IsNear(Vec2(0.75f, 1)));

    bool isCalled = false;
    Time::SetScale(0);
    ComponentAt<CoroutineUtils>("Starter").StartRoutine(CoroutineUtils::Invoke([&] { isCalled = true; }, 0.5f));
    Pass(1);
    EXPECT_FALSE(isCalled);
    Time::SetScale(1);
    Pass(0.6f);
    EXPECT_TRUE(isCalled);

    SceneManager::Load("Sandbox");
    Step(2);
    EXPECT_TRUE(Node::FindWithName("Kept"));
}

}  // namespace
}  // namespace game
