#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/geometry.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

class Font;

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    glm::ivec2 Size;
    glm::ivec2 TopLeft;  ///< From the pen, y up.
    std::vector<std::uint8_t> Coverage;
};

/// One font file, mapped into memory when first asked for and kept until the run ends.
class Face {
public:
    /// Of a file under "fonts/". One that is missing is logged, and has no glyphs.
    static Face& Open(const std::string& file);
    /// The first of the font's faces that has the character, or its main face if none does.
    static Face& For(char32_t character, const Font& font, bool bold);

    explicit Face(const std::string& file);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool Has(char32_t character) const;
    hb_font_t* Shaper() const { return m_Shaper; }
    /// In ems: one of the shaper's units, and the room that a line needs above and below its baseline.
    float Unit() const { return m_Unit; }
    float Ascent() const { return m_Ascent; }
    float Descent() const { return m_Descent; }

    /// The glyph at `size` pixels to the em, grown by `outline` pixels all round. `bold` thickens a regular face.
    GlyphBitmap Rasterize(unsigned glyph, int size, bool bold, float outline);

private:
    bool OpenRasterizer();

    std::filesystem::path m_Path;
    hb_font_t* m_Shaper;
    FT_LibraryRec_* m_Library = nullptr;
    FT_FaceRec_* m_Rasterizer = nullptr;
    float m_Unit;
    float m_Ascent;
    float m_Descent;
};

}  // namespace engine
