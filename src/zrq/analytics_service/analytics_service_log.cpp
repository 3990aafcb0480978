/*
 * Turns each logged event into a name and typed parameters and hands them to the SDK held in the
 * run's state. Subscribing hooks the sink to the event manager; from then on an event's fields are
 * converted one by one and sent in a single call. Until another SDK is installed, the default one
 * takes the calls and does nothing.
 */
#include "zrq/analytics_service/analytics_service_log.h"

#include "engine/system/log.h"
#include "zrq/basement/utf8.h"

namespace zrq {

using namespace engine;

namespace {

constexpr std::size_t MaxTextLength = 100;

struct InstalledAnalytics {
    std::shared_ptr<AnalyticsSdk> Sdk = std::make_shared<AnalyticsSdk>();
};

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // Text of blanks alone finds nothing, so `min` caps the cut at its size; the last search then
    // gives `npos`, which plus 1 wraps to 0 and yields empty text.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

}  // namespace

AnalyticsSdk& AnalyticsSdk::Current() {
    return *RunState<InstalledAnalytics>().Sdk;
}

void AnalyticsSdk::Install(std::shared_ptr<AnalyticsSdk> sdk) {
    // `Current` dereferences this pointer, so it must not be null.
    RunState<InstalledAnalytics>().Sdk = std::move(sdk);
}

void AnalyticsServiceLog::Subscribe() {
    engine::Log::Info("Analytics services are attached.");
    AnalyticsManager::OnLogEvent() += &Log;
}

void AnalyticsServiceLog::Log(const std::string& event_name, const AnalyticsManager::Fields& fields) {
    Guarded(nullptr, [&] {
        std::string name(Utf8::Prefix(event_name, AnalyticsManager::max_name_length));
        std::vector<AnalyticsSdk::Parameter> parameters;
        // A screen event goes out under the SDK's own name; its message becomes the screen name
        // and is skipped in the loop below, so that it isn't sent twice.
        const bool isScreen = !fields.empty() && name == EnumName(AnalyticsEvents::LogScreen);
        if (isScreen) {
            name = AnalyticsSdk::ScreenViewEvent;
            parameters.push_back({AnalyticsSdk::ScreenClassParameter, "game.scene"});
            parameters.push_back({AnalyticsSdk::ScreenNameParameter, AnalyticsManager::MessageOf(fields)});
        }
        for (const auto& [key, value] : fields) {
            if (!isScreen || key != AnalyticsManager::message_key) {
                parameters.push_back(GetParameter(key, value));
            }
        }
        AnalyticsSdk::Current().LogEvent(name, parameters);
    });
}

AnalyticsSdk::Parameter AnalyticsServiceLog::GetParameter(const std::string& name,
                                                          const AnalyticsManager::Value& value) {
    return std::visit(
        [&]<class T>(const T& held) -> AnalyticsSdk::Parameter {
            if constexpr (std::is_integral_v<T>) {
                return {name, std::int64_t{held}};
            } else if constexpr (std::is_floating_point_v<T>) {
                return {name, static_cast<double>(held)};
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Trimming first keeps leading blanks from using up the limit.
                return {name, std::string(Utf8::Prefix(Trim(held), MaxTextLength))};
            } else {
                return {name, std::int64_t{0}};
            }
        },
        value);
}

}  // namespace zrq
