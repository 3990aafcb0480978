/*
 * Puts one front on the current language, the project's language lists and the saved choice.
 * Getting, setting and change events pass straight to LocalizationManager, while the lists come
 * from ZRQSettings. DetectLanguage draws the rest together: it tries the saved choice, the
 * device's language, a related one and the main one, in that order.
 */
#include "zrq/core/localization/languages.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/basement/utils.h"
#include "zrq/core/localization/localization_manager.h"
#include "zrq/core/settings.h"

namespace zrq {

using namespace engine;

Language Languages::GetLanguage() {
    return LocalizationManager::GetLanguage();
}

std::string Languages::GetLanguageName() {
    return EnumName(GetLanguage());
}

// Availability is not checked here; SetLanguageByName does that before it calls.
void Languages::SetLanguage(Language language) {
    if (Application::IsDebugBuild()) {
        Log::Info("Languages: SetLanguage to " + EnumName(language));
    }
    LocalizationManager::SetLanguage(language);
}

void Languages::SetLanguageByName(std::string_view name) {
    if (const auto language = ParseEnum<Language>(name); language && IsAvailable(*language)) {
        SetLanguage(*language);
    }
}

SafeEvent<Action<Language>>& Languages::OnLangChange() {
    return LocalizationManager::OnLanguageLoaded();
}

const std::vector<Language>& Languages::available_languages() {
    return ZRQSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language language) {
    return std::ranges::count(available_languages(), language) > 0;
}

Language Languages::GetNextLanguage() {
    const auto& available = available_languages();
    const auto current = std::ranges::find(available, GetLanguage());
    // A current language outside the list is returned as it is. This also covers an empty list, on
    // which front() below would be undefined.
    if (current == available.end()) {
        return GetLanguage();
    }
    // With English, French and German, German is followed by English.
    return current + 1 == available.end() ? available.front() : current[1];
}

Language Languages::GetMainLanguage() {
    // The empty test comes first so that front() is never reached without an element; English is
    // the answer then too.
    return available_languages().empty() || IsAvailable(Language::English) ? Language::English
                                                                           : available_languages().front();
}

int Languages::IndexOfLocalStorage(Language language) {
    const auto& local = ZRQSettings::settings().localized_local_storage;
    const auto found = std::ranges::find(local, language);
    // None gives -1 even if the settings list it.
    return language == Language::None || found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

// Only proposes a language; DetectLanguage checks whether the project has it.
Language Languages::GetOverrideLanguage(Language language) {
    switch (language) {
        case Language::Belarusian:
        case Language::Ukrainian:
            return Language::Russian;
        case Language::Catalan:
            return Language::Spanish;
        default:
            return language;
    }
}

std::string Languages::GetOSLanguage() {
    return Application::SystemLanguage();
}

Language Languages::GetSystemLanguage() {
    if (Application::IsDebugBuild()) {
        Log::Info("Device language is " + GetOSLanguage());
    }
    return Utils::ToEnum(GetOSLanguage(), Language::English);
}

Language Languages::DetectLanguage(bool checkAvailable) {
    // Zero, the number of None, counts as no choice. A saved choice is returned whatever
    // checkAvailable says.
    if (const int saved = Preferences::GetInt(settings_lang_pref)) {
        return static_cast<Language>(saved);
    }
    const Language device = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(device)) {
        return device;
    }
    // A Ukrainian device gets Russian if the project offers it. If not, or for a language that has
    // no substitute, the main language is used.
    const Language substitute = GetOverrideLanguage(device);
    return IsAvailable(substitute) ? substitute : GetMainLanguage();
}

void Languages::SaveSetting(Language language) {
    // Stored as the enum's number, which DetectLanguage casts back.
    Preferences::SetInt(settings_lang_pref, static_cast<int>(language));
    NextFrameCall::SavePrefs();
}

bool Languages::IsMuslim() {
    // Compares names and not Language values, because some of these, such as Kazakh, have no
    // enumerator. The match is exact, including case.
    constexpr std::string_view names[]{"Kazakh",  "Albanian",   "Kyrgyz", "Sinhala",
                                       "Turkish", "Indonesian", "Arabic", "Bengali"};
    return std::ranges::count(names, GetOSLanguage()) > 0;
}

}  // namespace zrq
