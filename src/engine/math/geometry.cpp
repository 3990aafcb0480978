/*
 * Rectangle tests and the building, inverting and bounding of affine maps.
 */
#include "engine/math/geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

float Determinant(const Affine& map) {
    return map.X.x * map.Y.y - map.X.y * map.Y.x;
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that don't meet give a Min beyond Max on some axis, which `IsEmpty` reports.
    return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the off-axis terms stay exactly zero.
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

bool Affine::IsInvertible() const {
    return std::abs(Determinant(*this)) > 1e-18f;
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) {
        return {Vec2(0), Vec2(0), Vec2(0)};
    }
    const float determinant = Determinant(*this);
    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant, {}};
    // The two axes must be inverted first, because `Direction` uses them to carry the old origin
    // back.
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    // Absolute values add up the reach of both axes whatever their signs. A 2 by 2 square turned
    // by 45 degrees reaches about 1.41 each way.
    const Vec2 reach = (glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height())) * 0.5f;
    return {center - reach, center + reach};
}

}  // namespace engine
