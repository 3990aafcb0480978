/*
 * Turns styled characters into glyphs, with their advances and the places where a line may break.
 * ShapeText cuts the text at newlines, Itemize gives each character a key of face, script, level
 * and style, and ShapeParagraph sends each stretch of equal keys to ShapeRun for HarfBuzz to
 * shape. Glyphs come out in the order of the text even where it runs right to left, and carry
 * their level with them.
 */
#include "engine/ui/text/shaping.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/ui/text/face.h"

namespace engine {
namespace {

constexpr std::u32string_view NeverFirst =
    U"、。，．！？：；）」』】〉》・ー々…”’ぁぃぅぇぉっゃゅょァィゥェォッャュョ.,!?:;)%";
constexpr std::u32string_view NeverLast = U"（「『【〈《“‘(";

bool IsSpace(char32_t c) {
    // Besides the plain space, these are the ideographic space and the zero-width space.
    return c == ' ' || c == 0x3000 || c == 0x200b;
}

/// Chinese and Japanese break between any two characters. Korean has spaces, and breaks there.
bool IsIdeographic(char32_t c) {
    // Hangul syllables, from 0xac00 to 0xd7a3, fall between the first two ranges.
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xff9f);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Tested first, so that a refusal beats the permissions below. No break comes before a space,
    // so spaces stay at the end of the line they follow.
    if (IsSpace(after) || NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) {
        return false;
    }
    return IsSpace(before) || before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

/// What all the characters of a run have in common.
struct RunKey {
    Face* Source;
    hb_script_t Script;
    int Level;
    CharacterStyle Style;

    bool operator==(const RunKey&) const = default;
};

PerCharacter<FriBidiLevel> EmbeddingLevels(std::span<const std::uint32_t> text) {
    constexpr std::uint32_t FirstRightToLeft = 0x590;
    PerCharacter<FriBidiLevel> levels(text.size());
    // Text with nothing from 0x590 up has no right-to-left letters, and its levels stay 0. The
    // text must not be empty here, as it would have no maximum; ShapeParagraph sees to that.
    if (std::ranges::max(text) < FirstRightToLeft) {
        return levels;
    }
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    // Takes the paragraph's direction from its first strongly directed character.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
        // If the levels can't be worked out, the paragraph is set left to right.
        std::ranges::fill(levels, 0);
    }
    return levels;
}

PerCharacter<RunKey> Itemize(std::span<const std::uint32_t> text, const CharacterStyle* styles, const Font& font) {
    const auto levels = EmbeddingLevels(text);
    PerCharacter<RunKey> keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text[i]);
        RunKey key{&Face::For(text[i], font, styles[i].IsBold), script, levels[i], styles[i]};
        // Marks and joiners must be shaped with the letter before them; punctuation may be.
        if (i > 0 && (script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_COMMON)) {
            // The previous key has already been resolved, so the script carries on through a row
            // of spaces and punctuation. A paragraph's first character has nothing before it and
            // keeps its own.
            key.Script = keys.back().Script;
            // A mark moves to the face of its letter only if that face has it. Otherwise it keeps
            // its own face, which starts a new run.
            if (script == HB_SCRIPT_INHERITED && keys.back().Source->Has(text[i])) {
                key.Source = keys.back().Source;
            }
        }
        keys.push_back(key);
    }
    return keys;
}

void ShapeRun(std::span<const std::uint32_t> text, std::size_t begin, std::size_t end, const RunKey& key,
              Paragraph& glyphs) {
    // Odd embedding levels run right to left.
    const bool isRightToLeft = key.Level % 2 != 0;
    thread_local const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(),
                                                                                   hb_buffer_destroy);
    // The buffer is reused by later runs on the same thread, so the last run's glyphs must go
    // first.
    hb_buffer_clear_contents(buffer.get());
    // Passes the whole paragraph and marks the run within it. HarfBuzz then sees the neighbouring
    // letters, which matter where letters join, and its cluster values are indices into the
    // paragraph, not the run.
    hb_buffer_add_utf32(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), key.Script);
    hb_shape(key.Source->Shaper(), buffer.get(), nullptr, 0);
    if (isRightToLeft) {
        // HarfBuzz gives right-to-left glyphs from left to right; this puts them back in the order
        // of the text.
        hb_buffer_reverse(buffer.get());
    }

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned at = infos[i].cluster;
        // One character can give several glyphs that share a cluster, and only the first of them
        // starts it.
        const bool startsCluster = i == 0 || infos[i - 1].cluster != at;
        // Advances and offsets are stored in ems, so 500 units of 1000 become 0.5 whatever the
        // text size. The break test looks at the paragraph, so a word that is split into two runs
        // by a colour gains no break there.
        glyphs.push_back({.Source = key.Source,
                          .Index = infos[i].codepoint,
                          .Advance = static_cast<float>(positions[i].x_advance) * key.Source->Unit(),
                          .Offset = Vec2(positions[i].x_offset, positions[i].y_offset) * key.Source->Unit(),
                          .Style = key.Style,
                          .Level = key.Level,
                          .IsSpace = IsSpace(text[at]),
                          .StartsCluster = startsCluster,
                          .StartsWord = startsCluster && at > 0 && MayBreakBetween(text[at - 1], text[at])});
    }
}

Paragraph ShapeParagraph(std::u32string_view characters, const CharacterStyle* styles, const Font& font) {
    if (characters.empty()) {
        return {};
    }
    const PerCharacter<std::uint32_t> codes(characters.begin(), characters.end());
    const std::span text(codes.data(), codes.size());
    const auto keys = Itemize(text, styles, font);
    Paragraph glyphs;
    for (std::size_t begin = 0, end = 1; end <= text.size(); ++end) {
        // The end is tested first, which closes the last run without reading a key past it.
        if (end == text.size() || keys[end] != keys[begin]) {
            ShapeRun(text, begin, end, keys[begin], glyphs);
            begin = end;
        }
    }
    return glyphs;
}

}  // namespace

PerLine<Paragraph> ShapeText(const StyledText& text, const Font& font) {
    const std::u32string_view all(text.Characters.data(), text.Characters.size());
    PerLine<Paragraph> paragraphs;
    // The end itself counts as a start, so an empty text gives one empty paragraph, and a text of
    // one letter and a newline gives two.
    for (std::size_t begin = 0; begin <= all.size();) {
        const std::size_t end = std::min(all.find('\n', begin), all.size());
        paragraphs.push_back(ShapeParagraph(all.substr(begin, end - begin), text.Styles.data() + begin, font));
        begin = end + 1;
    }
    return paragraphs;
}

}  // namespace engine
