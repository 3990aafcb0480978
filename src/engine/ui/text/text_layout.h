#pragma once

#include <boost/describe/enum.hpp>

#include "engine/ui/layout_alignment.h"
#include "engine/ui/text/shaping.h"

namespace engine {

using TextAnchor = LayoutAlignment;

/// How a text is set in its box.
struct TextFormat {
    Vec2 Box;
    float Size = 0;
    float MinSize = 0;  ///< If less than `Size`, the text shrinks as far as that to fit.
    float LineSpacing = 1;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    bool Truncate = false;  ///< Leaves out the lines that are too many for the box, though never the first.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    Face* Source;
    unsigned Index;
    Vec2 Pen;  ///< From the box's bottom left.
    float Size;
    bool IsBold;
    std::optional<Color> Tint;
};

struct TextLayout {
    PerCharacter<PlacedGlyph> Glyphs;  ///< Line by line, from left to right, without the spaces.
    Vec2 Extent;                       ///< Of all lines, those left out too.
    Vec2 End;                          ///< The right end of the last baseline shown.
    float Size = 0;                    ///< The size that was used.
    int LineCount = 0;
    bool Fits = true;  ///< It lies within the box, and no word had to be split.
};

/// A text that has been shaped once, and can then be measured and set in any box.
class ShapedText {
public:
    ShapedText(std::string_view text, const Font& font, bool readTags, bool bold);

    bool HasMissingGlyph() const;
    /// At the format's full size.
    Vec2 Measure(const TextFormat& format) const;
    TextLayout Arrange(const TextFormat& format) const;

private:
    PerLine<Paragraph> m_Paragraphs;
    const Face* m_MainFace;
};

}  // namespace engine
