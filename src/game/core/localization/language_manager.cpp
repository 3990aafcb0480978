/*
 * Keeps one language's texts in a record that lasts for the run, and answers lookups from it.
 * `ChangeLanguage` replaces the whole table, and the getters give an empty string while none is
 * loaded.
 */
#include "game/core/localization/language_manager.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/system/run_state.h"

namespace game {
namespace {

struct Loaded {
    std::shared_ptr<LanguageTexts> Language;
};

// Only letters and hyphens pass: "zh-CN" is looked up, while "../de" gives null without a load.
std::shared_ptr<LanguageTexts> Find(const std::string& code) {
    // The code may come from the preferences, and must not act as a path.
    const bool isPlain = std::ranges::all_of(code, [](unsigned char c) { return std::isalpha(c) || c == '-'; });
    return isPlain ? Resources::Load<LanguageTexts>("Localization/" + code) : nullptr;
}

}  // namespace

std::string LanguageManager::CodeOf(zrq::Language language) {
    using enum zrq::Language;
    constexpr std::pair<zrq::Language, const char*> Codes[] = {
        {Chinese, "zh-CN"}, {French, "fr"},     {German, "de"},  {Indonesian, "id"}, {Italian, "it"}, {Japanese, "ja"},
        {Korean, "ko"},     {Portuguese, "pt"}, {Russian, "ru"}, {Spanish, "es"},    {Turkish, "tr"},
    };
    for (const auto& [known, code] : Codes) {
        if (known == language) {
            return code;
        }
    }
    // English is not in the table and comes out here too.
    return DefaultLanguage;
}

std::string LanguageManager::GetSupportedSystemLanguageCode() {
    return CodeOf(zrq::Languages::GetSystemLanguage());
}

bool LanguageManager::IsLanguageSupported(const std::string& code) {
    return Find(code) != nullptr;
}

void LanguageManager::ChangeLanguage(const std::string& code) {
    // A code without texts leaves no language loaded, so callers check `IsLanguageSupported`
    // first.
    RunState<Loaded>().Language = Find(code);
}

std::string LanguageManager::LoadedLanguage() {
    const auto& language = RunState<Loaded>().Language;
    // The asset's name serves as the language code, so the two must match for a caller to see that
    // a language is already loaded.
    return language ? language->GetName() : "";
}

std::string LanguageManager::GetTextValue(const std::string& key) {
    const auto& language = RunState<Loaded>().Language;
    return language && language->Texts.contains(key) ? language->Texts.at(key) : "";
}

}  // namespace game
