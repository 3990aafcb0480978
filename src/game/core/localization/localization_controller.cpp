/*
 * Chooses the language, announces each change and refills the labels. At the start the saved code,
 * or else the system's, goes through `ChangeLanguage`, which loads the texts, saves the code if
 * asked and then raises the event. Each enabled `LocalText` listens to that event and looks its
 * key up again at the end of the frame.
 */
#include "game/core/localization/localization_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/system/run_state.h"
#include "engine/ui/text.h"
#include "game/core/localization/language_manager.h"
#include "zrq/core/localization/localization_manager.h"

namespace game {
namespace {

struct LanguageEvents {
    Event<> Changed;
};

}  // namespace

Event<>& LocalizationController::OnLanguageChanged() {
    return RunState<LanguageEvents>().Changed;
}

// False does not mean that nothing changed. With "fr" loaded, an unsupported code switches to
// "en", raises the event and still returns false; with "en" loaded, the same code does nothing.
bool LocalizationController::ChangeLanguage(const std::string& languageCode, bool saveIfSuccess) {
    const bool isSupported = LanguageManager::IsLanguageSupported(languageCode);
    const std::string code = isSupported ? languageCode : LanguageManager::DefaultLanguage;
    if (code == LanguageManager::LoadedLanguage()) {
        return false;
    }
    LanguageManager::ChangeLanguage(code);
    if (saveIfSuccess) {
        Preferences::SetString(LanguageKey, code);
    }
    // Raised last, since listeners read the new texts and may ask for the saved code.
    OnLanguageChanged()();
    return isSupported;
}

bool LocalizationController::ChangeNext(bool saveIfSuccess) {
    // Each language's texts name the code of the one after it, so the order of languages lies in
    // the texts themselves.
    return ChangeLanguage(LanguageManager::GetTextValue("NEXT_LANGUAGE"), saveIfSuccess);
}

std::string LocalizationController::GetCurrentLanguageCode() {
    const std::string saved = Preferences::GetString(LanguageKey);
    return saved.empty() ? LanguageManager::CodeOf(zrq::LocalizationManager::GetLanguage()) : saved;
}

std::string LocalizationController::GetText(const std::string& value, const std::string& defaultValue) {
    const std::string text = LanguageManager::GetTextValue(value);
    // A text that is present but empty counts as missing.
    return text.empty() ? defaultValue : text;
}

std::string LocalizationController::GetLanguageName() {
    return LanguageManager::GetTextValue("LANGUAGE_NAME");
}

std::string LocalizationController::GetNextLanguageName() {
    return LanguageManager::GetTextValue("NEXT_LANGUAGE_NAME");
}

void LocalizationController::Awake() {
    // The node survives scene loads, so the language is not chosen anew in each scene.
    KeepAcrossLoads(GetNode());
}

void LocalizationController::Start() {
    ChangeLanguage(GetCurrentLanguageCode(), true);
}

void LocalText::SetText() {
    StartRoutine(Refill());
}

void LocalText::OnEnable() {
    LocalizationController::OnLanguageChanged() += {this, &LocalText::SetText};
}

void LocalText::OnDisable() {
    LocalizationController::OnLanguageChanged() -= {this, &LocalText::SetText};
}

Routine LocalText::Refill() {
    co_await EndOfFrame();
    const auto label = GetComponent<Text>();
    // Without a text the label keeps what it shows, and the key is logged.
    if (const std::string text = LocalizationController::GetText(Key, ""); !text.empty()) {
        label->SetText(text);
    } else {
        Log::Info(fmt::format("Can't find localization value key -{}, language - {}, text - '{}'.", Key,
                              LocalizationController::GetCurrentLanguageCode(), label->GetText()));
    }
}

LocalizationInfo::IconInfo LocalizationInfo::Current() const {
    const auto entry =
        std::ranges::find(IcosInfos, LocalizationController::GetCurrentLanguageCode(), &IconInfo::LanguageCode);
    // A language without an entry gives a default `IconInfo`, so callers must be ready for empty
    // fields.
    return entry == IcosInfos.end() ? IconInfo{} : *entry;
}

}  // namespace game
