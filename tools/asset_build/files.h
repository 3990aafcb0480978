#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace asset_build {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);

/// What a folder holds, sorted, without hidden entries. A missing folder holds nothing.
std::vector<fs::path> ListFolder(const fs::path& folder);

/// The entries of a folder that have this extension (".svg").
std::vector<fs::path> ListFolder(const fs::path& folder, std::string_view extension);

/// Names become file names and words of an index line, so only letters, digits, '_' and '-' pass.
void CheckName(std::string_view name);

}  // namespace asset_build
