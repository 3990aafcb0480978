/*
 * Adds disorder to a child's play. Dawdle makes at most one diversion a call, while RunWild keeps
 * three independent whims going, one for each finger. RunWild updates every finger before it plays
 * a frame, so their touches arrive together, and at the end it lifts those still down.
 */
#include "playtest/child/mischief.h"

#include <array>

#include "engine/input/pointer.h"
#include "engine/scene/scene_manager.h"
#include "game/core/settings.h"
#include "playtest/session.h"

namespace playtest {

using namespace engine;

namespace {

/// A wild child still looks where it pokes: half its touches aim at something that answers to a finger.
Vec2 WildPoint(Child& child) {
    if (child.Chance(0.5f)) {
        return child.AnyPoint();
    }
    std::vector<Ref<Node>> things;
    SceneManager::WalkActive([&](Node& node) {
        if (node.FindComponent<IPointerDownHandler>()) {
            things.emplace_back(node);
        }
    });
    return things.empty() ? child.AnyPoint() : ScreenPoint(*child.Pick(things));
}

}  // namespace

void Dawdle(Child& child, Session& session) {
    if (!child.Chance(0.2f)) {
        return;
    }
    // Every draw other than 0, 1 and 2 ends in the default, a tap at some point.
    switch (child.Dice().Range(0, 5)) {
        case 0:
            child.Wait(game::GlobalSettings::Current().TipAppearTime + child.Dice().Range(0.5f, 5.f));
            break;
        case 1:
            child.Tap(Node::FindWithName("PauseButton"));
            break;
        case 2:
            session.SetInBackground(true);
            session.Wait(child.Dice().Range(0.1f, 3.f));
            session.SetInBackground(false);
            // The session's own wait bypasses the hand, so this frame is what runs the hand's
            // callback again after the return.
            child.Fingers().NextFrame();
            break;
        default:
            child.Fingers().Tap(child.AnyPoint());
    }
}

void RunWild(Child& child, float seconds) {
    struct Whim {
        // Zero runs out on the first pass, so a finger that is up touches down at once.
        int FramesLeft = 0;
        Vec2 Goal;
        float Speed = 0;
    };
    Hand& hand = child.Fingers();
    Generator& dice = child.Dice();
    std::array<Whim, 3> whims;

    for (long frames = std::lround(seconds * Session::FramesPerSecond); frames > 0; --frames) {
        for (int finger = 0; Whim & whim : whims) {
            // While the count lasts, a finger that is down moves, or rests if its speed is 0, and
            // one that is up stays up. When it runs out, the finger changes from down to up or
            // back.
            if (--whim.FramesLeft > 0) {
                if (hand.IsDown(finger) && whim.Speed > 0 && hand.Approach(whim.Goal, finger, whim.Speed)) {
                    whim.Goal = child.AnyPoint();
                }
            } else if (hand.IsDown(finger)) {
                hand.Up(finger);
                // The longest pause is drawn from a bound of 15, 105 or 195 frames for fingers 0,
                // 1 and 2.
                whim.FramesLeft = dice.Range(1, 15 + 90 * finger);  // The first finger is the busiest.
            } else {
                hand.Down(WildPoint(child), finger);
                const bool isTap = child.Chance(0.4f);
                // A tap gets speed 0 and a bound of 10 frames, so it never moves; a swipe gets a
                // speed and a bound of 100.
                whim = {dice.Range(1, isTap ? 10 : 100), child.AnyPoint(), isTap ? 0 : dice.Range(500.f, 6000.f)};
            }
            ++finger;
        }
        hand.NextFrame();
    }
    hand.LiftAll();
}

}  // namespace playtest
