/*
 * Registers the concrete collider types; their base is abstract and can't be created.
 */
#include "engine/collision/module.h"

#include "engine/assets/registry.h"
#include "engine/collision/collider.h"

namespace engine {

void RegisterCollision(Registry& registry) {
    registry.Add<CircleCollider, BoxCollider, PolygonCollider>();
}

}  // namespace engine
