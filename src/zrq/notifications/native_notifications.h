#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "zrq/prelude.h"

namespace zrq {

/// Local notifications through a Java plug-in. Nothing happens off Android, nor after the plug-in's first failure.
class NativeNotifications {
public:
    static constexpr const char* native_android_class_name = "com.razuzodoru.notification.Notification";
    static constexpr const char* defaultBackgroundName = "zrq_style_1";
    static constexpr const char* defaultSmallIconName = "ic_notify_small_gamepad";
    static constexpr const char* defaultStyleName = "zrq_notification_default";

    /// A notification. Its fields, in this order, are the JSON record that the plug-in gets.
    struct Builder {
        static constexpr int NoId = -1;

        Builder() = default;
        /// With a random id.
        Builder(std::string titleText, std::string messageText);
        Builder(int number, std::string titleText, std::string messageText);

        Builder& DelayMillis(std::int64_t ms);
        Builder& DelaySeconds(std::int64_t s) { return DelayMillis(s * 1000); }
        Builder& TargetTime(std::chrono::system_clock::time_point moment);
        /// A minute past that local time on the next such day, which may be today.
        Builder& TargetTime(std::chrono::weekday day, int hours, int minutes);
        Builder& RepeatMillis(std::int64_t ms) { return Set(repeatRate, ms); }
        Builder& RepeatSeconds(std::int64_t s) { return RepeatMillis(s * 1000); }
        Builder& RepeatDays(std::int64_t days) { return RepeatMillis(days * 86'400'000); }
        Builder& OpenIntent(const std::string& text) { return Set(intentInfo, text); }
        Builder& OpenUrl(const std::string& address) { return Set(url, address); }
        Builder& Background(const std::string& name) { return Set(backgroundName, name); }
        Builder& SmallIcon(const std::string& name) { return Set(smallIconName, name); }
        Builder& StyleType(const std::string& name) { return Set(styleName, name); }
        /// Does nothing: styles go by name.
        Builder& StyleType(int) { return *this; }
        Builder& Sound(bool on) { return Set(sound, on ? 1 : 0); }
        Builder& VisibleIcon(bool on) { return Set(visibleIcon, on ? 1 : 0); }

        /// Draws an id unless it has one.
        void EnsureId();
        /// Schedules it.
        void Build();

        int id = NoId;
        std::string title;
        std::string message;
        std::int64_t targetTime = 0;  ///< Milliseconds since 1970, UTC.
        std::int64_t repeatRate = 0;  ///< Milliseconds; 0 shows it once.
        std::string intentInfo;       ///< Handed to the game when the notification opens it.
        int sound = 1;
        int visibleIcon = 1;
        std::string url;  ///< Opened instead of the game.
        std::string backgroundName = defaultBackgroundName;
        std::string smallIconName = defaultSmallIconName;
        std::string styleName = defaultStyleName;

        BOOST_DESCRIBE_CLASS(Builder, (),
                             (id, title, message, targetTime, repeatRate, intentInfo, sound, visibleIcon, url,
                              backgroundName, smallIconName, styleName),
                             (), ())

    private:
        template <class T>
        Builder& Set(T& field, const T& value) {
            field = value;
            return *this;
        }
    };

    static bool IsSupported();
    /// The moment that the local clock shows `minutes` after the start of the day `days` from today.
    static std::chrono::system_clock::time_point LocalTime(int days, int minutes);

    /// `delay` and `repeatRate` are in milliseconds.
    static void Notify(const std::string& title, const std::string& message, std::int64_t delay,
                       std::int64_t repeatRate = 0, const std::string& intentInfo = {}, bool sound = true,
                       bool vibrate = true, const std::string& url = {},
                       const std::string& backgroundName = defaultBackgroundName);
    static void CancelById(int id);
    static void CancelAllNotifications();
    static void RestorePausedNotifications();
    static void CancelObsoleteNotifications();
    /// The `intentInfo` of the notification that opened the game.
    static std::optional<std::string> GetLaunchIntent();
    static std::optional<std::string> GetAllNotifications();

    static void AddTestButtonToHiddenMenu(Node& parent);
    static void AddActiveNotificationInfoToHiddenMenu(std::string& info);
};

}  // namespace zrq
