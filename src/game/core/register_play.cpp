/*
 * Adds the types that a scene is played with to the registry it is given: scene data and settings,
 * the game context, scene helpers, objects, panels, hints and progress displays. Components and
 * assets go in alike, as with `Timer` and `Game`. A new type needs its header above and its name
 * in a list.
 */
#include "engine/animation/animation.h"
#include "engine/assets/registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "game/core/game_context.h"
#include "game/core/hints/obloko_controller.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/module.h"
#include "game/core/objects/check_position.h"
#include "game/core/objects/object_info.h"
#include "game/core/objects/place.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/panel_object.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/core/scene_helpers.h"

namespace game {

void RegisterPlay(Registry& registry) {
    // `SceneInfo` and `DefaultSettings` stand beside the types that name them as their base, such
    // as `Game` and `GlobalSettings`.
    registry.Add<SceneInfo, Game, MinigameInfo, DefaultSettings, GlobalSettings, SpriteInfo, InAppItemInfo>();
    registry.Add<GameContext, DefaultGameController>();
    registry.Add<CoroutineUtils, KeepAcrossScenes, StepByStepInitializer, ScreenSleepTimeout, AspectObject>();
    registry.Add<CameraAttacher, GameDebug, GameSpeedDebug, DebugPanel>();
    registry.Add<ObjectBase, RoomObject, DragEvents, CheckPosition, Place, ObjectInfo, ObjectScanner>();
    registry.Add<PanelInfo, PanelController, PanelObject, ScrollablePannel, ScrollDrag>();
    registry.Add<TipsController, TipCore, TipThumb, OblokoController>();
    // `SceneSingleton` isn't listed; `ProgressController` names `Component` as its base in its
    // description.
    registry.Add<ProgressController, Timer, ProgressCircle>();
}

}  // namespace game
