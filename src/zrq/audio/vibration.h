#pragma once

#include "engine/system/java_bridge.h"
#include "zrq/basement/multicast.h"

namespace zrq {

/// The device's vibration, through a Java plug-in. If that is missing or fails, it stays off for the run.
class Vibration {
public:
    static constexpr const char* native_android_class_name = "com.razuzodoru.nativevibration.Vibration";
    static constexpr const char* settings_enabled = "vibroEnabled";

    static bool IsAllowPlatform(engine::PlatformKind platform) { return platform == engine::PlatformKind::Android; }
    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings);
    static Multicast<bool>& OnVibroEnabled();

    static void Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", {milliseconds}); }
    static void VibratePattern(const std::vector<std::int64_t>& pattern) { CallNative("VibratePattern", {pattern}); }
    static void Cancel() { CallNative("Stop", {}); }

private:
    static void CallNative(const std::string& method, const std::vector<engine::JavaValue>& arguments);
};

}  // namespace zrq
