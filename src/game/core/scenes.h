/*
 * Numbers the game's scenes and describes them, so that code can go from a member to its name and
 * back.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// A scene's name is that of its member.
enum class Scenes {
    None = 0,
    // The same value as `None`, so a test for one also holds for the other, and a `switch` can't
    // have a case for both.
    InitScene = 0,
    Start = 1,
    ChooseGame = 2,
    Shop = 4,
    ChooseGift = 5,
    Room = 6,
    Yard = 7,
    Loundry = 8,
    CleanDirtItemsMinigame = 9,
    ChooseItemMinigame = 10,
    MatchItemsMinigame = 11,
    WashClothMinigame = 12,
    FindTraceMinigame = 13,
    RateMeScene = 14,
};
// A new member must be listed here too, or the conversion by name can't find it.
BOOST_DESCRIBE_ENUM(Scenes, None, InitScene, Start, ChooseGame, Shop, ChooseGift, Room, Yard, Loundry,
                    CleanDirtItemsMinigame, ChooseItemMinigame, MatchItemsMinigame, WashClothMinigame,
                    FindTraceMinigame, RateMeScene)

}  // namespace game
