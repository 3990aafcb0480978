#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "zrq/basement/safe_event.h"

namespace zrq {

enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12,
};
BOOST_DESCRIBE_ENUM(AnalyticsEvents, StartApplication, CloseApplication, LogScreen, Promo, VersionApplication, Custom,
                    LevelComplete, DownloadFromServer, Notification)

/// Hands the framework's analytics events to the sinks, on phones only. From its first use on, it reports the start
/// and every scene that becomes active by itself.
class AnalyticsManager {
public:
    using Value = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double>;
    /// An event's parameters by name, in the order given.
    using Fields = std::vector<std::pair<std::string, Value>>;

    static constexpr std::size_t max_name_length = 40;
    static constexpr const char* message_key = "message";

    static void Log(const std::string& event_name, const Fields& fields = {});
    /// A value goes under `message_key`.
    static void Log(AnalyticsEvents event, const std::string& value = {});

    /// For the sinks, which may attach from any thread. Attaching again replaces the earlier attachment.
    static EventAccessor<const std::string&, const Fields&> OnLogEvent();
    /// Before a screen is reported. A listener may change the name, or empty it to hold the event back.
    static EventAccessor<std::string&, const engine::Scene&> OnScreenViewLog();
    /// When above 0, it is appended to the screens' names.
    static int& game_mode();
    static std::string log_tag();

    static std::string ToText(const Value& value);
    /// The value under `message_key`. Throws `std::out_of_range` if there is none.
    static std::string MessageOf(const Fields& fields);
    /// "key:value;key:value".
    static std::string ConvertFieldsToString(const Fields& fields);
    static bool validateParam(const std::string& name);
};

}  // namespace zrq
