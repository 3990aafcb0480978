/*
 * Adds the laundry's stages, tools, cloths and effects to the registry that the caller passes in.
 * It keeps no state of its own.
 */
#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/objects/place.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/scenes/laundry/bubble_spawner.h"
#include "game/scenes/laundry/clean_boots_controller.h"
#include "game/scenes/laundry/dress_constructor.h"
#include "game/scenes/laundry/dress_controller.h"
#include "game/scenes/laundry/fill_water_controller.h"
#include "game/scenes/laundry/floor_shadow.h"
#include "game/scenes/laundry/give_stuff_controller.h"
#include "game/scenes/laundry/shower_effects.h"
#include "game/scenes/laundry/wash_controller.h"
#include "game/scenes/laundry/wash_tools.h"
#include "game/scenes/laundry/yorla_take_controller.h"
#include "game/scenes/laundry/zoom_machine_controller.h"
#include "game/scenes/module.h"

namespace game {

void RegisterLaundry(Registry& registry) {
    registry.Add<LoundrySettings, LoundryController, LoundryCloth, BubbleStruct>();
    // `LoundryColor` here is a type at namespace level. The enum of that name is nested in
    // `LoundryController`, and is called `DressColor` outside it. `WashDevice` needs one entry,
    // though it serves both as the panel's item and as the thing in the room.
    registry.Add<DressController, LoundryColor, WashController, WashDevice, FillWaterController, WaterBucket>();
    registry.Add<GiveStuffController, Arm, ZoomMachineController, WashBase>();
    // `Soap` also covers the boots' brush, which differs only by its `Brush` flag.
    registry.Add<BowlGameController, CleanBootsController, Soap, Board, Shower, FloorShadow>();
    registry.Add<YorlaTakeController, Shampoo, WaterDrop, FlyingBubble, DressConstructor, BubbleSpawner, BigBubble>();
}

}  // namespace game
