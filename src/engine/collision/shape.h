#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace engine {

/// All that lies within `Radius` of a polygon, which may be concave or a single point. Without points it is nothing.
struct Shape {
    std::vector<Vec2> Points;
    float Radius = 0;

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// Whether its outline met the other's on the way here, having come by `travel` in a straight line.
    bool Crossed(const Shape& other, Vec2 travel) const;
};

}  // namespace engine
