#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "engine/system/platform.h"
#include "zrq/core/language.h"

namespace zrq {

/// Builds the path or address of a resource from a root, the platform, a version, the language and a postfix.
/// With `allow_local_lang`, a language that the settings list as stored locally is looked for on the device.
class PathInfo {
public:
    static constexpr const char* postfix_bundles = "Bundles";
    static constexpr const char* osx_standalone_unified = "StandaloneOSX";
    static constexpr const char* windows_standalone_unified = "StandaloneWindows";
    static constexpr const char* android_unified = "Android";
    static constexpr const char* ios_unified = "iOS";
    static constexpr const char* separator = "/";
    static constexpr const char* main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 4294967295;

    PathInfo() = default;
    PathInfo(std::string prefix, std::string postfix) : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
    PathInfo(std::string postfix, std::same_as<bool> auto unique) : postfix(std::move(postfix)) { SetUnique(unique); }

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    /// Empty if there is none.
    std::string GetRoot(Language lang, bool allow_local_lang) const;
    /// For a local resource, only the root's last folder.
    std::string GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;

    std::string Path(Language lang) const;
    std::string Path(Language lang, const std::string& platform, const std::string& version,
                     bool allow_editor_redirect) const;
    std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                     const std::string& version, bool allow_editor_redirect, bool allow_local_lang) const;
    std::string PathResource(Language lang, bool allow_local_lang, bool force_local = false) const;

    bool IsHttps(Language lang, bool allow_local_lang) const;
    bool IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }

    std::string ToString() const { return Path(Language::None, "", "", "", false, true); }
    std::size_t Hash() const { return std::hash<std::string>()(prefix + '\0' + postfix); }
    bool operator==(const PathInfo&) const = default;

    static std::string GetPlatformFolderName();
    static std::string GetPlatformFolderName(engine::PlatformKind platform);
    /// Drops every other version from the download cache, which keeps a bundle as "Bundles/<file name>/<version>".
    static void ClearOtherCachedVersions(const std::string& bundle, const std::string& version);

    std::string prefix;  ///< A root, "main" for the project's shared storage, or empty.
    std::string postfix;

    BOOST_DESCRIBE_CLASS(PathInfo, (), (prefix, postfix), (), ())
};

}  // namespace zrq
