#include "zrq/core/utility/native_utils.h"

#include <algorithm>
#include <charconv>

#include "engine/system/application.h"
#include "engine/system/java_bridge.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "zrq/basement/utils.h"

namespace zrq {

using namespace engine;

namespace {

/// The density at which a density-independent pixel is one pixel.
constexpr float BaseDpi = 160;

bool IsAndroid() {
    return Application::GetPlatform() == PlatformKind::Android;
}

/// A null reads as zero, or as an empty array.
template <class T>
T As(const JavaValue& value) {
    return std::holds_alternative<std::monostate>(value) ? T() : std::get<T>(value);
}

template <class T>
T CallHelper(const std::string& method, const JavaValue& argument) {
    return As<T>(Java::RequireClass(NativeUtils::HelperClass)->CallStatic(method, {argument}));
}

}  // namespace

float NativeUtils::ConvertDpToPixel(float dp) {
    return IsAndroid() ? CallHelper<float>("convertDpToPixel", dp) : Screen::Dpi() / BaseDpi * dp;
}

bool NativeUtils::HasInstalledApp(const std::string& bundle) {
    return IsAndroid() && CallHelper<int>("hasInstalled", bundle) > 0;
}

std::vector<int> NativeUtils::FilterInstalledAppsIndexes(const std::vector<std::string>& bundles) {
    if (!IsAndroid()) {
        return {};
    }
    std::string lines;
    for (const std::string& bundle : bundles) {
        lines += bundle + '\n';
    }
    auto indexes = CallHelper<std::vector<int>>("filterInstalledApps", lines);
    std::ranges::sort(indexes);
    return indexes;
}

void NativeUtils::FilterInstalledApps(std::vector<std::string>& bundles) {
    const std::vector<int> indexes = FilterInstalledAppsIndexes(bundles);
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) {
        if (*index >= 0 && *index < std::ssize(bundles)) {
            bundles.erase(bundles.begin() + *index);
        } else {
            Log::Error("FilterInstalledApps bundle out of range " + std::to_string(*index));
        }
    }
}

float NativeUtils::GetSystemVersion() {
    float version = -1;
    if (IsAndroid()) {
        version = static_cast<float>(As<int>(Java::RequireClass("android.os.Build$VERSION")->GetStatic("SDK_INT")));
    } else if (Application::GetPlatform() == PlatformKind::Ios) {
        Utils::Try("iOS.Device.systemVersion:", [&] { version = GetIOSVersion(); });
    }
    return version;
}

float NativeUtils::GetIOSVersion() {
    const std::string& whole = Device::Profile().SystemVersion;
    const std::string text = whole.substr(0, whole.find('.', whole.find('.') + 1));
    float version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("'" + whole + "' is no version");
    }
    return version;
}

}  // namespace zrq
