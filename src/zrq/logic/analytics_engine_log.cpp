/*
 * Forwards analytics events to the engine's own analytics service. `Subscrbe` hooks `Log` onto the
 * manager's log event, and `Log` converts the fields and sends them under the event's name.
 */
#include "zrq/logic/analytics_engine_log.h"

#include "engine/system/application.h"
#include "engine/system/engine_analytics.h"
#include "zrq/basement/awake_static.h"

namespace zrq {

using namespace engine;

namespace {

// Whole numbers and floats keep their type; any other alternative goes out as text.
EngineAnalytics::Value Convert(const AnalyticsManager::Value& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value)) {
        return *whole;
    }
    if (const auto* decimal = std::get_if<float>(&value)) {
        return *decimal;
    }
    return AnalyticsManager::ToText(value);
}

}  // namespace

void AnalyticsEngineLog::Subscrbe() {
    AwakeStatic::Done(typeid(AnalyticsEngineLog));
    if (Application::GetPlatform() == PlatformKind::Ios) {
        // Set before `Log` is hooked up, so both settings stand before the log event can reach
        // this sink.
        EngineAnalytics::Service().LimitUserTracking = true;
        EngineAnalytics::Service().DeviceStatsEnabled = false;
    }
    AnalyticsManager::OnLogEvent() += &Log;
}

void AnalyticsEngineLog::Log(const std::string& event_name, const AnalyticsManager::Fields& fields) {
    Utils::Try("AnalyticsEngineLog", [&] {
        EngineAnalytics::Values values;
        // A screen event sends its message under the one key `screen`. If it has no fields, the
        // loop below adds nothing and it goes out without values.
        if (!fields.empty() && event_name == EnumName(AnalyticsEvents::LogScreen)) {
            values["screen"] = AnalyticsManager::MessageOf(fields);
        } else {
            for (const auto& [key, value] : fields) {
                values[key] = Convert(value);
            }
        }
        EngineAnalytics::Service().CustomEvent(event_name, values);
    });
}

}  // namespace zrq
