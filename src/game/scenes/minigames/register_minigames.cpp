/*
 * Adds the mini-game types to the engine's registry in three groups: the timing ones, the choosing
 * and matching ones, and the cleaning and washing ones. RegisterScenes calls it between the room's
 * registration and the yard's.
 */
#include "engine/assets/registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/effects/stars.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/scenes/laundry/loundry_cloth.h"
#include "game/scenes/minigames/choice_games.h"
#include "game/scenes/minigames/clean_dirt_mgame.h"
#include "game/scenes/minigames/clock.h"
#include "game/scenes/minigames/wash_cloth_mgame.h"
#include "game/scenes/module.h"

namespace game {

void RegisterMinigames(Registry& registry) {
    registry.Add<MinigameTimeController, BonusTime>();
    registry.Add<Choice, ChooseItemMgame, FindTraceMgame, MatchItemMgame, MatchItem>();
    registry.Add<CleanDirtMgame, WashClothMgame>();
}

}  // namespace game
