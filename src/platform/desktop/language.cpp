/*
 * Finds the English name of the user's preferred language, by looking up the code that SDL reports
 * in a fixed table.
 */
#include "platform/desktop/language.h"

#include <SDL.h>

#include <memory>

namespace platform {
namespace {

// Codes are compared exactly, in lower case and without a region, so "en-US" would not be found.
// Three codes share the name Norwegian.
constexpr std::pair<std::string_view, const char*> Names[]{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},   {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"}, {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

std::string LanguageName(std::string_view code) {
    for (const auto& [known, name] : Names) {
        if (known == code) {
            return name;
        }
    }
    return "Unknown";
}

std::string DesktopLanguage() {
    // SDL returns one block, with the most preferred locale first, and null if it can't tell. Only
    // the first entry is read, and SDL_free releases the whole block.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string_view code = locales && locales->language ? locales->language : "C";
    // "C" and "POSIX" are locales that name no language. `code` points into SDL's block, so the
    // name is made before that is released at the end of the function.
    return LanguageName(code == "C" || code == "POSIX" ? "en" : code);
}

}  // namespace platform
