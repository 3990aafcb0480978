/*
 * Builds the action for a finished mechanic, checks names for reports, and takes the scene's
 * category from the navigation role whenever a scene has loaded.
 */
#include "game/core/analytics.h"

#include <fmt/core.h>

#include "engine/assets/enum_names.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "game/core/roles.h"
#include "game/core/scene_info.h"

namespace game {

void AnalyticsManager::MechanicsComplete(GameMechanics mechanics) {
    // Tested first, so that the consent scene never asks AnalyticsGameUtil for its instance.
    if (SceneManager::Active().Name != "Consent") {
        LogNewEvent(AnalyticsGameUtil::GetCurrentSceneCategory(), EnumName(mechanics) + "_mechanicCompleted", "");
    }
}

bool AnalyticsManager::CheckAnalyticLog(const std::string& category, const std::string& action,
                                        const std::string& label) {
    // The two messages are joined, so one log entry can show a fault in each name. The label is
    // printed but not checked.
    if (const std::string problems = GetError(category) + GetError(action); !problems.empty()) {
        Log::Info(fmt::format("{}CATEGORY - '{}', ACTION - '{}', label - '{}'.", problems, category, action, label));
    }
    return true;
}

std::string AnalyticsManager::GetError(const std::string& name) {
    const auto error = [&](const char* what) {
        return fmt::format("AnalyticManager: ERROR log {}: '{}'. \n", what, name);
    };
    // Has to come first, as front() is undefined for an empty string. Only the first fault found
    // is reported.
    if (name.empty()) {
        return error("is empty");
    }
    if (name.front() >= '0' && name.front() <= '9') {
        return error("first char is digit");
    }
    return name.find('-') != std::string::npos ? error("has '-' char in it") : "";
}

void AnalyticsGameUtil::Awake() {
    SceneSingleton::Awake();
    SceneManager::SceneLoaded() += {this, &AnalyticsGameUtil::OnSceneLoaded};
}

// The event holds a pointer to this object, so the subscription made in Awake must end before the
// object goes.
void AnalyticsGameUtil::OnDisable() {
    SceneManager::SceneLoaded() -= {this, &AnalyticsGameUtil::OnSceneLoaded};
}

void AnalyticsGameUtil::OnSceneLoaded(const Scene&, LoadMode) {
    const auto* navigation = FindRole<INavigation>();
    const auto info = navigation ? navigation->GetCurrentSceneInfo() : nullptr;
    // A scene without a place name leaves the earlier category standing.
    if (info && !info->AnalyticPlaceName.empty()) {
        _currentSceneCategory = info->AnalyticPlaceName;
    }
}

void ButtonAnalytic::Start() {
    Button = Button ? Button : GetComponent<engine::Button>();
    Button->OnClick += {this, &ButtonAnalytic::Analyze};
}

}  // namespace game
