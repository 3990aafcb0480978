/*
 * Finds a font file for a character, reads the file's metrics with HarfBuzz and renders its glyphs
 * with FreeType. The constructor sets up only the HarfBuzz side. FreeType opens the same file at
 * the first Rasterize, so a face that is only asked what it has or used for shaping never pays for
 * it.
 */
#include "engine/ui/text/face.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <map>

#include "engine/assets/asset_files.h"
#include "engine/system/log.h"
#include "engine/system/run_state.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// The largest comes last, so that only those who need it open it.
constexpr const char* Fallbacks[] = {"arabic.ttf", "devanagari.ttf", "cjk.ttc"};

// Some faces reserve room for stacks of marks that our texts never have.
constexpr float MaxAscent = 1;
constexpr float MaxDescent = 0.45f;

// FreeType measures outlines in 64ths of a pixel.
constexpr int Subpixels = 64;
// At 56 pixels to the em, the stroke gains 56 * 64 / 28 = 128 units, or 2 pixels.
constexpr int EmsPerBoldStroke = 28;

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(pixels * Subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Swaps the glyph for its outer border and frees the old one. Without a stroker the glyph
        // stays as it was.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{{source.width, source.rows}, {glyph.left, glyph.top}};
    for (int y = 0; y < bitmap.Size.y; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one
        // at a time.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), row, row + source.width);
    }
    return bitmap;
}

}  // namespace

Face& Face::Open(const std::string& file) {
    // A map's entries don't move when others are added, so the reference stays good. The face is
    // built only if the file is new.
    return RunState<std::map<std::string, Face>>().try_emplace(file, file).first->second;
}

Face& Face::For(char32_t character, const Font& font, bool bold) {
    Face& main = Open(bold ? font.Bold : font.Regular);
    if (character < ' ' || main.Has(character)) {
        return main;
    }
    for (const char* file : Fallbacks) {
        if (Face& fallback = Open(file); fallback.Has(character)) {
            return fallback;
        }
    }
    // A character that no face has gets here after opening all the fallbacks.
    return main;
}

Face::Face(const std::string& file) : m_Path(AssetFiles::Locate("fonts/" + file).value_or("")) {
    // On failure HarfBuzz gives an empty blob rather than null, so a missing file ends up as a
    // face with no glyphs.
    hb_blob_t* blob = hb_blob_create_from_file(m_Path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    if (hb_face_get_glyph_count(face) == 0) {
        Log::Error("The font file '" + file + "' is missing or damaged.");
    }
    m_Shaper = hb_font_create(face);
    m_Unit = 1.f / static_cast<float>(hb_face_get_upem(face));
    // The font holds its own reference to the face, and the face to the blob, so these two can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);

    hb_font_extents_t extents{};
    hb_font_get_h_extents(m_Shaper, &extents);
    m_Ascent = std::min(static_cast<float>(extents.ascender) * m_Unit, MaxAscent);
    // The descender is negative below the baseline: -250 at 1000 units to the em gives 0.25.
    m_Descent = std::min(static_cast<float>(-extents.descender) * m_Unit, MaxDescent);
}

Face::~Face() {
    hb_font_destroy(m_Shaper);
    // Also frees the face that was opened through the library.
    FT_Done_FreeType(m_Library);
}

bool Face::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Shaper, character, &glyph);
}

bool Face::OpenRasterizer() {
    // A file that FreeType can't open isn't tried again, because the library is set by then.
    if (!m_Library && FT_Init_FreeType(&m_Library) == 0) {
        FT_New_Face(m_Library, m_Path.c_str(), 0, &m_Rasterizer);
    }
    return m_Rasterizer != nullptr;
}

GlyphBitmap Face::Rasterize(unsigned glyph, int size, bool bold, float outline) {
    if (!OpenRasterizer() || FT_Set_Pixel_Sizes(m_Rasterizer, 0, static_cast<FT_UInt>(size)) != 0 ||
        FT_Load_Glyph(m_Rasterizer, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    if (bold && !(m_Rasterizer->style_flags & FT_STYLE_FLAG_BOLD)) {
        FT_Outline_Embolden(&m_Rasterizer->glyph->outline, size * Subpixels / EmsPerBoldStroke);
    }
    FT_Glyph shape = nullptr;
    // Takes a copy out of the slot, so that it can be stroked and converted.
    if (FT_Get_Glyph(m_Rasterizer->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        Grow(m_Library, shape, outline);
    }
    GlyphBitmap bitmap;
    // On success this replaces the outline and frees it; on failure the outline stays. Either way
    // one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace engine
