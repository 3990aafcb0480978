/*
 * Collects touches, keys and text as they arrive and releases them to the game a batch at a time.
 * The Queue calls fill one batch; Deliver makes it the current one, updates the list of touches
 * from it and passes each press, move and lift on to Pointers. Whatever a handler queues meanwhile
 * waits for the next Deliver.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

// An entry with ReleasesAll shares the queue with ordinary touches, so that it keeps its place
// among them.
struct QueuedTouch {
    TouchAction Action = TouchAction::Up;
    Vec2 Position;
    int Finger = 0;
    bool ReleasesAll = false;
};

struct Batch {
    std::vector<QueuedTouch> Touches;
    std::vector<KeyCode> Keys;
    std::string Text;

    void Clear() {
        Touches.clear();
        Keys.clear();
        Text.clear();
    }
};

struct State {
    Batch Queued;
    Batch Current;
    std::vector<Touch> Touches;
    Vec2 PointerPosition;
    bool IsMultiTouch = true;

    // One finger can be listed twice in a frame, once lifted and once down again; only the touch
    // still held is found. The pointer is good until Touches next grows or shrinks.
    Touch* FindHeld(int finger) {
        const auto found =
            std::ranges::find_if(Touches, [&](const Touch& touch) { return touch.Finger == finger && !touch.Ended; });
        return found == Touches.end() ? nullptr : &*found;
    }
};

}  // namespace

void Input::QueueTouch(TouchAction action, Vec2 position, int finger) {
    RunState<State>().Queued.Touches.push_back({action, position, finger});
}

void Input::QueueKey(KeyCode key) {
    RunState<State>().Queued.Keys.push_back(key);
}

void Input::QueueText(std::string_view utf8) {
    RunState<State>().Queued.Text += utf8;
}

void Input::QueueReleaseAll() {
    RunState<State>().Queued.Touches.push_back({.ReleasesAll = true});
}

std::span<const Touch> Input::Touches() {
    return RunState<State>().Touches;
}

Vec2 Input::PointerPosition() {
    return RunState<State>().PointerPosition;
}

bool Input::WasPressed(KeyCode key) {
    return std::ranges::count(RunState<State>().Current.Keys, key) > 0;
}

const std::string& Input::TypedText() {
    return RunState<State>().Current.Text;
}

void Input::SetMultiTouch(bool enabled) {
    RunState<State>().IsMultiTouch = enabled;
}

bool Input::IsMultiTouch() {
    return RunState<State>().IsMultiTouch;
}

void Input::Deliver() {
    auto& state = RunState<State>();
    // Cleared before the swap, since this batch becomes the queue and would otherwise be delivered
    // again.
    state.Current.Clear();
    std::swap(state.Current, state.Queued);
    std::erase_if(state.Touches, [](const Touch& touch) { return touch.Ended; });
    for (Touch& touch : state.Touches) {
        // Keeps the finger and its position; Delta and Began fall back to their defaults for the
        // new frame.
        touch = {touch.Finger, touch.Position};
    }

    const auto lift = [](Touch& touch, bool mayClick) {
        touch.Ended = true;
        Pointers::Release(touch.Finger, mayClick);
    };
    for (const auto& [action, position, finger, releasesAll] : state.Current.Touches) {
        Touch* held = state.FindHeld(finger);
        if (releasesAll) {
            // This may lift a touch that has already ended in this batch, which does no harm:
            // Pointers::Release ignores a finger that it doesn't hold.
            for (Touch& touch : state.Touches) {
                lift(touch, false);
            }
        } else if (action == TouchAction::Down) {
            if (held) {
                lift(*held, false);  // Its lifting was never reported.
            }
            state.PointerPosition = position;
            state.Touches.push_back({.Finger = finger, .Position = position, .Began = true});
            Pointers::Press(finger, position);
        } else if (held) {
            state.PointerPosition = position;
            // Adds up over the batch: x going from 10 to 14 to 20 gives 4 + 6 = 10.
            held->Delta += position - std::exchange(held->Position, position);
            // A lift is a move first, so that Release judges the click at the place where the
            // finger left.
            Pointers::Move(finger, position);
            if (action == TouchAction::Up) {
                lift(*held, true);
            }
        }
    }
}

}  // namespace engine
