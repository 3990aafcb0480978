#pragma once

#include <gmock/gmock.h>

#include "playtest/run.h"

namespace playtest {

/// Lets a child play the game to its end, which it must reach with no error logged.
inline Report PlayThrough(const std::string& scene, std::uint64_t seed, ChildKind child = ChildKind::careful) {
    SessionOptions game;
    game.Scene = scene;
    game.Seed = seed;
    Report report = Play(game, {child});
    EXPECT_TRUE(report.IsClean()) << report.ToJson();
    return report;
}

}  // namespace playtest
