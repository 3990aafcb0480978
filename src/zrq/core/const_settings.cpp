/*
 * Builds the application's store links, turns version text into a number and gives each promoted
 * icon a path on disk. The link functions form a chain: an alias goes into GetMarketURL, and
 * GetUTMLink wraps or extends what comes out. An empty string stands for no link, and GetUTMLink
 * hands it on unchanged.
 */
#include "zrq/core/const_settings.h"

#include <charconv>

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "zrq/basement/utils.h"
#include "zrq/core/settings.h"
#include "zrq/core/store/application_info.h"

namespace zrq {

using namespace engine;

namespace {

// Joins key and value, or gives nothing at all, so that an empty part leaves no bare key in the
// link.
std::string Optional(const char* key, const std::string& value) {
    return value.empty() ? "" : key + value;
}

}  // namespace

std::string ConstSettings::GetApplicationAlias() {
    return GetApplicationAlias(Utils::GetTargetPlatform());
}

std::string ConstSettings::GetApplicationAlias(PlatformKind platform) {
    const std::string bundle = Utils::GetApplicationBundle(platform);
    if (platform != PlatformKind::Ios) {
        return bundle;
    }
    // iOS links use the record's trackId instead of the bundle id. A missing record, or one for
    // another bundle, gives an empty alias, which GetMarketURL logs and answers with no link.
    const auto record = ApplicationInfo::GetCurrent();
    return record && record->bundleId == bundle ? record->trackId : "";
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
    // One-character aliases are refused too, and on the desktop as well, since this comes before
    // the platform is looked at.
    if (app_alias.size() < 2) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return "";
    }
    switch (Utils::GetTargetPlatform()) {
        case PlatformKind::Desktop:
            return "";
        case PlatformKind::Ios:
            return ZRQSettings::settings().ios_app_page_url + app_alias;
        default:
            return "market://details?id=" + app_alias;
    }
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string& bundleName) {
    const std::string market = GetMarketURL(app_alias);
    // Without a source the medium and campaign are dropped too, leaving the plain store link.
    if (market.empty() || utm_source.empty()) {
        return market;
    }
    switch (Utils::GetTargetPlatform()) {
        case PlatformKind::Ios:
            return "https://" + app_alias + "." + ZRQSettings::settings().ios_link_service_domain + "/?link=" + market +
                   (bundleName.empty() ? "" : "&ibi=" + bundleName + "&isi=" + app_alias) +
                   "&utm_source=" + utm_source + Optional("&utm_medium=", utm_medium) +
                   Optional("&utm_campaign=", utm_campaign) + "&efr=1";
        case PlatformKind::Android:
            // The referrer is a single query parameter, so its inner "=" and "&" are written as
            // %3D and %26; a plain "&" would end it early. Source "a", medium "b" and no campaign
            // give "&referrer=utm_source%3Da%26utm_medium%3Db".
            return market + "&referrer=utm_source%3D" + utm_source + Optional("%26utm_medium%3D", utm_medium) +
                   Optional("%26utm_campaign%3D", utm_campaign);
        default:
            return market;
    }
}

std::string ConstSettings::GetApplicationMarketURL() {
    const std::string alias = GetApplicationAlias();
    return GetUTMLink(alias, "OpenSelf", "zrq_referral", "", alias);
}

std::uint32_t ConstSettings::GetVersionNumber() {
    return GetVersionNumber(Application::Version());
}

std::uint32_t ConstSettings::GetVersionNumber(const std::string& version_str) {
    std::string digits = version_str;
    // Dots vanish without padding: "1.10.0" gives 1100 but "2.0.0" gives 200, so numbers compare
    // by age only between versions with equally many digits in each part.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    std::uint32_t number = 1;  // A failed parse leaves it.
    // It fails when there are no digits or when the value exceeds 4294967295.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::optional<std::string> ConstSettings::GetStorageIconPath(const std::string& alias) {
    std::optional<std::string> path;
    if (!alias.empty()) {
        Utils::Try("Create storage icon", [&] {
            const auto folder = Application::DataFolder() / cacheIconsFolder;
            std::filesystem::create_directories(folder);
            // Whatever could end the name or begin another folder on any system ends the alias.
            const std::string_view separators("/\\:\0", 4);
            // The length 4 above makes the null character count as a separator. An alias "a:b"
            // becomes "a.png"; one without separators is kept whole. The path is assigned last, so
            // it stays empty if making the folder throws.
            path = folder / (alias.substr(0, alias.find_first_of(separators)) + ".png");
        });
    }
    return path;
}

}  // namespace zrq
