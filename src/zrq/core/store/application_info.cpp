#include "zrq/core/store/application_info.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "zrq/basement/utils.h"
#include "zrq/core/settings.h"
#include "zrq/core/store/store_pages.h"

namespace zrq {

using namespace engine;

namespace {

using Record = std::shared_ptr<ApplicationInfo>;

constexpr int DaysBetweenUpdates = 2;

struct State {
    Record current;
    std::shared_ptr<ApplicationInfoLoader> loader;
};

struct LanguageCodes {
    Language Of;
    const char* Android;
    const char* Ios;
};

constexpr LanguageCodes StoreLanguages[]{
    {Language::Arabic, "ar", "bh"},    {Language::Chinese, "zh", "hk"},  {Language::Czech, "cs", "cz"},
    {Language::Danish, "da", "dk"},    {Language::Dutch, "nl", "nl"},    {Language::Finnish, "fi", "fi"},
    {Language::French, "fr", "fr"},    {Language::German, "de", "de"},   {Language::Greek, "el", "gr"},
    {Language::Italian, "it", "it"},   {Language::Japanese, "ja", "jp"}, {Language::Korean, "ko", "kr"},
    {Language::Norwegian, "no", "no"}, {Language::Polish, "pl", "pl"},   {Language::Portuguese, "pt", "pt"},
    {Language::Romanian, "ro", "ro"},  {Language::Russian, "ru", "ru"},  {Language::Spanish, "es", "es"},
    {Language::Swedish, "sv", "se"},   {Language::Thai, "th", "th"},     {Language::Turkish, "tr", "tr"},
};

std::filesystem::path CacheFile() {
    return (Application::CacheFolder() / ApplicationInfo::fileName).concat(".json");
}

void Write(const std::filesystem::path& path, std::string_view text) {
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
        throw std::runtime_error("Can't write " + path.string());
    }
}

Record Share(std::optional<ApplicationInfo> record) {
    return record ? std::make_shared<ApplicationInfo>(std::move(*record)) : nullptr;
}

Record ReadCached() {
    std::ifstream file(CacheFile());
    return file ? Share(StorePages::ReadRecord(std::string(std::istreambuf_iterator<char>(file), {}))) : nullptr;
}

Record ReadShipped() {
    if (!Application::IsMobile()) {
        return nullptr;
    }
    const bool isAndroid = Application::GetPlatform() == PlatformKind::Android;
    const auto text = Resources::LoadText(isAndroid ? "AndroidAppStoreInfo" : "iOSAppStoreInfo");
    return text && !text->empty() ? Share(StorePages::ReadRecord(*text)) : nullptr;
}

void OnUpdated(Record record) {
    auto& state = RunState<State>();
    state.loader = nullptr;
    if (!record) {
        return;
    }
    state.current = record;
    Utils::SetCurrentTimeToPref(ApplicationInfo::updateTimeStampPref);
    if (!Utils::isEditor()) {
        Utils::Try("Save Curren Application info to cache",
                   [&] { Write(CacheFile(), StorePages::WriteRecord(*record)); });
    }
}

Record ParseiOS(std::string_view page) {
    const auto lookup = StorePages::ParseiOSLookup(page);
    if (lookup.results.empty()) {
        Log::Error("AppiOSLookup is empty");
        return nullptr;
    }
    return Share(lookup.results.front());
}

std::string LookupURL(Language language) {
    return ZRQSettings::settings().ios_lookup_url +
           ApplicationInfoLoader::GetLanguageISO2(language, PlatformKind::Ios) + "/lookup";
}

}  // namespace

Record ApplicationInfo::GetCurrent() {
    Record& current = RunState<State>().current;
    if (!current) {
        Utils::Try("Read AppStore Info from Cache", [&] { current = ReadCached(); });
    }
    if (!current) {
        Utils::Try("Read AppStore Info from Resources", [&] { current = ReadShipped(); });
    }
    return current;
}

std::shared_ptr<WebRequest> ApplicationInfo::UpdateCurrent(Callback callback, bool force) {
    auto& loader = RunState<State>().loader;
    // The request tells whether it runs: one that was aborted or brought an empty page has called nobody back.
    if (const auto running = loader ? loader->operation.lock() : nullptr; running && !running->IsDone()) {
        loader->onLoaded += std::move(callback);
        return running;
    }
    if (!force && !Utils::HasTimePassed(updateTimeStampPref, DaysBetweenUpdates, true)) {
        Guarded(nullptr, [&] { callback(GetCurrent()); });
        return nullptr;
    }
    const PlatformKind platform = Utils::GetTargetPlatform();
    const std::string& id = Application::Identifier();
    loader = std::make_shared<ApplicationInfoLoader>(platform, &OnUpdated);
    loader->onLoaded += std::move(callback);
    loader->info->bundleId = id;
    return loader->LoadAppInfo(platform == PlatformKind::Android
                                   ? ApplicationInfoLoader::GetAndroidAppInfoURL(id, Language::English)
                                   : ApplicationInfoLoader::GetiOSAppInfoURL(id, Language::English));
}

ApplicationInfoLoader::ApplicationInfoLoader(PlatformKind platform, ApplicationInfo::Callback callback)
    : platform(platform) {
    onLoaded += std::move(callback);
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, Language language) {
    return ZRQSettings::settings().android_store_url + "store/apps/details?id=" + appId +
           "&hl=" + GetLanguageISO2(language, PlatformKind::Android);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(const std::string& bundleId, Language language) {
    return LookupURL(language) + "?bundleId=" + bundleId;
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& id, Language language) {
    return LookupURL(language) + "?id=" + id;
}

std::string ApplicationInfoLoader::GetLanguageISO2(Language language, PlatformKind platform) {
    const auto* found = std::ranges::find(StoreLanguages, language, &LanguageCodes::Of);
    const LanguageCodes codes = found == std::end(StoreLanguages) ? LanguageCodes{language, "en", "us"} : *found;
    return platform == PlatformKind::Android ? codes.Android : codes.Ios;
}

std::shared_ptr<WebRequest> ApplicationInfoLoader::RequestPage(const std::string& url) {
    constexpr const char* browser =
        "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
    return WebRequest::Get({.Url = url, .Headers{{"User-Agent", browser}}});
}

std::shared_ptr<WebRequest> ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
    const auto request = RequestPage(url);
    request->Completed += [self = shared_from_this()](const WebRequest& done) { self->OnPageLoaded(done); };
    operation = request;
    return request;
}

void ApplicationInfoLoader::OnPageLoaded(const WebRequest& request) {
    operation.reset();
    const auto callback = std::exchange(onLoaded, {});
    if (request.HasError()) {
        Log::Warning("Load Application Page error:" + request.Error());
        callback(nullptr);
    } else if (request.Text().empty()) {
        Log::Error("Application info loaded empty data");
    } else {
        info = platform == PlatformKind::Android ? ParseAndroid(request.Text()) : ParseiOS(request.Text());
        callback(info);
    }
}

Record ApplicationInfoLoader::ParseAndroid(std::string_view page) const {
    const Record record = Share(StorePages::ParseAndroidApp(page, info ? *info : ApplicationInfo()));
    if (!record) {
        Log::Warning("Parse wrong Applciation page");
        Utils::Try("Save wrong Application page", [&] {
            Write(Application::CacheFolder() / "LastPageAdContent.data", StorePages::AndroidAppText(page));
        });
    }
    return record;
}

std::shared_ptr<WebRequest> AccountInfo::LoadMostImportantApp(const std::string& accountId) const {
    const auto& settings = ZRQSettings::settings();
    const auto request = ApplicationInfoLoader::RequestPage(
        platform == PlatformKind::Android ? settings.android_store_url + accountId + "&hl=en"
                                          : settings.ios_store_url + "/us/developer/id" + accountId);
    request->Completed += [self = *this](const WebRequest& done) { self.OnPageLoaded(&done); };
    return request;
}

void AccountInfo::OnPageLoaded(const WebRequest* request) const {
    if (!request || request->HasError()) {
        Log::Warning(request ? "Load Account page error:" + request->Error() : "Load Account page with NULL operation");
        result(std::nullopt);
    } else if (platform == PlatformKind::Android) {
        result(StorePages::ParseAndroidAccount(request->Text()));
    } else {
        result(StorePages::ParseiOSAccount(request->Text(), ZRQSettings::settings().ios_store_url));
    }
}

}  // namespace zrq
