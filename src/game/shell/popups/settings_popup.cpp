/*
 * Runs the settings popup and the pause popup built on it: the switches for sound and music, the
 * choice of language, and the reports about them. Opening enters the popup's own analytics
 * category and remembers the previous one; closing puts that back. `PausePopup` reuses this flow
 * and replaces the two analytics hooks.
 */
#include "game/shell/popups/settings_popup.h"

#include <algorithm>

#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/localization/localization_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/shell/report.h"
#include "game/shell/switches.h"

namespace game {

using Words = AnalyticConstants;

void SettingsPopup::Close(Action<> after) {
    // A second close would otherwise report and restore the category again.
    if (!IsClosing()) {
        AnalyzeOnClose();
        PopupController::Close(std::move(after));
    }
}

void SettingsPopup::Start() {
    // Comes first, as it sets the prefix that the switches report with. In a `PausePopup` the call
    // reaches that class's override.
    AnalyzeOnOpen();
    SetCheck();
    SoundManager::PlaySound(SoundConstants::SettingsPopupOpenedConst);
    MusicButton->OnClick += {this, &SettingsPopup::SwitchMusic};
    SoundButton->OnClick += {this, &SettingsPopup::SwitchSound};
    // Just the off pictures are set here; with nothing muted the images stay as they are laid out.
    if (SoundManager::IsSoundMuted()) {
        ShowSwitchPicture(*SoundImage, SoundOff);
    }
    if (SoundManager::IsMusicMuted()) {
        ShowSwitchPicture(*MusicImage, MusicOff);
    }
    for (const LanguageCircle& language : Languages) {
        language.Button->OnClick += {this, [this, code = language.LanguageCode] { ChangeLanguage(code); }};
    }
}

void SettingsPopup::ChangeLanguage(const std::string& languageCode) {
    LocalizationController::ChangeLanguage(languageCode, true);
    // Keeps two characters at most, so "en-US" would be reported as "en".
    ReportAction(std::string(Words::SettingsPrefix) + Words::ChooseLanguage + languageCode.substr(0, 2));
    SetCheck();
}

void SettingsPopup::SwitchSound() {
    const bool mute = !SoundManager::IsSoundMuted();
    // The click comes before the muting, so that turning the sound off can still be heard.
    SoundManager::PlaySound(SoundConstants::ButtonClickConst);
    ReportAction(AnalyticsPrefix + (mute ? Words::SoundOff : Words::SoundOn));
    SoundManager::MuteSound(mute);
    ShowSwitchPicture(*SoundImage, mute ? SoundOff : SoundOn);
}

void SettingsPopup::SwitchMusic() {
    const bool mute = !SoundManager::IsMusicMuted();
    ReportAction(AnalyticsPrefix + (mute ? Words::MusicOff : Words::MusicOn));
    SoundManager::PlaySound(SoundConstants::ButtonClickConst);
    SoundManager::MuteMusic(mute);
    ShowSwitchPicture(*MusicImage, mute ? MusicOff : MusicOn);
}

void SettingsPopup::SetCheck() {
    const std::string code = LocalizationController::GetCurrentLanguageCode();
    const auto language = std::ranges::find(Languages, code, &LanguageCircle::LanguageCode);
    // An unknown code leaves the circle where it was.
    if (language != Languages.end()) {
        Circle->SetParent(language->CheckPlace, false);
    } else {
        Log::Error("Can't find language - " + code, this);
    }
}

void SettingsPopup::AnalyzeOnOpen() {
    EnterCategory(Words::SettingsCategory, Words::SettingsPrefix);
    AnalyticsManager::LogNewEvent(Words::MainMenuCategory, Words::SettingsOpen, "");
}

void SettingsPopup::AnalyzeOnClose() {
    // The report is built from the popup's own category, so it must come before the old one is
    // restored.
    ReportAction(AnalyticsGameUtil::GetCurrentSceneCategory() + Words::ClosePostix);
    AnalyticsGameUtil::SetCurrentCategory(CachedSceneState);
}

void SettingsPopup::EnterCategory(std::string category, std::string prefix) {
    AnalyticsPrefix = std::move(prefix);
    // Saved before it is replaced. A second call without a close in between would save the popup's
    // own category and lose the scene's.
    CachedSceneState = AnalyticsGameUtil::GetCurrentSceneCategory();
    AnalyticsGameUtil::SetCurrentCategory(std::move(category));
}

void PausePopup::Start() {
    SettingsPopup::Start();
    ContinueGameButton->OnClick += {this, &PausePopup::Continue};
    // This listener reports the press and does nothing else.
    HomeButton->OnClick += [] { ReportAction("pause_home"); };
}

void PausePopup::Continue() {
    ReportAction("pauseplay");
    // `Close` also runs `AnalyzeOnClose`, so continuing reports "pauseplay" and then
    // "pause_calcel".
    Close();
}

void PausePopup::AnalyzeOnOpen() {
    EnterCategory("pause", Words::PausePrefix);
    ReportAction(Words::PauseOpen);
}

void PausePopup::AnalyzeOnClose() {
    ReportAction("pause_calcel");
    AnalyticsGameUtil::SetCurrentCategory(CachedSceneState);
}

}  // namespace game
