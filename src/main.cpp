/*
 * Turns the command line into engine settings, adds the game's modules and the log printer, and
 * runs the game in a desktop window. The exit code is 0 after a normal run or the help, 2 for bad
 * arguments and 1 for an exception.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "game/modules.h"
#include "platform/command_line.h"
#include "platform/desktop/desktop.h"

int main(int argc, char** argv) {
    CLI::App app("Yorla: tidy up and play with a fox cub.", "yorla");
    platform::Options options;
    platform::AddOptions(app, options);
    if (const auto exitCode = platform::ParseCommandLine(app, argc, argv)) {
        return *exitCode;
    }

    engine::EngineSettings settings = options.ToSettings();
    settings.Register = game::RegisterModules;
    settings.OnLog = platform::PrintLogLine;
    try {
        platform::RunOnDesktop(std::move(settings));
    } catch (const std::exception& error) {
        std::cerr << "yorla: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
