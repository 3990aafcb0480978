/*
 * Finds assets by relative path, first among the texts in `Engine::Settings().Files`, then in the
 * asset folders in their listed order. A text in memory thus hides a file of the same path, and an
 * earlier folder hides a later one. `Read` leaves the disk part to `Locate`, while `List` merges
 * both sources.
 */
#include "engine/assets/asset_files.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/engine.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Compares whole path parts, so `a..b/c` passes while `a/../b` and `/a` don't.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, fs::path("..")) == path.end();
}

}  // namespace

std::optional<std::string> AssetFiles::Read(const std::string& path) {
    const auto& inMemory = Engine::Settings().Files;
    if (const auto found = inMemory.find(path); found != inMemory.end()) {
        return found->second;
    }
    const auto place = Locate(path);
    if (!place) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << std::ifstream(*place, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

std::optional<fs::path> AssetFiles::Locate(const std::string& path) {
    if (StaysInside(path)) {
        for (const fs::path& root : Engine::Settings().AssetFolders) {
            if (std::error_code ignored; fs::is_regular_file(root / path, ignored)) {
                return root / path;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> AssetFiles::List(const std::string& folder) {
    if (!StaysInside(folder)) {
        return {};
    }
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    // The set sorts the names and keeps one of each when memory and several folders hold the same
    // path.
    std::set<std::string> files;
    for (const auto& [path, text] : Engine::Settings().Files) {
        if (path.starts_with(prefix)) {
            files.insert(path.substr(prefix.size()));
        }
    }
    for (const fs::path& root : Engine::Settings().AssetFolders) {
        // With an error code, a root that lacks this folder gives an empty walk instead of an
        // exception.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / prefix, ignored)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path().lexically_relative(root / prefix).generic_string());
            }
        }
    }
    return {files.begin(), files.end()};
}

fs::path AssetFiles::ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
