/*
 * Draws and handles widgets that callers ask for anew in each frame. The first call in a frame
 * updates the followed finger and empties the list; widgets then add their entries and answer from
 * that finger at once. `Draw` paints the list in the order of the calls, so later widgets lie on
 * top. A slider's value and a scroll position stay with the caller, who passes them in again next
 * time.
 */
#include "engine/ui/gui.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/system/run_state.h"
#include "engine/system/screen.h"
#include "engine/timing/time.h"
#include "engine/ui/text/text_block.h"

namespace engine {
namespace {

constexpr Color PanelColor{0.1f, 0.1f, 0.12f, 0.85f};
constexpr Color KnobColor{0.85f, 0.85f, 0.85f, 1};
constexpr TextInk Ink{Color::White(), Color::Black(), 1};

struct Widget {
    Rect Area;
    Color Background;
    TextBlock Words;
    TextFormat Format;
    float Scroll = 0;
};

struct Overlay {
    int Frame = -1;
    /// The first `Count` are this frame's. They are reused, so that a text that stays the same isn't shaped again.
    std::vector<Widget> Widgets;
    std::size_t Count = 0;

    std::optional<Touch> Finger;
    Vec2 PressPosition;
    bool IsDragging = false;
    /// The finger landed on a slider. One that has only moved to where it landed isn't held.
    bool IsSliding = false;

    void FollowFinger() {
        const std::optional<Touch> before = std::exchange(Finger, std::nullopt);
        // A finger counts as held only if widgets were also asked for in the frame before. After a
        // gap, one that is still down is ignored until it lands anew.
        const bool isHeld = before && !before->Ended && Frame == Time::Frame() - 1;
        for (const Touch& touch : Input::Touches()) {
            if (!Finger && (touch.Began ? touch.Finger == Input::Touches().front().Finger
                                        : isHeld && touch.Finger == before->Finger)) {
                Finger = touch;
            }
        }
        if (Finger && Finger->Began) {
            PressPosition = Finger->Position;
            IsDragging = false;
            IsSliding = false;
        }
        // Once past the threshold it stays a drag, even if the finger returns, so it can't end as
        // a tap.
        IsDragging |= Finger && glm::distance(Finger->Position, PressPosition) > Pointers::DragThreshold();
    }

    bool Holds(const Rect& area) const { return Finger && area.Contains(PressPosition); }

    Widget& Add(const Rect& area, Color background, std::string_view text = {}, float fontSize = 1) {
        // The list only grows, and growing may move it, so a returned reference holds only until
        // the next `Add`.
        Widgets.resize(std::max(Widgets.size(), ++Count));
        Widget& widget = Widgets[Count - 1];
        widget.Area = area;
        widget.Background = background;
        widget.Words.Set(text, nullptr, true, false);
        const float size = std::max(fontSize, 1.f);
        widget.Format = {.Box = area.Size(), .Size = size, .MinSize = size};
        widget.Scroll = 0;
        return widget;
    }
};

Overlay& ThisFrame() {
    auto& overlay = RunState<Overlay>();
    if (overlay.Frame != Time::Frame()) {
        // Compares `Frame` with the current frame, so it must run before the update below.
        overlay.FollowFinger();
        overlay.Frame = Time::Frame();
        overlay.Count = 0;
    }
    return overlay;
}

}  // namespace

Rect GuiRect::OnScreen() const {
    // `Y` counts down from the top, the screen up from the bottom: on a height of 1000, a `Y` of
    // 100 and a `Height` of 50 span 850 to 900.
    const float top = Screen::Size().y - Y;
    return {{X, top - Height}, {X + Width, top}};
}

void Gui::Label(const GuiRect& rect, std::string_view text, float fontSize) {
    TextFormat& format = ThisFrame().Add(rect.OnScreen(), Color::Clear(), text, fontSize).Format;
    format.MinSize = format.Size / 2;
}

bool Gui::Button(const GuiRect& rect, std::string_view text, float fontSize) {
    TextFormat& format = ThisFrame().Add(rect.OnScreen(), PanelColor, text, fontSize).Format;
    format.MinSize = format.Size / 2;
    format.Alignment = TextAnchor::MiddleCenter;
    return Tapped(rect);
}

bool Gui::Tapped(const GuiRect& rect) {
    const Overlay& overlay = ThisFrame();
    return overlay.Holds(rect.OnScreen()) && overlay.Finger->Ended && !overlay.IsDragging;
}

float Gui::Slider(const GuiRect& rect, float value, float min, float max) {
    Overlay& overlay = ThisFrame();
    const Rect area = rect.OnScreen();
    const float knob = rect.Height / 2;
    const float travel = rect.Width - knob;
    if (overlay.Holds(area) && (overlay.IsSliding || overlay.Finger->Began)) {
        overlay.IsSliding = true;
        // The knob's middle follows the finger: at 220 by 40 the knob is 20 wide and travels 200,
        // so a finger 60 from the left gives (60 - 10) / 200, a quarter of the range.
        value = Lerp(min, max, Clamp01((overlay.Finger->Position.x - area.Min.x - knob / 2) / travel));
    }
    const float left = area.Min.x + travel * Clamp01((value - min) / (max - min));
    overlay.Add(area, PanelColor);
    overlay.Add({{left, area.Min.y}, {left + knob, area.Max.y}}, KnobColor);
    return value;
}

float Gui::ScrollText(const GuiRect& rect, std::string_view text, float fontSize, float scroll) {
    Overlay& overlay = ThisFrame();
    Widget& widget = overlay.Add(rect.OnScreen(), PanelColor, text, fontSize);
    if (overlay.Holds(widget.Area)) {
        scroll += overlay.Finger->Delta.y;
    }
    // Text 500 high in a box of 200 hides 300, the furthest it can scroll.
    const float hidden = std::max(widget.Words.Layout(widget.Format).Extent.y - rect.Height, 0.f);
    return widget.Scroll = std::clamp(scroll, 0.f, hidden);
}

void Gui::Draw(DrawList& list) {
    auto& overlay = RunState<Overlay>();
    // A frame without calls shows nothing, rather than the widgets of an earlier one.
    if (overlay.Frame != Time::Frame()) {
        return;
    }
    list.SetView({});
    for (Widget& widget : std::span(overlay.Widgets).first(overlay.Count)) {
        list.Quad({}, widget.Area, Rect{}, widget.Background);
        list.PushClip(widget.Area);
        widget.Words.Draw(list, {.Origin = widget.Area.Min + Vec2(0, widget.Scroll)}, widget.Format, Ink);
        list.PopClip();
    }
}

}  // namespace engine
