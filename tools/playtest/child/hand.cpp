/*
 * Turns gestures into queued touch events and played frames. The map from finger number to last
 * position is the one record of what is down: Down inserts into it, Approach moves an entry and Up
 * erases it, each only queueing input. NextFrame then steps the session and runs the callback. If
 * that callback throws, fingers stay in the map until Up or LiftAll takes them out.
 */
#include "playtest/child/hand.h"

#include <glm/common.hpp>

#include "engine/collision/collider.h"
#include "engine/ui/canvas.h"
#include "playtest/session.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float TapSeconds = 0.08f;

Vec2 OnScreen(Vec2 point) {
    // Keeps one pixel clear of each edge: on a screen 100 pixels wide, x ends up between 1 and 99.
    return glm::clamp(point, Vec2(1), ScreenSize() - 1.f);
}

}  // namespace

Hand::Hand(Session& session, std::function<void()> afterFrame)
    : m_Session(session), m_AfterFrame(std::move(afterFrame)) {}

void Hand::NextFrame() {
    m_Session.Step();
    m_AfterFrame();
}

void Hand::Wait(float seconds) {
    for (long frames = std::lround(seconds * Session::FramesPerSecond); frames > 0; --frames) {
        NextFrame();
    }
}

void Hand::Down(Vec2 point, int finger) {
    // Ends any touch this finger still has, so that two Downs never follow each other without an
    // Up between them.
    Up(finger);
    Input::QueueTouch(TouchAction::Down, m_Fingers[finger] = OnScreen(point), finger);
}

bool Hand::Approach(Vec2 point, int finger, float speed) {
    // The finger must be down; otherwise at() throws std::out_of_range.
    Vec2& position = m_Fingers.at(finger);
    position = OnScreen(position);  // The window may have shrunk.
    const Vec2 way = OnScreen(point) - position;
    const float stride = Pixels(speed) / Session::FramesPerSecond;
    // A finger already on its goal counts as arrived, which keeps normalize from dividing by a
    // zero length.
    const bool arrives = glm::length(way) <= stride;
    position += arrives ? way : glm::normalize(way) * stride;
    Input::QueueTouch(TouchAction::Move, position, finger);
    return arrives;
}

void Hand::Up(int finger) {
    if (const auto lifted = m_Fingers.extract(finger)) {
        Input::QueueTouch(TouchAction::Up, lifted.mapped(), finger);
    }
}

void Hand::Tap(Vec2 point, int finger) {
    Down(point, finger);
    Wait(TapSeconds);
    Up(finger);
    NextFrame();
}

void Hand::SlideTo(Vec2 point) {
    for (bool arrived = false; !arrived;) {
        arrived = Approach(point);
        NextFrame();
    }
}

void Hand::LiftAll() {
    if (!m_Fingers.empty()) {
        while (!m_Fingers.empty()) {
            Up(m_Fingers.begin()->first);
        }
        NextFrame();
    }
}

Vec2 ScreenSize() {
    return Engine::Settings().Platform.Device.ScreenSize;
}

float Pixels(float units) {
    // The smaller ratio decides: at twice the stage's width but 1.5 times its height, 100 units
    // become 150 pixels.
    const Vec2 scale = ScreenSize() / StageSize;
    return units * std::min(scale.x, scale.y);
}

Vec2 ScreenPoint(const Node& node) {
    return ScreenArea(node).Center();
}

Rect ScreenArea(const Node& node) {
    const Collider* collider = node.FindComponent<Collider>();
    return collider && collider->IsEnabled() ? Canvases::WorldToScreen(node).Bounds(collider->Bounds())
                                             : Canvases::ScreenRect(node);
}

}  // namespace playtest
