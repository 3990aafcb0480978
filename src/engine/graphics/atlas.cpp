#include "engine/graphics/atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// A larger picture is a page by itself, which wastes no room and goes as soon as the picture is out of sight.
constexpr int MaxSharedArea = Atlas::PageSide * Atlas::PageSide / 4;

/// Hands out the room of one page.
class Packer {
public:
    Packer() { stbrp_init_target(&m_Context, Atlas::PageSide, Atlas::PageSide, m_Nodes, Atlas::PageSide); }
    Packer(const Packer&) = delete;

    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        stbrp_rect slot{.w = size.x, .h = size.y};
        return stbrp_pack_rects(&m_Context, &slot, 1) ? std::optional(glm::ivec2(slot.x, slot.y)) : std::nullopt;
    }

private:
    stbrp_context m_Context;
    stbrp_node m_Nodes[Atlas::PageSide];
};

/// With its outermost pixels doubled, so that filtering at the edge doesn't reach a neighbour.
Bitmap WithRim(const Bitmap& picture) {
    Bitmap rimmed(picture.Size + 2);
    for (int y = 0; y < rimmed.Size.y; ++y) {
        const Pixel* row = &picture.At(0, std::clamp(y - 1, 0, picture.Size.y - 1));
        rimmed.At(0, y) = row[0];
        std::copy_n(row, picture.Size.x, &rimmed.At(1, y));
        rimmed.At(picture.Size.x + 1, y) = row[picture.Size.x - 1];
    }
    return rimmed;
}

}  // namespace

struct Atlas::Page {
    Texture Pixels;
    std::unique_ptr<Packer> Room;  ///< Null on a page of one picture.
    int LastFrame = 0;
};

Atlas::Place Atlas::Find(const Picture& picture) {
    if (picture.m_Page.expired()) {
        Add(picture);
    }
    const auto page = picture.m_Page.lock();
    page->LastFrame = m_Frame;
    return {&page->Pixels, picture.m_Uv};
}

void Atlas::BeginFrame(int frame) {
    m_Frame = frame;
    std::erase_if(m_Pages, [&](const auto& page) { return frame - page->LastFrame > IdleFrames; });
}

void Atlas::Add(const Picture& picture) {
    const glm::ivec2 size = picture.Size() + 2;
    if (size.x * size.y > MaxSharedArea || std::max(size.x, size.y) > PageSide) {
        picture.m_Page = m_Pages.emplace_back(new Page{Texture(picture.Size(), picture.GetSource())});
        picture.m_Uv = {{0, 0}, {1, 1}};
        return;
    }
    const auto takes = [&](const std::shared_ptr<Page>& page) {
        const auto corner = page->Room ? page->Room->Reserve(size) : std::nullopt;
        if (corner) {
            page->Pixels.Write(*corner, size, [source = picture.GetSource()] { return WithRim(source()); });
            picture.m_Page = page;
            picture.m_Uv = page->Pixels.UvOf(*corner + 1, picture.Size());
        }
        return corner.has_value();
    };
    if (std::ranges::none_of(std::views::reverse(m_Pages), takes)) {
        takes(m_Pages.emplace_back(new Page{Texture(glm::ivec2(PageSide)), std::make_unique<Packer>()}));
    }
}

}  // namespace engine
