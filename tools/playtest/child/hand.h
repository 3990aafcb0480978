#pragma once

#include <functional>
#include <map>

#include "engine/scene/node.h"

namespace playtest {

class Session;

/// Fingers on the screen, moving no faster than a child's. Points are screen pixels from the bottom left.
class Hand {
public:
    /// Layout units a second.
    static constexpr float Speed = 1400;

    /// `afterFrame` runs after each frame that the hand plays, and may throw to break a gesture off.
    Hand(Session& session, std::function<void()> afterFrame);

    void NextFrame();
    void Wait(float seconds);

    // These take effect in the next frame.

    void Down(engine::Vec2 point, int finger = 0);
    /// One frame's way towards the point, kept on the screen. True once the finger can get no nearer.
    bool Approach(engine::Vec2 point, int finger = 0, float speed = Speed);
    void Up(int finger = 0);

    // These play frames until they are done.

    void Tap(engine::Vec2 point, int finger = 0);
    void SlideTo(engine::Vec2 point);
    void LiftAll();

    bool IsDown(int finger = 0) const { return m_Fingers.contains(finger); }
    engine::Vec2 Position(int finger = 0) const { return m_Fingers.at(finger); }

private:
    Session& m_Session;
    std::function<void()> m_AfterFrame;
    std::map<int, engine::Vec2> m_Fingers;
};

engine::Vec2 ScreenSize();
/// Layout units as screen pixels.
float Pixels(float units);
/// The middle of the node's collider if it has one that is enabled, else of its rectangle.
engine::Vec2 ScreenPoint(const engine::Node& node);
/// The same collider's or rectangle's bounds.
engine::Rect ScreenArea(const engine::Node& node);

}  // namespace playtest
