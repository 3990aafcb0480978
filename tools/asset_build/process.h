#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "asset_build/files.h"

namespace asset_build {

/// A child process, run without a shell.
class Command {
public:
    Command(std::initializer_list<std::string> arguments) : m_Arguments(arguments) {}

    /// Appends each blank-separated word as an argument.
    Command& Words(std::string_view words);

    /// Runs in `folder` and returns what was printed. Throws, with that text, unless the command succeeds.
    std::string Run(const fs::path& folder) const;

private:
    std::vector<std::string> m_Arguments;
};

}  // namespace asset_build
