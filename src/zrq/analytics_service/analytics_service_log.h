#pragma once

#include "zrq/core/analytics_manager.h"

namespace zrq {

/// What the framework needs of an analytics service's SDK. This one, which the game ships with, sends nothing.
class AnalyticsSdk {
public:
    struct Parameter {
        std::string Name;
        std::variant<std::string, std::int64_t, double> Value;

        bool operator==(const Parameter&) const = default;
    };

    static constexpr const char* ScreenViewEvent = "screen_view";
    static constexpr const char* ScreenClassParameter = "screen_class";
    static constexpr const char* ScreenNameParameter = "screen_name";

    virtual ~AnalyticsSdk() = default;

    static AnalyticsSdk& Current();
    /// Replaces the shipped SDK for this run.
    static void Install(std::shared_ptr<AnalyticsSdk> sdk);

    virtual void LogEvent(const std::string& /*name*/, const std::vector<Parameter>& /*parameters*/) {}
};

/// The sink that feeds the analytics SDK.
class AnalyticsServiceLog {
public:
    /// The start routine.
    static void Subscribe();
    static void Log(const std::string& event_name, const AnalyticsManager::Fields& fields);
    static AnalyticsSdk::Parameter GetParameter(const std::string& name, const AnalyticsManager::Value& value);
};

}  // namespace zrq
