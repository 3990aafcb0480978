#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "asset_build/files.h"

namespace asset_build {

/// A digest of everything that a rendered result depends on.
std::string MakeKey(std::initializer_list<std::string_view> parts);

/// Rendered results, one folder for each key. Entries appear whole or not at all and never change afterwards, so any
/// number of builds may share a cache.
class Cache {
public:
    /// Fills the empty folder `entry`. Intermediate files go in `scratch`.
    using Producer = std::function<void(const fs::path& entry, const fs::path& scratch)>;

    explicit Cache(const fs::path& folder);

    /// `$XDG_CACHE_HOME/yorla-assets`, else `~/.cache/yorla-assets`, else empty.
    static fs::path DefaultFolder();

    /// Where the entry is, or would be.
    fs::path Locate(const std::string& key) const { return m_Folder / key; }

    /// The entry's folder, produced first if it is missing.
    fs::path Get(const std::string& key, const Producer& produce);

    int ProducedCount() const { return m_Produced; }

private:
    fs::path m_Folder;
    std::atomic<int> m_Produced = 0;
};

}  // namespace asset_build
