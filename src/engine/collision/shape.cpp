/*
 * Answers questions about rounded polygons by measuring distances between segments, with the radii
 * added up as the reach. A lone point counts as an edge of no length, so circles need no code of
 * their own. Containment adds an even-odd count, which works for concave outlines and either
 * winding.
 */
#include "engine/collision/shape.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
namespace {

struct Segment {
    Vec2 From;
    Vec2 To;

    /// Positive to the left of it, negative to the right.
    float Side(Vec2 point) const {
        const Vec2 along = To - From;
        return along.x * (point.y - From.y) - along.y * (point.x - From.x);
    }

    bool IsNear(Vec2 point, float reach) const {
        const Vec2 along = To - From;
        const float squaredLength = glm::dot(along, along);
        // The nearest spot is clamped to the segment. From (0,0) to (4,0), the point (5,1) gives t
        // = 1 and a gap of (1,1), so a reach of 1 misses it. A segment of no length uses its
        // start.
        const float t = squaredLength > 0 ? Clamp01(glm::dot(point - From, along) / squaredLength) : 0;
        const Vec2 gap = point - (From + along * t);
        return glm::dot(gap, gap) <= reach * reach;
    }

    // Strictly less, so an end lying on the line doesn't count here; the distance tests in
    // `IsNear` catch that case.
    bool Separates(const Segment& other) const { return Side(other.From) * Side(other.To) < 0; }

    bool IsNear(const Segment& other, float reach) const {
        return (Separates(other) && other.Separates(*this)) || IsNear(other.From, reach) || IsNear(other.To, reach) ||
               other.IsNear(From, reach) || other.IsNear(To, reach);
    }
};

Segment Edge(const Shape& shape, std::size_t index) {
    // The remainder closes the outline, and joins a single point to itself.
    return {shape.Points[index], shape.Points[(index + 1) % shape.Points.size()]};
}

bool AnyEdge(const Shape& shape, auto holds) {
    for (std::size_t i = 0; i < shape.Points.size(); ++i) {
        if (holds(Edge(shape, i))) {
            return true;
        }
    }
    return false;
}

bool Reaches(const Segment& segment, float radius, const Shape& shape) {
    return AnyEdge(shape, [&](const Segment& edge) { return edge.IsNear(segment, radius + shape.Radius); });
}

bool CornerCrossed(const Shape& moved, Vec2 travel, const Shape& still) {
    return std::ranges::any_of(moved.Points, [&](Vec2 corner) {
        return Reaches({corner - travel, corner}, moved.Radius, still);
    });
}

}  // namespace

Rect Shape::Bounds() const {
    if (Points.empty()) {
        return {};
    }
    Rect bounds{Points[0], Points[0]};
    for (const Vec2& point : Points) {
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return {bounds.Min - Radius, bounds.Max + Radius};
}

bool Shape::Contains(Vec2 point) const {
    // From inside, a ray to the right crosses the outline an odd number of times.
    bool isInside = false;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const Segment edge = Edge(*this, i);
        const bool endsAbove = edge.To.y > point.y;
        // An end level with the point counts as below, so a corner on the ray isn't counted twice.
        // In a square from (0,0) to (2,2), the ray from (1,1) crosses only the right edge.
        isInside ^= (edge.From.y > point.y) != endsAbove && (edge.Side(point) > 0) == endsAbove;
    }
    return isInside || AnyEdge(*this, [&](const Segment& edge) { return edge.IsNear(point, Radius); });
}

bool Shape::Overlaps(const Shape& other) const {
    // One shape may lie wholly within the other with no edges near. One point of each is enough to
    // find that, since otherwise the outlines meet.
    return !Points.empty() && !other.Points.empty() &&
           (Contains(other.Points[0]) || other.Contains(Points[0]) ||
            AnyEdge(*this, [&](const Segment& edge) { return Reaches(edge, Radius, other); }));
}

bool Shape::Crossed(const Shape& other, Vec2 travel) const {
    // Two outlines always first meet with a corner of one on an edge of the other.
    return CornerCrossed(*this, travel, other) || CornerCrossed(other, -travel, *this);
}

}  // namespace engine
