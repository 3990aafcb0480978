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
    /// This one, or another where its thing would stand.
    bool SharesSpotWith(const Place& other) const { return this == &other || (!Spot.empty() && Spot == other.Spot); }

    int Id = 0;
    Ref<Node> PlaceRect;             ///< Where the object lands; its own node unless set.
    Ref<engine::Collider> Collider;  ///< What the object must touch; its own unless set.
    Ref<Node> PlaceHolder;           ///< Shows where a shelf belongs.
    std::string Spot;  ///< Places whose things stand on one spot, of which a room uses one, give it the same name.

    BOOST_DESCRIBE_CLASS(Place, (Component), (Id, PlaceRect, Collider, PlaceHolder, Spot), (), ())
};

}  // namespace game
