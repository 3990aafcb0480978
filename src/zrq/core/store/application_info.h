#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zrq {

/// An application as its store shows it. The fields are named as in the stores' JSON.
struct ApplicationInfo {
    static constexpr std::string_view fileName = "AppStoreInfo";

    /// This application's record: the cached one, else the one shipped for the platform, else null.
    static std::shared_ptr<ApplicationInfo> GetCurrent();

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    std::string artistId;
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;
};

}  // namespace zrq
