#pragma once

#include "game/core/popups/popup_controller.h"
#include "game/core/scene_loader.h"
#include "support/engine_test.h"

namespace game {

/// The shipped menus and popups, with a bare scene in place of each game.
class ShellTest : public support::EngineTest {
protected:
    /// In the order of their tiles.
    static constexpr const char* GameScenes[] = {"Room",
                                                 "Loundry",
                                                 "Yard",
                                                 "CleanDirtItemsMinigame",
                                                 "ChooseItemMinigame",
                                                 "WashClothMinigame",
                                                 "FindTraceMinigame",
                                                 "MatchItemsMinigame"};

    ShellTest();

    /// Starts the application anew, as a player would, and waits for the start screen.
    void Launch();
    /// Starts it anew in that scene.
    void Enter(const std::string& scene);
    /// Enters a menu that has these nodes on its stage.
    void EnterMenuWith(const std::string& nodesYaml);
    /// Plays until the fades and popups have come to rest.
    void Settle();
    /// Taps the node, and lets what follows settle.
    void Push(const std::string& path);
    /// Opens the popup as the game would.
    Ref<PopupController> Open(TPopupType type);

    static std::string CurrentScene() { return SceneLoader::GetCurrentSceneName(); }
    static std::size_t OpenPopups() { return PopupManager::Instance().OpenedPopups().size(); }
    static std::string TextAt(const std::string& path);
    static std::string PictureAt(const std::string& path);
};

}  // namespace game
