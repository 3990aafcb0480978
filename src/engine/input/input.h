#pragma once

#include <boost/describe/enum.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/geometry.h"

namespace engine {

/// `Escape` is also a phone's back key.
enum class KeyCode { None, Escape, Return, Backspace, Space, F11, F12 };
BOOST_DESCRIBE_ENUM(KeyCode, None, Escape, Return, Backspace, Space, F11, F12)

enum class TouchAction { Down, Move, Up };

/// A finger, or the mouse with its button held. It is still listed in the frame in which it lifts.
struct Touch {
    int Finger = 0;
    Vec2 Position;       ///< Screen pixels from the bottom left.
    Vec2 Delta;          ///< Since the frame before.
    bool Began = false;  ///< In this frame. A quick tap begins and ends in one.
    bool Ended = false;
};

/// What the fingers and keys did in this frame.
class Input {
public:
    // For the platform. What it queues is delivered, in order, in the next frame.

    /// `position` is in screen pixels from the bottom left. A move or lift of a finger that isn't down is ignored.
    static void QueueTouch(TouchAction action, Vec2 position, int finger = 0);
    static void QueueKey(KeyCode key);
    static void QueueText(std::string_view utf8);
    /// Lifts every finger where it is, without a click. For when the application loses focus or pauses.
    static void QueueReleaseAll();

    // For the game.

    /// Oldest first.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Where a finger was last seen.
    static Vec2 PointerPosition();
    static bool WasPressed(KeyCode key);
    static const std::string& TypedText();

    /// When off, a finger that lands while another is down sends no pointer events, but is still a touch.
    static void SetMultiTouch(bool enabled);
    static bool IsMultiTouch();

private:
    friend class Engine;

    static void Deliver();
};

}  // namespace engine
