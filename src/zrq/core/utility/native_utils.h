#pragma once

#include <string>
#include <vector>

namespace zrq {

/// Questions to the operating system. On Android they go to a Java helper, and what that throws reaches the caller.
class NativeUtils {
public:
    static constexpr const char* HelperClass = "com.razuzodoru.utility.Utils";

    static float ConvertDpToPixel(float dp);
    static bool HasInstalledApp(const std::string& bundle);
    /// Where in the list the installed applications are, ascending.
    static std::vector<int> FilterInstalledAppsIndexes(const std::vector<std::string>& bundles);
    /// Takes the installed applications out of the list.
    static void FilterInstalledApps(std::vector<std::string>& bundles);

    /// Android's API level or the iOS version; -1 if it is unknown.
    static float GetSystemVersion();
    /// 17.4 for "17.4.1". Throws `std::invalid_argument` if that is no number.
    static float GetIOSVersion();
};

}  // namespace zrq
