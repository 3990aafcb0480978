#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "zrq/core/language.h"

namespace game {

/// Reads lines such as "English:Do you like it?". Those that don't begin with a language are skipped.
std::map<zrq::Language, std::string> ParseRateMeText(std::string_view text);

/// The language of a clip named like "rateme_English" or "rateme_English_2".
std::optional<zrq::Language> ParseRateMeClipName(std::string_view name);

}  // namespace game
