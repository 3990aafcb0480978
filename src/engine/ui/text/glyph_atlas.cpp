/*
 * Rasterizes glyphs on demand, packs them in rows on square pages and remembers where they lie.
 * Find asks Reserve for room, which starts a new row or has TurnPage add a page. Once the pages
 * are full, the entries are forgotten and the generation grows, so whoever keeps entries must
 * compare it.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/graphics/texture.h"
#include "engine/timing/time.h"
#include "engine/ui/text/face.h"

namespace engine {

GlyphAtlas::Entry GlyphAtlas::Find(const Key& key) {
    if (m_RetiredInFrame != Time::Frame()) {
        m_Retired.clear();
    }
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) {
        return found->second;
    }
    const GlyphBitmap glyph =
        key.Source->Rasterize(key.Index, key.Size, key.IsBold, static_cast<float>(key.OutlineQuarters) / 4);
    // A clear pixel all round lets the edges fade out when they are filtered.
    const glm::ivec2 size = glyph.Size + 2;
    Entry entry;
    if (!glyph.Coverage.empty() && size.x <= PageSide && size.y <= PageSide) {
        const glm::ivec2 corner = Reserve(size);
        Texture& page = *m_Pages.back();
        page.Write(corner + 1, Bitmap::FromCoverage(glyph.Size, glyph.Coverage));
        // A glyph of 10 by 12 whose top is at 9 is padded to 12 by 14, so its bottom is 9 + 1 - 14
        // = -4.
        const Vec2 bottomLeft(glyph.TopLeft.x - 1, glyph.TopLeft.y + 1 - size.y);
        entry = {&page, page.UvOf(corner, size), {bottomLeft, bottomLeft + Vec2(size)}};
    }
    // Blank and oversized glyphs are stored as well, with no page, and so aren't rasterized at
    // each request.
    return m_Entries[key] = entry;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (m_Cursor.x + size.x > PageSide) {
        m_Cursor = {0, m_Cursor.y + std::exchange(m_RowHeight, 0)};
    }
    if (m_Pages.empty() || m_Cursor.y + size.y > PageSide) {
        TurnPage();
    }
    m_RowHeight = std::max(m_RowHeight, size.y);
    return std::exchange(m_Cursor, m_Cursor + glm::ivec2(size.x, 0));
}

void GlyphAtlas::TurnPage() {
    // Retiring twice in a frame would free pages that its draw list still uses, so the limit gives
    // way instead.
    if (m_Pages.size() >= MaxPages && m_RetiredInFrame != Time::Frame()) {
        m_Retired = std::exchange(m_Pages, {});
        m_RetiredInFrame = Time::Frame();
        m_Entries.clear();
        ++m_Generation;
    }
    m_Pages.push_back(std::make_shared<Texture>(glm::ivec2(PageSide)));
    m_Cursor = {};
    m_RowHeight = 0;
}

}  // namespace engine
