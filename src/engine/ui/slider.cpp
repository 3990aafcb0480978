/*
 * Maps a touch on a track to a value, and the value back to anchors. OnDrag turns the touch into a
 * fraction of the track, ValueAt makes a value of it, and SetValue constrains, shows and announces
 * that. SetValueWithoutNotify does the same without the announcement.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

int AxisOf(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

}  // namespace

void TrackControl::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compares after constraining, so dragging within one step of a whole-number slider raises
    // nothing.
    if (m_Value != before) {
        for (const MethodCall& call : m_OnValueChanged) {
            call(Data::FromText(std::to_string(m_Value)));
        }
        OnValueChanged(m_Value);
    }
}

void TrackControl::SetValueWithoutNotify(float value) {
    m_Value = Constrain(value);
    ShowValue();
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void TrackControl::OnDrag(const PointerEvent& event) {
    const Node& track = HandleRect ? *HandleRect->Parent() : GetNode();
    const int axis = AxisOf(Direction);
    // A track without length is skipped, since the fraction below divides by it.
    if (IsUsable() && track.Size()[axis] > 0) {
        const Vec2 point = Canvases::ScreenToLocal(track, event.Position) - track.LocalRect().Min;
        const float fraction = point[axis] / track.Size()[axis];
        SetValue(ValueAt(IsReversed(Direction) ? 1 - fraction : fraction));
    }
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    // Constrains the stored value and shows it, without raising the event.
    SetValueWithoutNotify(m_Value);
}

void TrackControl::Span(Node& node, float from, float to) const {
    Vec2 min{0};
    Vec2 max{1};
    // Reversing also swaps the two ends, which keeps the minimum below the maximum: 0 to 0.3
    // becomes 0.7 to 1.
    min[AxisOf(Direction)] = IsReversed(Direction) ? 1 - to : from;
    max[AxisOf(Direction)] = IsReversed(Direction) ? 1 - from : to;
    node.SetAnchors(min, max);
}

float Slider::Constrain(float value) const {
    return std::max(MinValue, std::min(MaxValue, WholeNumbers ? std::round(value) : value));
}

void Slider::ShowValue() {
    // An empty range shows as 0 instead of dividing by zero.
    const float fraction = MaxValue > MinValue ? (Value() - MinValue) / (MaxValue - MinValue) : 0;
    auto* image = FillRect ? FillRect->FindComponent<Image>() : nullptr;
    if (image && image->Type == ImageType::Filled) {
        image->SetFillAmount(fraction);
    } else if (FillRect) {
        Span(*FillRect, 0, fraction);
    }
    if (HandleRect) {
        Span(*HandleRect, fraction, fraction);
    }
}

void Scrollbar::SetSize(float size) {
    m_Size = Clamp01(size);
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (HandleRect) {
        // The handle travels over the room it leaves free. At size 0.2 and value 0.5 it spans 0.4
        // to 0.6, and a touch at 0.5 gives 0.5 back through ValueAt.
        const float start = Value() * (1 - m_Size);
        Span(*HandleRect, start, start + m_Size);
    }
}

}  // namespace engine
