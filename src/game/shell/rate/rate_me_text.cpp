/*
 * Splits the rate dialogue's texts and clip names at their separators and matches the language
 * part against the enum's names.
 */
#include "game/shell/rate/rate_me_text.h"

#include "engine/assets/enum_names.h"
#include "game/shell/rate/rate_me_module.h"

namespace game {
namespace {

/// Removes and gives what comes before the first of the separators, which goes too.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view part = text.substr(0, text.find_first_of(separators));
    // Without a separator the part is the whole text, and min keeps the removal within its length.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

}  // namespace

std::map<zrq::Language, std::string> ParseRateMeText(std::string_view text) {
    std::map<zrq::Language, std::string> texts;
    while (!text.empty()) {
        std::string_view line = TakeUntil(text, "\r\n");
        // Also drops the empty line between "\r" and "\n".
        if (line.find(':') == std::string_view::npos) {
            continue;
        }
        if (const auto language = ParseEnum<zrq::Language>(TakeUntil(line, ":"))) {
            // Only the first colon splits, so "English:Rate: yes?" keeps "Rate: yes?". A repeated
            // language takes the later line.
            texts[*language] = line;
        }
    }
    return texts;
}

std::optional<zrq::Language> ParseRateMeClipName(std::string_view name) {
    if (TakeUntil(name, "_") != RateMeModule::clip_prefix) {
        return std::nullopt;
    }
    return ParseEnum<zrq::Language>(TakeUntil(name, "_"));
}

}  // namespace game
