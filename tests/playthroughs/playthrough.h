#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/timing/tween.h"
#include "game/core/objects/object_base.h"
#include "playtest/child/player.h"
#include "playtest/run.h"
#include "support/screens.h"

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

/// A game and the seed it is played with; in the room, the seed chooses the scenario.
struct Case {
    std::string Scene;
    std::uint64_t Seed;

    friend void PrintTo(const Case& game, std::ostream* out) { *out << game.Scene << " " << game.Seed; }
};

/// Lets a careful child play the game on every shape of screen, with a `Watch` made on each session before play
/// begins, and hands the watch and the shape to `check` once the game has ended with no error.
template <class Watch, class Check>
void PlayOnEveryShape(const Case& game, Check check) {
    for (const glm::ivec2& size : support::ScreenShapes) {
        SessionOptions options;
        options.Seed = game.Seed;
        options.Size = size;
        Session session(options);
        MakePlayer(game.Scene)->Prepare(game.Seed);
        session.SwitchTo(game.Scene);
        Watch watch(session);

        const Report report = Play(session, game.Scene, game.Seed);

        EXPECT_TRUE(report.IsClean()) << report.ToJson();
        check(watch, size);
    }
}

}  // namespace playtest
