/*
 * Falls back to the place's own node and collider on load, and later recognises that collider by
 * identity.
 */
#include "game/core/objects/place.h"

#include "engine/collision/collider.h"

namespace game {

void Place::OnLoaded() {
    PlaceRect = PlaceRect ? PlaceRect : GetNode();
    Collider = Collider ? Collider : GetComponent<engine::Collider>();
}

bool Place::CheckCollision(const engine::Collider& collider) const {
    return Collider == &collider;
}

}  // namespace game
