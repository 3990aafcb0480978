#pragma once

#include "zrq/core/analytics_manager.h"

namespace zrq {

/// The sink that feeds the engine's own analytics service.
class AnalyticsEngineLog {
public:
    /// The start routine.
    static void Subscrbe();
    static void Log(const std::string& event_name, const AnalyticsManager::Fields& fields);
};

}  // namespace zrq
