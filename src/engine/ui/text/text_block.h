#pragma once

#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

class DrawList;

struct TextInk {
    Color Fill;  ///< Its alpha fades the tagged colours and the outline too.
    Color Outline = Color::Black();
    float OutlineWidth = 0;
};

/// A text on its way to the screen. It shapes, arranges and rasterises, each only when what that step needs changes.
class TextBlock {
public:
    /// Comes before anything else.
    void Set(std::string_view text, const std::shared_ptr<Font>& font, bool readTags, bool bold);
    const ShapedText& Shaped() const { return *m_Shaped; }
    const TextLayout& Layout(const TextFormat& format);
    /// Puts its glyphs into the atlas, as drawing it would. False if it has no size on the screen.
    bool Rasterize(const Affine& toScreen, const TextFormat& format, float outlineWidth);
    /// `toWorld` starts from the box's bottom left.
    void Draw(DrawList& list, const Affine& toWorld, const TextFormat& format, const TextInk& ink);

private:
    struct Quad {
        GlyphAtlas::Entry Glyph;  ///< With its bounds in the box.
        std::optional<Color> Tint;
        bool IsOutline;
    };

    /// What the quads were made for.
    struct Raster {
        float Scale = 0;
        float OutlineWidth = 0;
        int AtlasGeneration = 0;

        bool operator==(const Raster&) const = default;
    };

    float ChooseScale(float onScreen);
    void AddQuads(float outlineWidth);

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    bool m_ReadsTags = false;
    bool m_IsBold = false;
    std::optional<ShapedText> m_Shaped;

    std::optional<TextFormat> m_Format;
    TextLayout m_Layout;

    Raster m_Raster;
    bool m_HasQuads = false;
    std::vector<Quad> m_Quads;
    float m_LastScale = 0;
    int m_LastFrame = -2;
};

}  // namespace engine
