#pragma once

#include <boost/container/small_vector.hpp>
#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

/// An entry for each character or glyph. A text as short as a clock's fits inside, and so changes without the heap.
template <class T>
using PerCharacter = boost::container::small_vector<T, 8>;
/// The same for lines.
template <class T>
using PerLine = boost::container::small_vector<T, 1>;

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
    PerCharacter<char32_t> Characters;
    PerCharacter<CharacterStyle> Styles;
};

/// Decodes UTF-8. With `readTags` it follows <b>, <color=red> and <size=40>; any other tag stays as text.
StyledText ParseMarkup(std::string_view text, bool readTags, bool bold);

}  // namespace engine
