/*
 * Takes a text through cached stages: shaped glyphs, their layout in the box, and textured quads
 * from the glyph atlas. Set clears the remembered format and Layout marks the quads as stale, so a
 * change at one stage reaches the later ones when they are next asked for. Draw goes through
 * Rasterize and then only emits the quads. Colours are mixed at that point, so new ink rebuilds
 * nothing unless the outline's width changes.
 */
#include "engine/ui/text/text_block.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/system/run_state.h"
#include "engine/timing/time.h"

namespace engine {
namespace {

/// How far a text that is changing its scale may be magnified before it gets finer glyphs.
constexpr float MaxMagnification = 1.3f;
/// Changes of scale below this share are only rounding, as in a text that turns.
constexpr float ScaleTolerance = 0.001f;

}  // namespace

void TextBlock::Set(std::string_view text, const std::shared_ptr<Font>& font, bool readTags, bool bold) {
    if (m_Shaped && m_Text == text && m_Font == font && m_ReadsTags == readTags && m_IsBold == bold) {
        return;
    }
    m_Text = text;
    m_Font = font;
    m_ReadsTags = readTags;
    m_IsBold = bold;
    m_Shaped.emplace(text, font ? *font : *Font::BuiltIn(), readTags, bold);
    m_Format.reset();
}

const TextLayout& TextBlock::Layout(const TextFormat& format) {
    if (m_Format != format) {
        m_Format = format;
        m_Layout = m_Shaped->Arrange(format);
        m_HasQuads = false;
    }
    return m_Layout;
}

bool TextBlock::Rasterize(const Affine& toScreen, const TextFormat& format, float outlineWidth) {
    if (!toScreen.IsInvertible()) {
        return false;
    }
    Layout(format);
    // The longer axis decides, so an unevenly stretched text is shrunk along the other one. The
    // generation is read before any glyph is looked up: should it move on during AddQuads, the
    // next call builds the quads again.
    const Raster raster{ChooseScale(std::max(glm::length(toScreen.X), glm::length(toScreen.Y))), outlineWidth,
                        RunState<GlyphAtlas>().Generation()};
    if (!m_HasQuads || raster != m_Raster) {
        m_Raster = raster;
        m_HasQuads = true;
        m_Quads.clear();
        // Outlines go into the list first, so every fill is emitted after them.
        if (outlineWidth > 0) {
            AddQuads(outlineWidth);
        }
        AddQuads(0);
    }
    return true;
}

void TextBlock::Draw(DrawList& list, const Affine& toWorld, const TextFormat& format, const TextInk& ink) {
    if (!Rasterize(list.View() * toWorld, format, ink.OutlineWidth)) {
        return;
    }
    for (const Quad& quad : m_Quads) {
        // The fill is made opaque here because its alpha is multiplied in below; otherwise 0.5
        // would count twice and give 0.25.
        const Color color = quad.IsOutline ? ink.Outline : quad.Tint.value_or(ink.Fill.WithAlpha(1));
        list.Quad(toWorld, quad.Glyph.Bounds, quad.Glyph.Uv, color.WithAlpha(color.A * ink.Fill.A), {quad.Glyph.Page});
    }
}

/// At rest a text has glyphs of just its size on the screen. While it swells or shrinks it makes do with those it has.
float TextBlock::ChooseScale(float onScreen) {
    const auto differs = [onScreen](float scale) { return std::abs(scale - onScreen) > onScreen * ScaleTolerance; };
    const bool isChanging = Time::Frame() == m_LastFrame + 1 && onScreen != m_LastScale;
    m_LastFrame = Time::Frame();
    m_LastScale = onScreen;
    if (isChanging) {
        // With glyphs made for scale 1, growth to 1.25 keeps them. At 1.4 they are made for 1.82,
        // which then lasts until about 2.37.
        return onScreen > m_Raster.Scale * MaxMagnification ? onScreen * MaxMagnification : m_Raster.Scale;
    }
    return differs(m_Raster.Scale) ? onScreen : m_Raster.Scale;
}

void TextBlock::AddQuads(float outlineWidth) {
    for (const PlacedGlyph& glyph : m_Layout.Glyphs) {
        // At least one pixel, since the next line divides by it.
        const float pixels = std::clamp<float>(std::round(glyph.Size * m_Raster.Scale), 1, GlyphAtlas::MaxGlyphSize);
        const float unitsPerPixel = glyph.Size / pixels;
        const float outline = std::min(outlineWidth / unitsPerPixel, pixels / 2);
        // The outline is keyed in quarter pixels, rounded up: 1.1 pixels become 5.
        GlyphAtlas::Entry entry = RunState<GlyphAtlas>().Find({glyph.Source, glyph.Index, static_cast<int>(pixels),
                                                               glyph.IsBold, static_cast<int>(std::ceil(outline * 4))});
        if (entry.Page) {
            entry.Bounds = {glyph.Pen + entry.Bounds.Min * unitsPerPixel, glyph.Pen + entry.Bounds.Max * unitsPerPixel};
            m_Quads.push_back({entry, glyph.Tint, outlineWidth > 0});
        }
    }
}

}  // namespace engine
