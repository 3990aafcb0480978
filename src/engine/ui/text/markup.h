#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Removes the first character from a text that isn't empty. A byte that is no UTF-8 gives the replacement character.
char32_t TakeCharacter(std::string_view& text);

/// What the tags around a character say of it.
struct CharacterStyle {
    bool IsBold = false;
    float Size = 0;  ///< Zero for the text's own.
    std::optional<Color> Tint;

    bool operator==(const CharacterStyle&) const = default;
};

struct StyledText {
    std::u32string Characters;
    std::vector<CharacterStyle> Styles;  ///< One for each character.
};

/// Decodes UTF-8. With `readTags` it follows <b>, <color=red> and <size=40>; any other tag stays as text.
StyledText ParseMarkup(std::string_view text, bool readTags, bool bold);

}  // namespace engine
