/*
 * Reads the command line and starts one of three ways to use the tool. All share one
 * SessionOptions: drive obeys standard input on a single session, run plays a range of seeds and
 * prints a report for each, and bench measures. An exception becomes a message on standard error
 * and exit code 1, which is also the code when run or bench reports failure.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "engine/assets/enum_names.h"
#include "playtest/bench.h"
#include "playtest/drive.h"
#include "playtest/run.h"

namespace {

using namespace playtest;

/// "7" or "1..200".
std::pair<std::uint64_t, std::uint64_t> ParseSeeds(std::string_view text) {
    const auto number = [&](std::string_view digits) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        // All the text must be digits: "12x" stops before its end, and an empty text or a number
        // too large for 64 bits gives an error.
        if (error != std::errc() || end != digits.end()) {
            throw std::runtime_error("--seeds takes a number or a range such as 1..200.");
        }
        return value;
    };
    const auto dots = text.find("..");
    // Without dots, find gives npos and substr takes the whole text, so "7" becomes the range 7 to
    // 7.
    const auto first = number(text.substr(0, dots));
    const auto last = dots == std::string_view::npos ? first : number(text.substr(dots + 2));
    // RunSeeds subtracts first from last without a sign, so a reversed range such as 5..3 must not
    // get through.
    if (last < first) {
        throw std::runtime_error("--seeds names no seed.");
    }
    return {first, last};
}

bool RunSeeds(SessionOptions game, const std::string& seeds, const RunOptions& options) {
    const auto [first, last] = seeds.empty() ? std::pair(game.Seed, game.Seed) : ParseSeeds(seeds);
    bool areAllClean = true;
    // Compares distances from the first seed: for 3..5 they are 0, 1 and 2, and 3 ends the loop.
    // Comparing the seeds themselves would never end if the last were the largest 64-bit number,
    // because the counter wraps to 0.
    for (game.Seed = first; game.Seed - first <= last - first; ++game.Seed) {
        const Report report = Play(game, options);
        std::cout << report.ToJson() << std::endl;
        // Play has already run by now, so one bad seed spoils the result without stopping the
        // seeds after it.
        areAllClean = areAllClean && report.IsClean();
    }
    return areAllClean;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Yorla without a window. Standard output carries JSON lines only.", "playtest");
    SessionOptions options;
    platform::AddOptions(app, options);
    app.add_option("--scene", options.Scene, "Boot as usual, then switch to this scene");
    app.add_option("--seed", options.Seed, "The seed of all chance");
    app.add_option("--language", options.Language, "The device's language, by its English name");
    bool isVerbose = false;
    app.add_flag("--log", isVerbose, "Write the game's log to standard error, as drive always does");
    // Exactly one subcommand is required. Subcommands inherit fallthrough when they are added, so
    // it is set before them; it lets shared options such as --seed also stand behind the
    // subcommand's name.
    app.require_subcommand(1)->fallthrough();

    const auto* drive =
        app.add_subcommand("drive",
                           "Obey a command a line: down|move|up X Y [FINGER], wait SECONDS, key escape, text STRING, "
                           "background, foreground, shot FILE.png, dump, quit");

    auto* run = app.add_subcommand("run", "Let a simulated child play the scene once for each seed");
    std::string seeds;
    std::string child = "careful";
    std::string shots;
    run->add_option("--seeds", seeds, "A..B");
    run->add_option("--child", child, "How it plays")->check(CLI::IsMember({"careful", "clumsy", "wild"}));
    run->add_option("--shots", shots, "Save a picture of every new step in this folder");

    const auto* bench = app.add_subcommand("bench", "Measure every game, or the one of --scene, as a child plays it");

    // A value here means that the program is to end now with that code; an empty result lets it go
    // on.
    if (const auto exitCode = platform::ParseCommandLine(app, argc, argv)) {
        return *exitCode;
    }
    if (isVerbose || drive->parsed()) {
        options.Configure = [](engine::EngineSettings& settings) { settings.OnLog = platform::PrintLogLine; };
    }
    try {
        if (run->parsed()) {
            // The IsMember check has let through only the three listed names, so the parsed enum
            // is dereferenced without a test.
            return RunSeeds(options, seeds, {*engine::ParseEnum<ChildKind>(child), shots}) ? 0 : 1;
        }
        if (bench->parsed()) {
            return Bench(options, std::cout) ? 0 : 1;
        }
        Session session(options);
        Drive(session, std::cin, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
