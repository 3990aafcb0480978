/*
 * Lets the player pick a quality level with two buttons. They move `targetLevel` and the display,
 * while the engine keeps its level until `OnDisable`.
 */
#include "zrq/core/widgets/quality_settings_menu.h"

#include <algorithm>

#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "engine/ui/text.h"

namespace zrq {

using namespace engine;

namespace {

/// The highest level.
constexpr int levelCount = QualitySettings::Names.size() - 1;

}  // namespace

void QualitySettingsMenu::Awake() {
    // Restores the saved level, or keeps the engine's own if none was saved. `OnEnable` then
    // starts from it.
    QualitySettings::SetLevel(Preferences::GetInt(settingLevelPref, QualitySettings::Level()));
    increaseLevel->OnClick({this, [this](const PointerEvent&) { ShowLevel(targetLevel + 1); }});
    decreaseLevel->OnClick({this, [this](const PointerEvent&) { ShowLevel(targetLevel - 1); }});
}

void QualitySettingsMenu::OnEnable() {
    ShowLevel(QualitySettings::Level());
}

void QualitySettingsMenu::OnDisable() {
    QualitySettings::SetLevel(targetLevel);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    return std::string(QualitySettings::Names.at(level));
}

void QualitySettingsMenu::ShowLevel(int level) {
    // The clamp makes a click at either end harmless and keeps the index valid for `GetLevelName`.
    // With a highest level of 5, level 2 fills 0.4 of the bar.
    targetLevel = std::clamp(level, 0, levelCount);
    fillProgress->SetAnchors(fillProgress->AnchorMin(), {static_cast<float>(targetLevel) / levelCount, 1});
    levelName->SetText(GetLevelName(targetLevel));
    Preferences::SetInt(settingLevelPref, targetLevel);
}

}  // namespace zrq
