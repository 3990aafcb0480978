#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "asset_build/files.h"

namespace asset_build {

/// The folder that the game loads from, locked against other builds while this object lives. Files are touched only
/// when they differ, and are replaced whole, because a game may be reading them. Safe to use from several threads.
class Output {
public:
    explicit Output(fs::path folder);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    void Copy(const fs::path& source, const std::string& name);
    void Write(const std::string& name, std::string_view bytes);

    /// Deletes whatever this run did not copy or write under a sub-folder.
    void RemoveStale(const std::string& subfolder);

private:
    fs::path Claim(const std::string& name);

    fs::path m_Folder;
    int m_LockFile = -1;
    std::mutex m_Mutex;
    std::unordered_set<std::string> m_Claimed;
};

}  // namespace asset_build
