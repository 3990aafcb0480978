#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

/// Layout units to one world unit on a canvas that a camera draws.
inline constexpr float LayoutUnitsPerWorldUnit = 100;

/// The part of the layout that is whole on every screen.
inline constexpr Vec2 StageSize{1920, 1080};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

/// An upright rectangle, y up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A 2D affine map, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + Origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin};
    }

    /// False when the map flattens the plane, as a zero scale does.
    bool IsInvertible() const;
    /// The way back. For a map that has none, it takes every point to zero.
    Affine Inverse() const;
    /// The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
