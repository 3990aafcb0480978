#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/system/platform.h"

namespace zrq {

/// The framework's constants, and the application's store links.
class ConstSettings {
public:
    static constexpr const char* version = "7.6.4";
    static constexpr const char* cacheIconsFolder = "ZRQPromo";
    static constexpr const char* dataServerURL = "https://data.example.com/";
    static constexpr const char* dataServerPromoURL = "https://data.example.com/promo/";
    static constexpr const char* dataServerBundlesURL = "https://data.example.com/bundles/";

    /// What the store knows the application by; empty if that is unknown.
    static std::string GetApplicationAlias();
    static std::string GetApplicationAlias(engine::PlatformKind platform);

    /// Empty on the desktop, which has no store.
    static std::string GetMarketURL(const std::string& app_alias);
    /// The store link, telling where the visitor came from. Empty parts are left out.
    static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                  const std::string& utm_medium, const std::string& utm_campaign,
                                  const std::string& bundleName);
    static std::string GetApplicationMarketURL();

    /// The digits of a version as one number: 123 for "1.2.3". 1 if they make none.
    static std::uint32_t GetVersionNumber();
    static std::uint32_t GetVersionNumber(const std::string& version_str);

    /// Where the icon of a promoted application is kept. The folder is made if it is missing.
    static std::optional<std::string> GetStorageIconPath(const std::string& alias);
};

}  // namespace zrq
