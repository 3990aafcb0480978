#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The built assets, by paths such as "art/index.txt". A path that leads out of the assets names nothing.
class AssetFiles {
public:
    static std::optional<std::string> Read(const std::string& path);
    /// Where the file lies on disk, for those who stream it.
    static std::optional<std::filesystem::path> Locate(const std::string& path);
    /// Every file in the folder and below it, sorted, relative to the folder.
    static std::vector<std::string> List(const std::string& folder);

    /// The folder of the running program, where the build puts "assets".
    static std::filesystem::path ProgramFolder();
};

}  // namespace engine
