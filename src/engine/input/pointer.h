#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// One finger's press, from landing to lifting. Points are screen pixels from the bottom left.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position;
    Vec2 Delta;  ///< Since its previous event.
    Vec2 PressPosition;
    Ref<Node> Pressed;  ///< The node of the graphic that the finger landed on.
    bool IsDragging = false;
};

// A component receives pointer events by also deriving from these. The topmost graphic that takes touches is hit; the
// event goes to the nearest node, from it upwards, with an enabled handler of that kind, and to each such handler on
// it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Comes first on a release, wherever the finger is by then. Also when a drag of another node takes the press over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The finger lifted over the node that it landed on, and dragged nothing meanwhile.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// All three drag events go to one node: the nearest that handles any of them.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// Turns touches into pointer events.
class Pointers {
public:
    /// How far a finger moves, in pixels, before its press becomes a drag.
    static float DragThreshold();

    /// The node of the topmost graphic that takes touches at this screen point.
    static Ref<Node> HitTest(Vec2 screenPoint);
    /// A screen point at which a press would reach the node now: it hits the node's own graphic, or one below it in
    /// the tree whose events come up to the node. The nearer the middle, the better.
    static std::optional<Vec2> ReachPoint(Node& node);

    /// When off, no new press sends events. Those under way go on to their end.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// The control that was pressed last, such as the input field being typed in. A press elsewhere empties it.
    static Ref<Node> Selected();
    static void SetSelected(Ref<Node> node);

private:
    friend class Input;

    static void Press(int finger, Vec2 position);
    static void Move(int finger, Vec2 position);
    static void Release(int finger, bool mayClick);
};

}  // namespace engine
