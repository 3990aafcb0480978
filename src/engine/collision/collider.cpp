/*
 * Turns colliders into world-space shapes: a subclass outlines itself in node units, then
 * `WorldShape` applies the offset and the node's transform. The result lives in one buffer per
 * collider, which each call overwrites.
 */
#include "engine/collision/collider.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

struct Serials {
    std::uint32_t Last = 0;
};

}  // namespace

void Collider::OnEnable() {
    m_Serial = ++RunState<Serials>().Last;
    SkipSweep();
}

const Shape& Collider::WorldShape() const {
    m_Shape.Points.clear();
    m_Shape.Radius = 0;
    const Affine& toWorld = GetNode().LocalToWorld();
    // A node scaled to nothing leaves the shape without points, so it touches nothing.
    if (toWorld.IsInvertible()) {
        Outline(m_Shape);
        for (Vec2& point : m_Shape.Points) {
            point = toWorld * (point + Offset);
        }
        // A radius of 1 under a scale of 2 by 3 becomes 3.
        m_Shape.Radius *= std::max(glm::length(toWorld.X), glm::length(toWorld.Y));
    }
    return m_Shape;
}

void CircleCollider::Outline(Shape& shape) const {
    const Rect rect = GetNode().LocalRect();
    // Without a radius of its own, a node of 4 by 2 gets a circle of radius 1.
    shape.Radius = Radius.value_or(std::min(rect.Width(), rect.Height()) / 2);
    if (shape.Radius > 0) {
        shape.Points.push_back(Radius ? Vec2() : rect.Center());
    }
}

void BoxCollider::Outline(Shape& shape) const {
    const Rect rect = Size ? Rect{*Size * -0.5f, *Size * 0.5f} : GetNode().LocalRect();
    if (!rect.IsEmpty()) {
        shape.Points = {rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}};
    }
}

void PolygonCollider::OnLoaded() {
    if (Points.size() < 3) {
        throw std::invalid_argument("a polygon needs at least three points");
    }
}

void PolygonCollider::Outline(Shape& shape) const {
    shape.Points = Points;
}

}  // namespace engine
