/*
 * Hands the types of the room to the engine's registry in one function, grouped roughly by chore:
 * the toys and shelves, the floor, the stains, the glue and the torn toy.
 */
#include "game/scenes/room/module.h"

#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "game/core/objects/place.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/scenes/room/cracks.h"
#include "game/scenes/room/floor.h"
#include "game/scenes/room/foam_spots.h"
#include "game/scenes/room/leaves.h"
#include "game/scenes/room/objects_generator.h"
#include "game/scenes/room/room_controller.h"
#include "game/scenes/room/shelves.h"
#include "game/scenes/room/torn_toy.h"

namespace game {

void RegisterRoom(Registry& registry) {
    registry.Add<CleaningCamera, Broom, NormalizeRect, DirtPoints, DirtyToy, WhaledCloth, Leaves>();
    registry.Add<RoomSettings, RoomController, Minigame, SecondPhaseController, RoomSoundEvents>();
    registry.Add<Scenario, ObjectsGenerator, Resident, SpotShadow>();
    // A derived type has an entry of its own beside its base: Shelf derives from Toy, Chest from
    // Shelf and ShelfToy from Toy, and all four are named here.
    registry.Add<Toy, Cloth, Combine, Painting, Shelf, Chest, ShelfToy, ChestDirtyToy>();
    registry.Add<FloorDust, WetFloorDust, SweepController, WashFloorController, Bucket, FloorBottle, Mop>();
    registry.Add<DirtSpotController, DirtSpot, Bubble, Spray, Sponge>();
    registry.Add<GlueController, Crack, CrackBase, GlueSpot, Glue, GlueNose>();
    registry.Add<TornToyGame, TornToy, TornToyBase, Patch, Stitch, StitchZone>();
}

}  // namespace game
