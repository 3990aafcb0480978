#pragma once

#include "zrq/notifications/native_notifications.h"

namespace zrq {

struct LocalizedNotify {
    std::string lang;  ///< Its English name, as the device reports it.
    std::string title;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(LocalizedNotify, (), (lang, title, message))

/// Schedules a notification for tomorrow in the device's language. A repeating one is scheduled once per installation.
class NotificationBuilder : public Component {
public:
    void Awake() override;
    void Build();
    /// The text in that language, else in English, else the first. Null if there is none.
    const LocalizedNotify* SelectText(const std::string& language) const;

    bool awakeBuild = true;             ///< Builds a few seconds after waking, even if the scene is gone by then.
    NativeNotifications::Builder info;  ///< Here `targetTime` is in minutes after the start of tomorrow.
    std::vector<LocalizedNotify> localizedText;

    BOOST_DESCRIBE_CLASS(NotificationBuilder, (Component), (awakeBuild, info, localizedText, Build), (), ())
};

}  // namespace zrq
