#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/engine.h"

namespace CLI {
class App;
}

namespace platform {

/// What every program that runs the game can be told.
struct Options {
    std::filesystem::path DataFolder;  ///< Empty leaves it to the program.
    glm::ivec2 Size{1280, 720};
    engine::PlatformKind Kind = engine::PlatformKind::Desktop;
    std::vector<std::filesystem::path> AssetFolders;  ///< Searched before the built assets.

    /// Settings with these choices, and no services yet but idle Java plug-ins.
    engine::EngineSettings ToSettings() const;
};

void AddOptions(CLI::App& app, Options& options);

/// Gives the exit code if the program should end here, having printed the usage.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

/// Writes the line to standard error.
void PrintLogLine(const engine::LogMessage& message);

}  // namespace platform
