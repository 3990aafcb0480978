/*
 * Decodes UTF-8 and gives each character the style of the tags open around it. ParseMarkup takes
 * either a tag or a character from the front of the text until none is left. A character and its
 * style are added together, so the two lists keep the same length.
 */
#include "engine/ui/text/markup.h"

#include <bit>
#include <charconv>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t MaxTagLength = 24;
constexpr int MaxTagSize = 1000;

/// The tags that are open at a point of the text.
class OpenTags {
public:
    /// Removes a tag from the start of the text, if one is there.
    bool Take(std::string_view& text) {
        // The closing bracket must be among the first 24 bytes, so a stray opening one costs only
        // a short search.
        const std::size_t end = text.starts_with('<') ? text.substr(0, MaxTagLength).find('>') : text.npos;
        if (end == text.npos || !Follow(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    CharacterStyle Style(bool bold) const {
        // The innermost size and colour win.
        return {bold || m_Bolds > 0, m_Sizes.empty() ? 0 : m_Sizes.back(),
                m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back())};
    }

private:
    bool Follow(std::string_view tag) {
        // Without an equals sign, npos + 1 wraps to 0 and the value is the whole tag.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        int size = 0;
        // Leaves the size at 0 if there is no number. What follows the digits is ignored, so 40px
        // gives 40.
        std::from_chars(value.data(), value.data() + value.size(), size);

        if (tag == "b") {
            ++m_Bolds;
        } else if (tag == "/b" && m_Bolds > 0) {
            --m_Bolds;
        } else if (const auto color = Color::Parse(value); color && tag.starts_with("color=")) {
            m_Colors.push_back(*color);
        } else if (tag == "/color" && !m_Colors.empty()) {
            m_Colors.pop_back();
        } else if (tag.starts_with("size=") && size > 0 && size <= MaxTagSize) {
            m_Sizes.push_back(static_cast<float>(size));
        } else if (tag == "/size" && !m_Sizes.empty()) {
            m_Sizes.pop_back();
        } else {
            // A closing tag with nothing to close also ends here, and stays as text.
            return false;
        }
        return true;
    }

    // Each kind of tag is tracked by itself, so different kinds may overlap without being nested.
    int m_Bolds = 0;
    std::vector<Color> m_Colors;
    std::vector<float> m_Sizes;
};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xe3 is 11100011, so three bytes. None means ASCII,
    // and a single one marks a continuation byte, which can't come first.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return ReplacementCharacter;
    }
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            // The byte that doesn't fit is left in the text, to be read as the start of the next
            // character.
            return ReplacementCharacter;
        }
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // The least value that needs two, three or four bytes. A longer form than needed is refused:
    // 0xc0 0x80 decodes to 0, which is below 0x80.
    constexpr char32_t Least[] = {0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    return character < Least[length - 2] || character > 0x10ffff || isSurrogate ? ReplacementCharacter : character;
}

StyledText ParseMarkup(std::string_view text, bool readTags, bool bold) {
    StyledText styled;
    OpenTags tags;
    while (!text.empty()) {
        if (readTags && tags.Take(text)) {
            continue;
        }
        const char32_t character = TakeCharacter(text);
        if (character >= ' ' || character == '\n' || character == '\t') {
            styled.Characters.push_back(character == '\t' ? U' ' : character);
            styled.Styles.push_back(tags.Style(bold));
        }
    }
    return styled;
}

}  // namespace engine
