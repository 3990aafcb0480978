#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/platform.h"
#include "engine/system/web_request.h"
#include "zrq/core/language.h"
#include "zrq/prelude.h"

namespace zrq {

/// An application as its store shows it. The fields are named as in the stores' JSON.
struct ApplicationInfo {
    /// Gets null if there is no record.
    using Callback = Action<std::shared_ptr<ApplicationInfo>>;

    static constexpr std::string_view fileName = "AppStoreInfo";
    static constexpr const char* androidAccountIdPrefix = "store/apps/dev";
    static constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";

    /// This application's record: the cached one, else the one shipped for the platform, else null.
    static std::shared_ptr<ApplicationInfo> GetCurrent();
    /// Fetches it anew, or joins the update that is running. Unless forced, a record of the last two days will do: then
    /// the callback runs at once, and there is no request.
    static std::shared_ptr<engine::WebRequest> UpdateCurrent(Callback callback, bool force);

    const std::string& name() const { return trackName; }
    const std::string& iconURL() const { return artworkUrl100; }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
    void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }
    const std::string& accountId() const { return artistId; }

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

/// Fetches one application's store page. Make it with `std::make_shared`: it lives until the page has come.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    /// The answer of the iOS lookup service.
    struct AppiOSLookup {
        std::vector<ApplicationInfo> results;
    };

    ApplicationInfoLoader(engine::PlatformKind platform, ApplicationInfo::Callback callback);

    static std::string GetAndroidAppInfoURL(const std::string& appId, Language language);
    static std::string GetiOSAppInfoURL(const std::string& bundleId, Language language);
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& id, Language language);
    /// Android's code of the language; for any other platform, that of its iOS store front.
    static std::string GetLanguageISO2(Language language, engine::PlatformKind platform);
    /// Asks as a desktop browser, to be given the full page.
    static std::shared_ptr<engine::WebRequest> RequestPage(const std::string& url);

    /// An empty page is logged, and calls nobody back.
    std::shared_ptr<engine::WebRequest> LoadAppInfo(const std::string& url);

    engine::Event<std::shared_ptr<ApplicationInfo>> onLoaded;
    std::weak_ptr<engine::WebRequest> operation;  ///< While it runs.
    std::shared_ptr<ApplicationInfo> info = std::make_shared<ApplicationInfo>();

private:
    void OnPageLoaded(const engine::WebRequest& request);
    std::shared_ptr<ApplicationInfo> ParseAndroid(std::string_view page) const;

    engine::PlatformKind platform;
};

/// Finds the first application on a developer's store page.
class AccountInfo {
public:
    /// Gets the application's id, or nothing.
    using Callback = Action<std::optional<std::string>>;

    AccountInfo(engine::PlatformKind platform, Callback callback) : result(std::move(callback)), platform(platform) {}

    /// The answer comes even if this object is gone by then.
    std::shared_ptr<engine::WebRequest> LoadMostImportantApp(const std::string& accountId) const;
    void OnPageLoaded(const engine::WebRequest* request) const;

private:
    Callback result;
    engine::PlatformKind platform;
};

}  // namespace zrq
