/*
 * Gives the platform's analytics service, or else a do-nothing one that lasts for the run.
 */
#include "engine/system/engine_analytics.h"

#include "engine/engine.h"
#include "engine/system/run_state.h"

namespace engine {

EngineAnalytics& EngineAnalytics::Service() {
    const auto& service = Engine::Settings().Platform.Analytics;
    return service ? *service : RunState<EngineAnalytics>();
}

}  // namespace engine
