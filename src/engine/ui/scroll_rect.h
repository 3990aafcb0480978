#pragma once

#include "engine/input/pointer.h"

namespace engine {

class Scrollbar;

/// What happens when the content is pulled past its end.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };
BOOST_DESCRIBE_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted)

/// A scroll view: the content follows a drag and glides on after it, in real time. Whoever else moves the content
/// ends the glide. Add a mask to hide what lies outside.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<Node> Content;
    Ref<Node> Viewport;  ///< Its own node unless set.
    bool Horizontal = true;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    bool Inertia = true;
    float DecelerationRate = 0.135f;  ///< The share of its speed that a glide has left after a second.
    Ref<Scrollbar> HorizontalScrollbar;
    Ref<Scrollbar> VerticalScrollbar;
    bool AutoHideScrollbars = false;  ///< While all the content fits.

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }
    /// Layout units a second.
    Vec2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    bool CanScroll() const { return Content && Content->Parent(); }
    Rect View() const;
    Rect Limits() const;
    void ScrollTo(int axis, float position);
    void Glide(float seconds);
    void SyncScrollbar(int axis, const Ref<Scrollbar>& bar);

    bool m_IsDragging = false;
    Vec2 m_GrabOffset;  ///< From the finger to the content's position.
    Vec2 m_Velocity;
    Vec2 m_LastPosition;
    Vec2 m_BarValues{-1};  ///< As last shown on the scrollbars; negative before that.

    BOOST_DESCRIBE_CLASS(ScrollRect, (Component),
                         (Content, Viewport, Horizontal, Vertical, Movement, Inertia, DecelerationRate,
                          HorizontalScrollbar, VerticalScrollbar, AutoHideScrollbars),
                         (), ())
};

}  // namespace engine
