#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// The engine's built-in analytics service. This class itself sends nothing anywhere; a platform may give one that
/// does.
class EngineAnalytics {
public:
    using Value = std::variant<std::string, std::int32_t, float>;
    using Values = std::map<std::string, Value>;

    /// The platform's service, or a silent one.
    static EngineAnalytics& Service();

    virtual ~EngineAnalytics() = default;

    /// Without values, the event is its name alone.
    virtual void CustomEvent(const std::string& /*name*/, const Values& /*values*/) {}

    bool LimitUserTracking = false;
    bool DeviceStatsEnabled = true;
};

}  // namespace engine
