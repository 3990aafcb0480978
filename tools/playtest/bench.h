#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace playtest {

/// Writes a line of figures for each game, or only for `options.Scene`, and a last one on memory. False if a game
/// wasn't finished cleanly. The times mean something only in the release preset.
bool Bench(SessionOptions options, std::ostream& out);

}  // namespace playtest
