#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/geometry.h"

namespace engine {

class Face;
class Texture;

/// The glyphs that have been drawn lately, on a few textures. When those are full it starts afresh.
class GlyphAtlas {
public:
    static constexpr int PageSide = 512;
    /// Exceeded only within a frame that fills them all by itself.
    static constexpr std::size_t MaxPages = 16;
    /// Pixels to the em; larger text is magnified.
    static constexpr int MaxGlyphSize = 320;

    struct Key {
        Face* Source;
        unsigned Index;
        int Size;
        bool IsBold;
        int OutlineQuarters;  ///< In quarters of a pixel.

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        const Texture* Page = nullptr;  ///< Null for a glyph that shows nothing.
        Rect Uv;
        Rect Bounds;  ///< In pixels from the pen.
    };

    Entry Find(const Key& key);
    /// Grows when the atlas starts afresh. Earlier entries can still be drawn in that frame, but no later.
    int Generation() const { return m_Generation; }
    std::size_t PageCount() const { return m_Pages.size(); }

private:
    /// Gives the top left of a free block on the last page.
    glm::ivec2 Reserve(glm::ivec2 size);
    void TurnPage();

    std::map<Key, Entry> m_Entries;
    std::vector<std::shared_ptr<Texture>> m_Pages;
    std::vector<std::shared_ptr<Texture>> m_Retired;  ///< The draw list of their last frame still points to them.
    int m_RetiredInFrame = -1;
    int m_Generation = 0;
    glm::ivec2 m_Cursor;
    int m_RowHeight = 0;
};

}  // namespace engine
