/*
 * Turns presses, moves and lifts of fingers into events on nodes, and finds points where a node
 * can be pressed. Press looks for the nearest handler of each kind above the node it hit and
 * remembers these nodes; Move and Release send to them wherever the finger has gone. Handlers may
 * destroy nodes and components, so targets are held as Refs and checked again before each call.
 * The fingers, the selected node and the switch that turns presses off live in the run state.
 */
#include "engine/input/pointer.h"

#include <algorithm>
#include <array>

#include "engine/input/input.h"
#include "engine/system/run_state.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

/// The kinds of event that are routed apart, as bits.
enum Kind : unsigned { Down = 1, Up = 2, Click = 4, Drag = 8 };

/// A finger that sends events, and the nodes that they go to.
struct Pointer {
    PointerEvent Event;
    Ref<Node> DownTarget;
    Ref<Node> UpTarget;
    Ref<Node> ClickTarget;
    Ref<Node> DragTarget;
    bool HasStrayed = false;  ///< Beyond the drag threshold.

    bool Holds(const Ref<Node>& node) const {
        return node == DownTarget || node == UpTarget || node == ClickTarget || node == DragTarget;
    }
};

struct State {
    std::vector<Pointer> Held;
    Ref<Node> Selected;
    bool IsEnabled = true;

    // The iterator is good only until Held gains or loses a pointer.
    auto Find(int finger) {
        return std::ranges::find(Held, finger, [](const Pointer& pointer) { return pointer.Event.Finger; });
    }
};

template <class... Handler>
bool Handles(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->IsActiveAndEnabled() && (dynamic_cast<Handler*>(component.get()) || ...);
    });
}

// A node counts for Drag if it handles any of the three drag events, so the one that gets the
// beginning may ignore the rest.
unsigned KindsHandledBy(const Node& node) {
    return (Handles<IPointerDownHandler>(node) ? Down : 0u) | (Handles<IPointerUpHandler>(node) ? Up : 0u) |
           (Handles<IPointerClickHandler>(node) ? Click : 0u) |
           (Handles<IBeginDragHandler, IDragHandler, IEndDragHandler>(node) ? Drag : 0u);
}

// Climbs from `node` itself through its parents, and returns null if none of them handles the
// kind.
Ref<Node> NearestHandler(Ref<Node> node, Kind kind) {
    while (node && !(KindsHandledBy(*node) & kind)) {
        node = node->Parent();
    }
    return node;
}

/// The nearest handler, unless another finger is already on it.
Ref<Node> FreeHandler(Ref<Node> hit, Kind kind) {
    const Ref<Node> node = NearestHandler(hit, kind);
    const auto holds = [&](const Pointer& other) { return other.Holds(node); };
    // A null `node` may match an empty target of another finger, but the answer is null either
    // way.
    return std::ranges::any_of(RunState<State>().Held, holds) ? nullptr : node;
}

// Calls the method on each active component of the node that implements Handler. It goes by index,
// since a handler may change the list or destroy the node. With components A, B, C, if A removes
// itself then B moves to index 0, `i` stays 0 and B still gets the event.
template <class Handler>
void Send(Ref<Node> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; node && i < node->Components().size();) {
        const Ref<Component> component = node->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsActiveAndEnabled()) {
            Guarded(component.Get(), [&] { (handler->*method)(event); });
        }
        // If the handler removed a component, the next one has moved up.
        const bool hasStayed = node && i < node->Components().size() && component == node->Components()[i].get();
        i += hasStayed ? 1 : 0;
    }
}

void BeginDrag(Pointer& pointer) {
    // Set first, so that the handlers below already see a drag; it also keeps Release from sending
    // a click.
    pointer.Event.IsDragging = true;
    if (pointer.UpTarget != pointer.DragTarget) {
        // The exchange empties UpTarget, so this node isn't sent a second release when the finger
        // lifts. A node that is also the drag target keeps its release until then.
        Send(std::exchange(pointer.UpTarget, {}), &IPointerUpHandler::OnPointerUp, pointer.Event);
    }
    Send(pointer.DragTarget, &IBeginDragHandler::OnBeginDrag, pointer.Event);
}

bool IsOverClickTarget(const Pointer& pointer) {
    // A finger that kept still is on what it pressed, even if that has shrunk or drifted from under it.
    const Node* held = pointer.HasStrayed ? nullptr : pointer.Event.Pressed.Get();
    // Two nulls match as well, but Send does nothing with a null target. If another finger held
    // the click handler at the press, ClickTarget is null and the test fails.
    return NearestHandler(Canvases::HitTest(pointer.Event.Position, held), Click) == pointer.ClickTarget;
}

/// A grid over the unit square, from the middle outwards.
const auto& SamplePoints() {
    static const auto points = [] {
        constexpr std::size_t Side = 9;
        std::array<Vec2, Side * Side> grid;
        for (std::size_t i = 0; i < grid.size(); ++i) {
            // Takes the middle of each cell: index 40 is column 4 of row 4, so (4.5, 4.5) / 9 =
            // (0.5, 0.5), which sorts first.
            grid[i] = (Vec2(i % Side, i / Side) + 0.5f) / static_cast<float>(Side);
        }
        std::ranges::stable_sort(grid, {}, [](Vec2 point) { return glm::distance(point, Vec2(0.5f)); });
        return grid;
    }();
    return points;
}

/// Whether an event of one of these kinds comes up from `hit` to `node`. With no kinds, nothing may handle any before.
bool ComesUp(Ref<Node> hit, const Node& node, unsigned kinds) {
    unsigned taken = 0;
    for (; hit && hit != &node; hit = hit->Parent()) {
        taken |= KindsHandledBy(*hit);
    }
    // `hit` is null here if `node` isn't among its ancestors. For a node that handles Down and
    // Click (5) below which a child takes Click (4), 5 & ~4 leaves Down, so the press still
    // arrives. If the node handles only Click, nothing is left.
    return hit && (taken == 0 || (kinds & ~taken) != 0);
}

// Looks for a screen point on this graphic's area from which an event reaches `node`. The cheap
// tests come first, as the sampling may cost 81 hit tests.
std::optional<Vec2> ReachThrough(const Graphic& graphic, const Node& node, unsigned kinds) {
    const Node& own = graphic.GetNode();
    if (!graphic.IsActiveAndEnabled() || !graphic.TakesTouches() || !ComesUp(graphic.GetNode(), node, kinds)) {
        return {};
    }
    const Rect bounds = (Canvases::WorldToScreen(own) * own.LocalToWorld()).Bounds(graphic.HitRect());
    // Only the part on the screen can be touched.
    const Rect area = bounds.Intersection({{}, Vec2(Screen::Size())});
    if (area.IsEmpty()) {
        return {};
    }
    for (const Vec2& sample : SamplePoints()) {
        // Rounded before the test, so that the point returned is exactly the one that was tried.
        const Vec2 point = glm::round(area.Min + area.Size() * sample);
        // The hit may be another graphic than this one, as long as its events come up to `node`.
        // The bounds are only a box around the graphic, so a sample may also miss it.
        if (ComesUp(Canvases::HitTest(point), node, kinds)) {
            return point;
        }
    }
    return {};
}

}  // namespace

// In screen pixels: a screen 1080 high gives 15.
float Pointers::DragThreshold() {
    constexpr float ShareOfHeight = 1.f / 72;
    return static_cast<float>(Screen::Size().y) * ShareOfHeight;
}

Ref<Node> Pointers::HitTest(Vec2 screenPoint) {
    return Canvases::HitTest(screenPoint);
}

std::optional<Vec2> Pointers::ReachPoint(Node& node) {
    if (!IsEnabled()) {
        return {};
    }
    const unsigned kinds = KindsHandledBy(node);
    for (const auto& graphic : node.GetComponentsInChildren<Graphic>()) {
        if (const auto point = ReachThrough(*graphic, node, kinds)) {
            return point;
        }
    }
    return {};
}

// Only new presses and ReachPoint heed this. A finger already held goes on sending its moves and
// its lift.
void Pointers::SetEnabled(bool enabled) {
    RunState<State>().IsEnabled = enabled;
}

bool Pointers::IsEnabled() {
    return RunState<State>().IsEnabled;
}

Ref<Node> Pointers::Selected() {
    return RunState<State>().Selected;
}

void Pointers::SetSelected(Ref<Node> node) {
    RunState<State>().Selected = node;
}

void Pointers::Press(int finger, Vec2 position) {
    auto& state = RunState<State>();
    // A finger turned away here never enters Held, so its later moves and lift are ignored too.
    if (!state.IsEnabled || (!Input::IsMultiTouch() && !state.Held.empty())) {
        return;
    }
    const Ref<Node> hit = HitTest(position);
    Pointer pointer{.Event = {.Finger = finger, .Position = position, .PressPosition = position, .Pressed = hit},
                    .DownTarget = FreeHandler(hit, Down),
                    .UpTarget = FreeHandler(hit, Up),
                    .ClickTarget = FreeHandler(hit, Click)};
    // Pressing anywhere but on the selected node's own handler drops the selection. This comes
    // before the event, so that the handler can select its node anew.
    if (NearestHandler(hit, Down) != state.Selected) {
        state.Selected = nullptr;
    }
    Send(pointer.DownTarget, &IPointerDownHandler::OnPointerDown, pointer.Event);
    pointer.DragTarget = FreeHandler(hit, Drag);  // The press itself may have made something draggable.
    // Added only after the drag target is chosen: FreeHandler would otherwise find this finger's
    // own targets and refuse a node that takes both the press and the drag.
    state.Held.push_back(pointer);
}

void Pointers::Move(int finger, Vec2 position) {
    auto& state = RunState<State>();
    const auto pointer = state.Find(finger);
    // A lift is reported as a move too, and without a change of place it must not send another
    // drag.
    if (pointer == state.Held.end() || pointer->Event.Position == position) {
        return;
    }
    PointerEvent& event = pointer->Event;
    event.Delta = position - std::exchange(event.Position, position);
    // Once set, it stays: with a threshold of 15, a finger that goes 16 away and comes back has
    // still strayed.
    pointer->HasStrayed |= glm::distance(position, event.PressPosition) >= DragThreshold();
    if (pointer->HasStrayed && pointer->DragTarget && !event.IsDragging) {
        BeginDrag(*pointer);
    }
    // True as well in the move that began the drag, so OnBeginDrag is followed at once by an
    // OnDrag with the same event.
    if (event.IsDragging) {
        Send(pointer->DragTarget, &IDragHandler::OnDrag, event);
    }
}

void Pointers::Release(int finger, bool mayClick) {
    auto& state = RunState<State>();
    const auto found = state.Find(finger);
    if (found == state.Held.end()) {
        return;
    }
    // Copied and taken out of Held before anything is sent, so that the handlers find these nodes
    // free and can't disturb the data in use.
    const Pointer pointer = *found;
    state.Held.erase(found);
    // Decided before the release is sent, because its handler may move or hide what lies under the
    // finger.
    const bool clicks = mayClick && !pointer.Event.IsDragging && IsOverClickTarget(pointer);
    Send(pointer.UpTarget, &IPointerUpHandler::OnPointerUp, pointer.Event);
    if (clicks) {
        Send(pointer.ClickTarget, &IPointerClickHandler::OnPointerClick, pointer.Event);
    } else if (pointer.Event.IsDragging) {
        // A drag gets its end even when the lift may not click, as when all fingers are released
        // at once.
        Send(pointer.DragTarget, &IEndDragHandler::OnEndDrag, pointer.Event);
    }
}

}  // namespace engine
