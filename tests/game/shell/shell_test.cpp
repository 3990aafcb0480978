/*
 * Boots the application into a chosen scene and lets tests act on it by node path, waiting after
 * each action until it has come to rest. Game scenes are replaced by bare files in the
 * constructor, before a boot can read them.
 */
#include "shell_test.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/modules.h"

namespace game {

ShellTest::ShellTest() {
    Settings.Register = RegisterModules;
    for (const std::string scene : GameScenes) {
        Settings.Files["scenes/" + scene + ".yaml"] = "extends: common/game_scene";
    }
}

void ShellTest::Launch() {
    Enter("InitScene");
    ASSERT_EQ(CurrentScene(), "Start");
}

void ShellTest::Enter(const std::string& scene) {
    Settings.BootScene = scene;
    Boot();
    Settle();
}

void ShellTest::EnterMenuWith(const std::string& nodesYaml) {
    Settings.Files["scenes/Menu.yaml"] =
        "{extends: shell/menu_scene, with: {backdrop: start/backdrop}, "
        "children: [{name: Canvas/Stage, children: [" +
        nodesYaml + "]}]}";
    Enter("Menu");
}

// Two frames pass first, so that a switch just requested can begin before loading is checked; the
// last second is for fades. A failed assertion leaves just this helper, not the calling test.
void ShellTest::Settle() {
    Step(2);
    ASSERT_TRUE(PassUntil([] { return !SceneLoader::IsLoadingLevel(); }));
    Pass(1);
}

void ShellTest::Push(const std::string& path) {
    Tap(NodeAt(path));
    Settle();
}

Ref<PopupController> ShellTest::Open(TPopupType type) {
    const auto popup = PopupManager::Instance().PopupInit(type);
    Settle();
    return popup;
}

std::string ShellTest::TextAt(const std::string& path) {
    return ComponentAt<Text>(path).GetText();
}

std::string ShellTest::PictureAt(const std::string& path) {
    return ComponentAt<Image>(path).ShownSprite()->GetPath();
}

}  // namespace game
