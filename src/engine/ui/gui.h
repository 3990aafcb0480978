#pragma once

#include <string_view>

#include "engine/math/geometry.h"

namespace engine {

class DrawList;

/// In screen pixels from the TOP left, as a page is read.
struct GuiRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    /// The same from the bottom left, where touches are counted from.
    Rect OnScreen() const;
};

/// Controls for developers' tools, drawn over everything and needing no nodes. Each lasts one frame: call it anew in
/// every `Update` or `LateUpdate`. They follow the first finger, even with pointer events off, and hide no touch from
/// the game. Their texts may have tags.
class Gui {
public:
    static void Label(const GuiRect& rect, std::string_view text, float fontSize);
    /// True in the frame of a tap; a drag is none.
    static bool Button(const GuiRect& rect, std::string_view text, float fontSize);
    /// The same, unseen.
    static bool Tapped(const GuiRect& rect);
    /// Gives the value as the finger leaves it.
    static float Slider(const GuiRect& rect, float value, float min, float max);
    /// A text on a dark panel, scrolled down by `scroll` pixels. Gives the scroll as the finger leaves it, kept within
    /// the text, so that any large number shows the end.
    static float ScrollText(const GuiRect& rect, std::string_view text, float fontSize, float scroll);

    /// Adds this frame's controls, in screen pixels.
    static void Draw(DrawList& list);
};

}  // namespace engine
