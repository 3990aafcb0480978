#pragma once

#include "game/core/analytics.h"

namespace game {

/// Reports an action under the scene's present category.
inline void ReportAction(const std::string& action) {
    AnalyticsManager::LogNewEvent(AnalyticsGameUtil::GetCurrentSceneCategory(), action, "");
}

/// The same, with the scene's prefix before the action.
inline void ReportPrefixedAction(const std::string& action) {
    ReportAction(AnalyticsGameUtil::GetCurrentScenePrefix() + action);
}

}  // namespace game
