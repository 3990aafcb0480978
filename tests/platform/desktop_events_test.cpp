/*
 * Feeds hand-made SDL events to the desktop event handler and checks the touches and the pause
 * state that the engine then reports. No real window or pointer takes part, so the tests run
 * without a display.
 */
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/system/application.h"
#include "platform/desktop/events.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class DesktopEventsTest : public support::EngineTest {
protected:
    DesktopEventsTest() {
        // The override priority lets the dummy driver win over one named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_VideoInit(nullptr);
    }
    ~DesktopEventsTest() override {
        SDL_VideoQuit();
        SDL_Quit();
    }

    /// On a dense display: two pixels to a point.
    void Send(const SDL_Event& event) { m_Events.Handle(event, {640, 360}); }

    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        Send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }

    void WindowEvent(Uint8 kind) { Send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    /// The fingers that are down once the events have been delivered.
    std::map<int, Vec2> Fingers() {
        Step(2);
        std::map<int, Vec2> fingers;
        for (const Touch& touch : Input::Touches()) {
            fingers[touch.Finger] = touch.Position;
        }
        return fingers;
    }

private:
    platform::Events m_Events;
};

TEST_F(DesktopEventsTest, TheMouseAndFingersStayApartUntilTheWindowIsPutAway) {
    Boot();
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 160, .y = 90}});
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}});
    Finger(SDL_FINGERDOWN, 0, 0, 0);
    Finger(SDL_FINGERDOWN, 1LL << 40, 0, 0);
    Finger(SDL_FINGERUP, 0, 0, 0);
    Finger(SDL_FINGERMOTION, 1LL << 40, 0.5f, 1);
    // The mouse is finger 0, so SDL's finger 0 becomes 1 and the huge id, which would not fit an
    // int, becomes 2. Of 640 by 360 points, (160, 90) doubles to (320, 180), and measured from the
    // bottom of 720 pixels gives 540. Releasing the right button leaves the left one down.
    EXPECT_EQ(Fingers(), (std::map<int, Vec2>{{0, {320, 540}}, {2, {640, 0}}}));

    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Application::IsPaused());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Fingers().empty());
}

}  // namespace
