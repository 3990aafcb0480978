#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/drive.h"
#include "playtest/session.h"

int main(int argc, char** argv) {
    CLI::App app("Plays Yorla without a window. Standard output carries JSON lines only.", "playtest");
    playtest::SessionOptions options;
    platform::AddOptions(app, options);
    app.add_option("--scene", options.Scene, "Boot as usual, then switch to this scene");
    app.add_option("--seed", options.Seed, "The seed of all chance");
    app.add_option("--language", options.Language, "The device's language, by its English name");
    app.require_subcommand(1)->fallthrough();
    app.add_subcommand("drive",
                       "Obey a command a line: down|move|up X Y [FINGER], wait SECONDS, key escape, text STRING, "
                       "background, foreground, shot FILE.png, dump, quit");
    if (const auto exitCode = platform::ParseCommandLine(app, argc, argv)) {
        return *exitCode;
    }

    options.Configure = [](engine::EngineSettings& settings) { settings.OnLog = platform::PrintLogLine; };
    try {
        playtest::Session session(options);
        playtest::Drive(session, std::cin, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
