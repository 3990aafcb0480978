/*
 * Scrolls by changing the content's anchored position within limits worked out anew from the view
 * and the content. While a finger drags, `OnDrag` sets the position and `LateUpdate` measures the
 * speed. After release, `Glide` carries the content on, slows it and brings it back from beyond
 * its ends. `LateUpdate` then syncs the scrollbars and stores the position last, so that the next
 * frame can tell a move made elsewhere from its own.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/timing/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

// Slower speeds, in units per second, count as standing still, since a decaying speed never
// reaches zero by itself.
constexpr float RestSpeed = 1;
constexpr float RestDistance = 0.1f;
/// How fast, per second, the measured speed follows the finger.
constexpr float SpeedTracking = 12;
/// How fast, per second, content beyond its end loses speed and comes back.
constexpr float OvershootBraking = 30;
constexpr float SpringRate = 12;

/// How far the content follows a finger that pulls it `excess` beyond its end: less and less, never a whole view.
float Stretch(float excess, float viewSize) {
    constexpr float Give = 0.5f;
    // The result nears the view's size but doesn't reach it: in a view of 100, a pull of 100 moves
    // the content about 33.
    return viewSize > 0 ? excess * Give / (1 + std::abs(excess) * Give / viewSize) : 0;
}

}  // namespace

/// In the space of the content's parent.
Rect ScrollRect::View() const {
    const Node& view = Viewport ? *Viewport : GetNode();
    const Node& parent = *Content->Parent();
    // A view that isn't the content's parent is brought into the parent's space, and a turned one
    // counts as its upright bounds.
    return &parent == &view ? view.LocalRect()
                            : (parent.LocalToWorld().Inverse() * view.LocalToWorld()).Bounds(view.LocalRect());
}

/// The anchored positions at which the content covers the view. Content that is too small rests by its pivot.
Rect ScrollRect::Limits() const {
    const Rect view = View();
    const Vec2 size = Content->Size() * glm::abs(Content->LocalScale());
    const Vec2 covering = glm::max(size, view.Size());
    // What the anchors add to the anchored position; taking it off turns a local position back
    // into an anchored one.
    const Vec2 anchor = Content->LocalPosition() - Content->AnchoredPosition();
    // At the maximum the content's left and bottom edges meet the view's, at the minimum the right
    // and top ones. A view from 0 to 100 and content 300 wide, with pivot and anchor at 0, give
    // -200 to 0. Content smaller than the view has equal limits and thus one resting place.
    const Vec2 max = view.Min + covering * Content->Pivot() - anchor;
    return {max - (covering - view.Size()), max};
}

// 0 shows the left or bottom end and 1 the right or top. With limits of -200 and 0, a position of
// -50 gives 0.25. Content pulled beyond its ends gives values outside 0 to 1.
Vec2 ScrollRect::NormalizedPosition() const {
    if (!CanScroll()) {
        return {};
    }
    const Rect limits = Limits();
    const Vec2 travelled = limits.Max - Content->AnchoredPosition();
    const auto share = [](float part, float whole) { return whole > RestDistance ? part / whole : 0; };
    return {share(travelled.x, limits.Width()), share(travelled.y, limits.Height())};
}

void ScrollRect::ScrollTo(int axis, float position) {
    if (CanScroll()) {
        const Rect limits = Limits();
        Vec2 target = Content->AnchoredPosition();
        target[axis] = Lerp(limits.Max[axis], limits.Min[axis], position);
        Content->SetAnchoredPosition(target);
        StopMovement();
    }
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    m_IsDragging = CanScroll();
    if (m_IsDragging) {
        // Keeps the distance between finger and content, so that the content doesn't jump to the
        // finger when the drag begins.
        m_GrabOffset = Content->AnchoredPosition() - Canvases::ScreenToLocal(*Content->Parent(), event.Position);
        StopMovement();
    }
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!m_IsDragging || !CanScroll()) {
        return;
    }
    const Rect limits = Limits();
    Vec2 target = Canvases::ScreenToLocal(*Content->Parent(), event.Position) + m_GrabOffset;
    const Vec2 inside = glm::clamp(target, limits.Min, limits.Max);
    if (Movement == ScrollMovement::Clamped) {
        target = inside;
    } else if (Movement == ScrollMovement::Elastic) {
        const Vec2 excess = target - inside;
        target = inside + Vec2(Stretch(excess.x, View().Width()), Stretch(excess.y, View().Height()));
    }
    const Vec2 present = Content->AnchoredPosition();
    Content->SetAnchoredPosition({Horizontal ? target.x : present.x, Vertical ? target.y : present.y});
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    m_IsDragging = false;
    if (Content) {
        // Without this, the finger's last move would look like a move made elsewhere in the next
        // `LateUpdate`, which would stop the glide before it began.
        m_LastPosition = Content->AnchoredPosition();
    }
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!CanScroll() || seconds <= 0) {
        return;
    }
    const Vec2 moved = Content->AnchoredPosition() - m_LastPosition;
    if (m_IsDragging) {
        // Blends the speed over several frames, so that one uneven frame doesn't decide the throw.
        // At 60 frames a second a new measurement weighs 0.2; the clamp stops a long frame from
        // overshooting.
        m_Velocity = Lerp(m_Velocity, moved / seconds, Clamp01(seconds * SpeedTracking));
    } else {
        // Nothing here moves undragged content between two updates unnoticed, so a difference
        // means that other code placed it, and the glide gives way.
        if (moved != Vec2() || !Inertia) {
            StopMovement();
        }
        // Runs even without inertia, because it also brings content back within its limits.
        Glide(seconds);
    }
    SyncScrollbar(0, HorizontalScrollbar);
    SyncScrollbar(1, VerticalScrollbar);
    m_LastPosition = Content->AnchoredPosition();
}

void ScrollRect::OnDisable() {
    m_IsDragging = false;
    StopMovement();
}

void ScrollRect::Glide(float seconds) {
    const Rect limits = Limits();
    Vec2 position = Content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? Horizontal : Vertical)) {
            continue;
        }
        float& speed = m_Velocity[axis];
        // The rate is what remains after a second, whatever the frame rate: 0.25 halves the speed
        // in half a second.
        speed = std::abs(speed) < RestSpeed ? 0 : speed * std::pow(DecelerationRate, seconds);
        position[axis] += speed * seconds;

        const float inside = std::clamp(position[axis], limits.Min[axis], limits.Max[axis]);
        const float excess = position[axis] - inside;
        if (excess != 0 && Movement != ScrollMovement::Unrestricted) {
            // The spring only ever covers a share of the way, so the last bit is a snap to the
            // end. Clamped movement snaps at once.
            const bool springs = Movement == ScrollMovement::Elastic && std::abs(excess) > RestDistance;
            speed = springs ? speed * std::exp(-OvershootBraking * seconds) : 0;
            position[axis] = springs ? inside + excess * std::exp(-SpringRate * seconds) : inside;
        }
    }
    Content->SetAnchoredPosition(position);
}

void ScrollRect::SyncScrollbar(int axis, const Ref<Scrollbar>& bar) {
    if (!bar) {
        return;
    }
    // A bar that no longer holds the value stored last was moved by someone else, so the content
    // follows it. A negative stored value turns this off.
    if (m_BarValues[axis] >= 0 && bar->Value() != m_BarValues[axis]) {
        ScrollTo(axis, bar->Value());
    }
    const float view = View().Size()[axis];
    const float travel = Limits().Size()[axis];
    // The handle is the visible share: a view of 100 with 200 to travel gives a third.
    bar->SetSize(travel > 0 ? view / (view + travel) : 1);
    bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    // Read back from the bar, so that a value the bar may have adjusted isn't taken for a user's
    // move in the next frame.
    m_BarValues[axis] = bar->Value();
    if (AutoHideScrollbars) {
        bar->GetNode().SetActive(travel > RestDistance);
    }
}

}  // namespace engine
