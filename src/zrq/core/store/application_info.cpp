#include "zrq/core/store/application_info.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/system/application.h"
#include "zrq/basement/utils.h"

namespace zrq {

using namespace engine;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ApplicationInfo, artworkUrl100, ipadScreenshotUrls, trackName,
                                                description, trackId, artistId, version, bundleId, updateDisabled)

namespace {

using Record = std::shared_ptr<ApplicationInfo>;

struct State {
    Record current;
};

Record Parse(auto&& json) {
    return std::make_shared<ApplicationInfo>(nlohmann::json::parse(json).template get<ApplicationInfo>());
}

Record ReadCached() {
    std::ifstream file((Application::CacheFolder() / ApplicationInfo::fileName).concat(".json"));
    return file ? Parse(file) : nullptr;
}

Record ReadShipped() {
    if (!Application::IsMobile()) {
        return nullptr;
    }
    const bool isAndroid = Application::GetPlatform() == PlatformKind::Android;
    const auto text = Resources::LoadText(isAndroid ? "AndroidAppStoreInfo" : "iOSAppStoreInfo");
    return text && !text->empty() ? Parse(*text) : nullptr;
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

}  // namespace zrq
