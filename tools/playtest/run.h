#pragma once

#include <boost/describe/enum.hpp>

#include "playtest/child/player.h"
#include "playtest/session.h"

namespace playtest {

enum class ChildKind { careful, clumsy, wild };
BOOST_DESCRIBE_ENUM(ChildKind, careful, clumsy, wild)

struct Report {
    std::string Scene;
    std::uint64_t Seed = 0;
    ChildKind Child = ChildKind::careful;
    bool Finished = false;
    double Seconds = 0;
    int Successes = 0;  ///< Moves that the game rewarded.
    std::vector<std::string> Errors;
    std::string WaitingFor;           ///< Of a run that did not finish.
    std::vector<std::string> Steps;   ///< As the player named them, in order.
    std::vector<std::string> Sounds;  ///< The clips that were started, in order.

    bool IsClean() const { return Finished && Errors.empty(); }
    std::string ToJson() const;
};

struct RunOptions {
    ChildKind Child = ChildKind::careful;
    std::filesystem::path Shots;  ///< If set, a picture of every new step is saved there.
};

/// Lets a child play that game in a running session up to the congratulation, going there through the menus if it
/// isn't there yet.
Report Play(Session& session, const std::string& scene, std::uint64_t seed, const RunOptions& options = {});

/// The same in a fresh session of `game.Scene` and `game.Seed`.
Report Play(SessionOptions game, const RunOptions& options = {});

}  // namespace playtest
