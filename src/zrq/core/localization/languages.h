#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zrq/basement/safe_event.h"
#include "zrq/core/language.h"

namespace zrq {

/// The framework's current language, and those that the project offers.
class Languages {
public:
    using Language = zrq::Language;

    static constexpr std::string_view settings_lang_pref = "CurrentLanguage";

    static Language GetLanguage();
    static std::string GetLanguageName();
    static void SetLanguage(Language language);
    /// Does nothing unless an available language has exactly that name.
    static void SetLanguageByName(std::string_view name);
    static SafeEvent<Action<Language>>& OnLangChange();

    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language language);
    /// The available language after the current one, round and round.
    static Language GetNextLanguage();
    /// English if it is available, else the first that is.
    static Language GetMainLanguage();
    /// Its place among the languages that ship with the application, or -1.
    static int IndexOfLocalStorage(Language language);
    static bool IsLocalStorage(Language language) { return IndexOfLocalStorage(language) >= 0; }
    /// The language that its speakers are offered when theirs is missing.
    static Language GetOverrideLanguage(Language language);

    static std::string GetOSLanguage();
    /// The device's language; English if the framework doesn't know it.
    static Language GetSystemLanguage();
    /// The saved choice, else the device's language.
    static Language DetectLanguage(bool checkAvailable);
    static void SaveSetting(Language language);
    /// Judged by the device's language alone.
    static bool IsMuslim();
};

}  // namespace zrq
