#pragma once

#include "game/core/prelude.h"

namespace game {

/// Where an object is dropped.
class Place : public Component {
public:
    void OnLoaded() override;

    bool CheckCollision(const engine::Collider& collider) const;
    Ref<Node> GetPlace() const { return PlaceRect; }
    Vec2 GetPosition() const { return PlaceRect->Position(); }

    int Id = 0;
    Ref<Node> PlaceRect;             ///< Where the object lands; its own node unless set.
    Ref<engine::Collider> Collider;  ///< What the object must touch; its own unless set.
    Ref<Node> PlaceHolder;           ///< Shows where a shelf belongs.

    BOOST_DESCRIBE_CLASS(Place, (Component), (Id, PlaceRect, Collider, PlaceHolder), (), ())
};

}  // namespace game
