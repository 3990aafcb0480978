#include "zrq/core/path_info.h"

#include "engine/assets/asset_files.h"
#include "engine/system/application.h"
#include "zrq/basement/utils.h"
#include "zrq/core/localization/languages.h"
#include "zrq/core/settings.h"

namespace zrq {

using namespace engine;

namespace {

std::string Folder(const std::string& name) {
    return name.empty() ? "" : name + PathInfo::separator;
}

std::string FileName(Language lang) {
    return lang == Language::None ? "" : Utils::ToLower(EnumName(lang));
}

/// What follows the last slash but one; all of it if there are fewer than two.
std::string LastFolder(const std::string& root) {
    const auto last = root.rfind('/');
    const auto before = last == std::string::npos || last == 0 ? std::string::npos : root.rfind('/', last - 1);
    return before == std::string::npos ? root : root.substr(before + 1);
}

std::string PlatformName(PlatformKind platform) {
    switch (platform) {
        case PlatformKind::Android:
            return PathInfo::android_unified;
        case PlatformKind::Ios:
            return PathInfo::ios_unified;
        default:
#if defined(__APPLE__)
            return PathInfo::osx_standalone_unified;
#elif defined(_WIN32)
            return PathInfo::windows_standalone_unified;
#else
            return EnumName(platform);
#endif
    }
}

}  // namespace

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && Languages::IsLocalStorage(lang)) {
        return "";
    }
    return IsUnique() ? prefix : ZRQSettings::settings().global_bundle_storage_path;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    const std::string root = GetRoot(lang, false);
    return force_local || (allow_local_lang && Languages::IsLocalStorage(lang)) ? LastFolder(root) : root;
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), ZRQSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version,
                           bool allow_editor_redirect) const {
    return Path(lang, AssetFiles::ProgramFolder() / "assets", platform, version, allow_editor_redirect, true);
}

std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool /*allow_editor_redirect*/, bool allow_local_lang) const {
    const std::string root = GetRoot(lang, allow_local_lang);
    const std::string folder =
        root.empty() ? Folder(local_root) + Folder(platform) : root + Folder(platform) + Folder(version);
    return folder + FileName(lang) + postfix;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local) + FileName(lang) + postfix;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).starts_with("https://");
}

std::string PathInfo::GetPlatformFolderName() {
    return GetPlatformFolderName(Utils::GetTargetPlatform());
}

std::string PathInfo::GetPlatformFolderName(PlatformKind platform) {
    return PlatformName(platform) + postfix_bundles;
}

void PathInfo::ClearOtherCachedVersions(const std::string& bundle, const std::string& version) {
    namespace fs = std::filesystem;
    const fs::path name = fs::path(bundle).filename();
    if (name.empty() || name == "." || name == "..") {
        return;  // That would be the cache itself, or lead out of it.
    }
    std::error_code ignored;  // What can't be dropped only takes room.
    for (const auto& cached : fs::directory_iterator(Application::CacheFolder() / postfix_bundles / name, ignored)) {
        if (cached.path().filename() != version) {
            fs::remove_all(cached.path(), ignored);
        }
    }
}

}  // namespace zrq
