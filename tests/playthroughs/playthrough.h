#pragma once

#include <gmock/gmock.h>

#include "engine/timing/tween.h"
#include "game/core/objects/object_base.h"
#include "playtest/run.h"

namespace playtest {

/// Neither it nor what carries it is on the move, and no finger holds it.
inline bool IsAtRest(const game::ObjectBase& thing) {
    for (engine::Ref<engine::Node> node = thing.GetNode(); node; node = node->Parent()) {
        if (engine::Tween::IsTweening(node)) {
            return false;
        }
    }
    return !thing.DrugBegun;
}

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
