#pragma once

#include <map>

#include "game/core/prelude.h"
#include "zrq/core/localization/languages.h"

namespace game {

/// The game's texts in one language: the resource "Localization/<code>".
class LanguageTexts : public Asset {
public:
    std::map<std::string, std::string> Texts;

    BOOST_DESCRIBE_CLASS(LanguageTexts, (Asset), (Texts), (), ())
};

/// Holds the texts of the loaded language for the whole run. The game goes through `LocalizationController`.
class LanguageManager {
public:
    static constexpr const char* DefaultLanguage = "en";

    /// The default for a language that the game doesn't speak.
    static std::string CodeOf(zrq::Language language);
    static std::string GetSupportedSystemLanguageCode();
    static bool IsLanguageSupported(const std::string& code);
    static void ChangeLanguage(const std::string& code);
    /// Empty until a language has been loaded.
    static std::string LoadedLanguage();
    /// Empty if the language has no such text.
    static std::string GetTextValue(const std::string& key);
};

}  // namespace game
