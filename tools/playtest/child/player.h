#pragma once

#include <memory>

#include "playtest/child/child.h"

namespace playtest {

/// Knows how one game is played.
class Player {
public:
    virtual ~Player() = default;

    /// Runs before the game's scene is entered: the place to let the seed set preferences.
    virtual void Prepare(std::uint64_t /*seed*/) {}

    /// Looks at the scene and makes the next move, or none if there is nothing to do yet. It is called again and
    /// again while the game's scene is in front with no popup open. Any move may be broken off at any frame, and the
    /// game may have been played on meanwhile, so decide from what the scene shows and not from what was done before.
    virtual void Move(Child& child) = 0;

    /// About how long a careful child takes. The wild minute begins somewhere within it.
    virtual float UsualSeconds() const = 0;
};

/// Null for a scene that is no game.
std::unique_ptr<Player> MakePlayer(const std::string& scene);

}  // namespace playtest
