#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scene_manager.h"
#include "playtest/child/menus.h"
#include "playtest/run.h"

namespace playtest {

/// The chores, then the mini-games, each in the order in which they lead to one another.
inline const std::vector<std::string> Games = {"Room",
                                               "Loundry",
                                               "Yard",
                                               "CleanDirtItemsMinigame",
                                               "ChooseItemMinigame",
                                               "WashClothMinigame",
                                               "FindTraceMinigame",
                                               "MatchItemsMinigame"};

/// One launch of the application, used by touch alone.
class Family {
public:
    Family(const std::filesystem::path& dataFolder, engine::PlatformKind device)
        : Game(OptionsFor(dataFolder, device)) {
        Settle();
    }

    static std::string Scene() { return engine::SceneManager::Active().Name; }

    /// Taps the node of that name that a finger can reach, and gives the scene that this leads to.
    std::string Tap(const std::string& name) {
        engine::Ref<engine::Node> found;
        engine::SceneManager::WalkActive(
            [&](engine::Node& node) { found = node.GetName() == name && Child::CanReach(node) ? node : found; });
        EXPECT_TRUE(m_Child.Tap(found)) << "no " << name << " in reach in " << Scene();
        Settle();
        return Scene();
    }

    /// Finds the way to that game and plays it to its end. Gives the errors since the launch or the last game.
    std::vector<std::string> Finish(const std::string& game) {
        const Report report = Play(Game, game, 1);
        EXPECT_TRUE(report.Finished) << report.ToJson();
        return report.Errors;
    }

    Session Game;

private:
    static SessionOptions OptionsFor(const std::filesystem::path& dataFolder, engine::PlatformKind device) {
        SessionOptions options;
        options.DataFolder = dataFolder;
        options.Kind = device;
        return options;
    }

    void Settle() {
        Game.Wait(1);
        EXPECT_TRUE(Game.WaitUntil(Session::IsScreenClear));
        Game.Wait(1);
    }

    Hand m_Hand{Game, [] {}};
    Child m_Child{m_Hand, 0, false, {}};
};

}  // namespace playtest
