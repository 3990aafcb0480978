#pragma once

#include <optional>

#include "engine/collision/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

/// For a component that wants to know what the colliders on its own node touch. It hears only while it is enabled.
class TriggerHandler {
public:
    /// An overlap has begun, or one of the two has passed right through the other since the last frame.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerHandler() = default;
};

/// An area in its node's own units, which moves, turns and scales with the node. One without area touches nothing.
///
/// Its way from frame to frame counts too, except in the frame in which it is switched on or put under another parent.
class Collider : public Component {
public:
    Vec2 Offset;
    /// An overlap is reported when at least one of the two is a trigger.
    bool IsTrigger = true;

    // These look at the shapes as they are now, in world space, enabled or not.

    Rect Bounds() const { return WorldShape().Bounds(); }
    bool Contains(Vec2 point) const { return WorldShape().Contains(point); }
    bool Overlaps(const Collider& other) const { return WorldShape().Overlaps(other.WorldShape()); }

    /// Says that this frame's move is a jump, which touches nothing on the way.
    void SkipSweep() { m_LastCenter.reset(); }

    void OnEnable() override;

private:
    friend class Triggers;

    /// Fills an empty shape, in the node's units and without the offset.
    virtual void Outline(Shape& shape) const = 0;
    const Shape& WorldShape() const;

    mutable Shape m_Shape;
    std::uint32_t m_Serial = 0;  ///< New each time it is switched on, which makes its overlaps new as well.
    std::size_t m_Ancestry = 0;
    std::optional<Vec2> m_LastCenter;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (Offset, IsTrigger), (), ())
};

/// It stays round under an uneven scale, and follows the larger one.
class CircleCollider : public Collider {
public:
    /// About the pivot. Without one, it is the largest circle in the middle of the node's rectangle.
    std::optional<float> Radius;

private:
    void Outline(Shape& shape) const override;

    BOOST_DESCRIBE_CLASS(CircleCollider, (Collider), (Radius), (), ())
};

class BoxCollider : public Collider {
public:
    /// About the pivot. Without one, it is the node's rectangle.
    std::optional<Vec2> Size;

private:
    void Outline(Shape& shape) const override;

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (Size), (), ())
};

class PolygonCollider : public Collider {
public:
    /// The corners from the pivot, either way round. It may be concave.
    std::vector<Vec2> Points;

    void OnLoaded() override;

private:
    void Outline(Shape& shape) const override;

    BOOST_DESCRIBE_CLASS(PolygonCollider, (Collider), (Points), (), ())
};

}  // namespace engine
