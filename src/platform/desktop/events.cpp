/*
 * Turns SDL events into queued engine input and into the application's focus, pause and quit
 * states. Positions pass through fractions of the window, which ToScreen turns into the engine's
 * screen units with y up. The one thing remembered between events is which finger holds which
 * place, so that a finger keeps its number from down to up.
 */
#include "platform/desktop/events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"

namespace platform {
namespace {

using namespace engine;

// Keys that aren't listed are dropped here; typed characters come separately, as text input.
constexpr std::pair<SDL_Keycode, KeyCode> Keys[]{
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
};

/// From fractions of the window, y down.
Vec2 ToScreen(Vec2 fraction) {
    // On a screen of 1280x720 the fraction (0.25, 0.25), near the top left, becomes (320, 540).
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

void HandleKey(const SDL_KeyboardEvent& event) {
    for (const auto& [symbol, key] : Keys) {
        // Holding a key makes the system repeat it. Backspace lets the repeats through, so that
        // holding it goes on deleting; the other keys count once a press.
        if (event.keysym.sym == symbol && (!event.repeat || key == KeyCode::Backspace)) {
            Input::QueueKey(key);
        }
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Without the focus the matching releases may go to another window, so whatever is
            // held is let go now.
            Input::QueueReleaseAll();
            return Application::SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Application::SetFocused(true);
        case SDL_WINDOWEVENT_MINIMIZED:
            Input::QueueReleaseAll();
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Application::SetPaused(false);
    }
}

}  // namespace

void Events::Handle(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window);
        case SDL_KEYDOWN:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Input::QueueText(event.text.text);
        case SDL_MOUSEMOTION:
            // Mouse positions and `windowSize` share a unit, so 640 of 1280 is 0.5 at whatever
            // pixel density.
            return Input::QueueTouch(TouchAction::Move, ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The other mouse buttons neither press nor release.
            if (event.button.button == SDL_BUTTON_LEFT) {
                Input::QueueTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchAction::Down : TouchAction::Up,
                                  ToScreen(Vec2(event.button.x, event.button.y) / windowSize));
            }
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event);
    }
}

void Events::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (const auto device = SDL_GetTouchDeviceType(finger.touchId);
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;  // A touchpad moves the mouse.
    }
    auto place = std::ranges::find(m_Fingers, std::optional(finger.fingerId));
    if (place == m_Fingers.end()) {
        // A move or an up without a known down has no place to refer to, and is dropped.
        if (event.type != SDL_FINGERDOWN) {
            return;
        }
        // The lowest free place is taken again before the list grows. If fingers 1 and 2 are down
        // and 1 lifts, the next to land is 1, and the other stays 2.
        place = std::ranges::find_if(m_Fingers, [](const auto& id) { return !id; });
        // Growing may move the list's storage, so the iterator that emplace returns replaces the
        // old one.
        place = place == m_Fingers.end() ? m_Fingers.emplace(place) : place;
    }
    // An up empties the finger's place instead of erasing it: erasing would renumber the fingers
    // after it while they are still down.
    const TouchAction action = event.type == SDL_FINGERDOWN ? TouchAction::Down
                               : event.type == SDL_FINGERUP ? TouchAction::Up
                                                            : TouchAction::Move;
    *place = action == TouchAction::Up ? std::nullopt : std::optional(finger.fingerId);
    Input::QueueTouch(action, ToScreen({finger.x, finger.y}), 1 + static_cast<int>(place - m_Fingers.begin()));
}

}  // namespace platform
