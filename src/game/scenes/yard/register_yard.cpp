/*
 * Enters the yard's classes in the registry it is given, in three calls: the controller with its
 * settings, scenario and objects, then the book, then the sweeping with its tools and dust.
 */
#include "engine/animation/animation.h"
#include "engine/assets/registry.h"
#include "engine/ui/image.h"
#include "game/core/objects/object_info.h"
#include "game/core/objects/place.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/scenes/module.h"
#include "game/scenes/yard/book.h"
#include "game/scenes/yard/book_controller.h"
#include "game/scenes/yard/dust.h"
#include "game/scenes/yard/sweep_leaves_controller.h"
#include "game/scenes/yard/yard_controller.h"
#include "game/scenes/yard/yard_objects_generator.h"
#include "game/scenes/yard/yard_tools.h"

namespace game {

void RegisterYard(Registry& registry) {
    // `Pile` has an entry of its own beside `Leaf`, its base.
    registry.Add<YardSettings, ScenarioYard, YardController, YardObjectsGenerator, Leaf, Pile>();
    registry.Add<BookController, Book, BookPanel, BookLeaf, LeafPlace>();
    registry.Add<SweepLeavesController, YardSweep, Shovel, YardBucket, DustAnimationController, Dust>();
}

}  // namespace game
