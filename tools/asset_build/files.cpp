/*
 * Reads, writes and lists files and checks names, reporting failures as exceptions. A folder that
 * does not exist counts as empty, though.
 */
#include "asset_build/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace asset_build {

std::string ReadFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails if the file has become shorter since its size was taken. An empty file reads as an
    // empty string.
    if (!file.read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out errors such as a full disk, which the stream's destructor would
    // swallow.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

std::vector<fs::path> ListFolder(const fs::path& folder) {
    std::vector<fs::path> paths;
    if (!fs::is_directory(folder)) {
        return paths;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with('.')) {
            paths.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order; sorting makes results repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::vector<fs::path> ListFolder(const fs::path& folder, std::string_view extension) {
    auto paths = ListFolder(folder);
    // The extension includes its dot and is case-sensitive: ".svg" does not match "a.SVG".
    std::erase_if(paths, [&](const fs::path& path) { return path.extension() != extension; });
    return paths;
}

void CheckName(std::string_view name) {
    // Taking `unsigned char` matters, because `isalnum` is undefined for negative values.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (name.empty() || !std::ranges::all_of(name, allowed)) {
        throw std::runtime_error(fmt::format("'{}' is not a name: use letters, digits, '_' and '-'", name));
    }
}

}  // namespace asset_build
