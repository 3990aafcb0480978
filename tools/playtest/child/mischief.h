#pragma once

#include "playtest/child/child.h"

namespace playtest {

/// Between two moves, now and then: idles until the hints show, opens the pause popup, pokes at the screen or sends
/// the game to the background.
void Dawdle(Child& child, Session& session);

/// Touches and swipes at random with up to three fingers.
void RunWild(Child& child, float seconds);

}  // namespace playtest
