#pragma once

#include "engine/math/geometry.h"
#include "engine/ui/text/markup.h"

namespace engine {

class Face;
class Font;

/// A glyph with its measures in ems, so that one shaping serves every size.
struct ShapedGlyph {
    Face* Source = nullptr;
    unsigned Index = 0;  ///< In its face; zero where no face has the character.
    float Advance = 0;
    Vec2 Offset;
    CharacterStyle Style;
    int Level = 0;  ///< Of embedding: odd levels run from right to left.
    bool IsSpace = false;
    bool StartsCluster = false;  ///< A line can be forced to break before it.
    bool StartsWord = false;     ///< A line may break before it.
};

/// The glyphs between two line feeds, in reading order.
using Paragraph = PerCharacter<ShapedGlyph>;

/// Gives at least one paragraph.
PerLine<Paragraph> ShapeText(const StyledText& text, const Font& font);

}  // namespace engine
