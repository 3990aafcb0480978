/*
 * Stores rendered results in folders named by a digest of their inputs. `Get` returns an existing
 * entry, or lets the producer fill a draft in a temporary folder and renames it into place, so a
 * half-made result never appears under its key.
 */
#include "asset_build/cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>
#include <system_error>

namespace asset_build {
namespace {

/// Raise this when a change to the tool alters what it renders from the same sources.
constexpr std::string_view RenderVersion = "1";

class TemporaryFolder {
public:
    explicit TemporaryFolder(const fs::path& parent) : m_Path(parent / "tmp-XXXXXX") {
        // `mkdtemp` replaces the X's in place, so `m_Path` then holds the real name.
        if (mkdtemp(m_Path.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot write in " + parent.string());
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(m_Path, ignored);
    }

    fs::path Path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace

std::string MakeKey(std::initializer_list<std::string_view> parts) {
    std::string text(RenderVersion);
    for (const auto part : parts) {
        // The lengths keep the parts apart: "ab", "c" becomes `|2:ab|1:c`, while "a", "bc" becomes
        // `|1:a|2:bc`.
        text += fmt::format("|{}:{}", part.size(), part);
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    // Half of the digest, 16 bytes, gives a name of 32 hex digits.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

Cache::Cache(const fs::path& folder) : m_Folder(fs::absolute(folder)) {
    fs::create_directories(m_Folder);
}

fs::path Cache::DefaultFolder() {
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches != nullptr && *caches != '\0') {
        return fs::path(caches) / "yorla-assets";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".cache/yorla-assets";
    }
    return {};
}

fs::path Cache::Get(const std::string& key, const Producer& produce) {
    fs::path entry = Locate(key);
    if (fs::exists(entry)) {
        return entry;
    }
    // Lies inside the cache folder so that the rename below stays on one file system. If `produce`
    // throws, its destructor clears the draft away and no entry is created.
    const TemporaryFolder scratch(m_Folder);
    const fs::path draft = scratch.Path() / "entry";
    fs::create_directory(draft);
    produce(draft, scratch.Path());
    ++m_Produced;

    std::error_code error;
    fs::rename(draft, entry, error);
    if (error && !fs::exists(entry)) {  // Losing the race to another build is fine: it made the same thing.
        throw std::system_error(error, "cannot create " + entry.string());
    }
    return entry;
}

}  // namespace asset_build
