#include "engine/graphics/atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <glm/common.hpp>
#include <ranges>

namespace engine {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};
/// Repeated edge pixels around a picture on a shared page, so that filtering doesn't reach a neighbour.
constexpr int Rim = 1;
/// Pixels kept around the seen part of a backdrop, for filtering and for a small sway.
constexpr int Margin = 8;
/// A larger picture is a page by itself, which wastes no room and goes as soon as the picture is out of sight.
constexpr int MaxSharedArea = 512 * 512;

/// Hands out the room of one page.
class Packer {
public:
    Packer() { stbrp_init_target(&m_Context, Atlas::PageSize.x, Atlas::PageSize.y, m_Nodes, Atlas::PageSize.x); }
    Packer(const Packer&) = delete;

    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        stbrp_rect slot{.w = size.x, .h = size.y};
        return stbrp_pack_rects(&m_Context, &slot, 1) ? std::optional(glm::ivec2(slot.x, slot.y)) : std::nullopt;
    }

private:
    stbrp_context m_Context;
    stbrp_node m_Nodes[Atlas::PageSize.x];
};

/// A block of a picture. Where it reaches beyond the picture, the outermost pixels are repeated.
Texture::Source Block(const Picture::Decoder& decode, glm::ivec2 whole, glm::ivec2 topLeft, glm::ivec2 size) {
    return [=] {
        const auto pixels = decode();
        const int left = std::max(topLeft.x, 0);
        const int right = std::min(topLeft.x + size.x, whole.x);
        Bitmap block;
        block.Size = size;
        block.Pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
        for (int y = topLeft.y; y < topLeft.y + size.y; ++y) {
            const Pixel* row = pixels.get() + static_cast<std::ptrdiff_t>(std::clamp(y, 0, whole.y - 1)) * whole.x;
            block.Pixels.insert(block.Pixels.end(), left - topLeft.x, row[left]);
            block.Pixels.insert(block.Pixels.end(), row + left, row + right);
            block.Pixels.insert(block.Pixels.end(), topLeft.x + size.x - right, row[right - 1]);
        }
        return block;
    };
}

}  // namespace

struct Atlas::Page {
    Texture Pixels;
    std::unique_ptr<Packer> Room;  ///< Null on a page of one picture.
    int LastFrame = 0;
};

Picture::Picture(glm::ivec2 size, Decoder decoder)
    : Texture(size, Block(decoder, size, {0, 0}, size)), m_Decoder(std::move(decoder)) {}

Atlas::Place Atlas::Find(const Picture& picture, const Rect& seen) {
    if (picture.m_Page.expired()) {
        const glm::ivec2 size = picture.Size() + 2 * Rim;
        const bool shares = size.x * size.y <= MaxSharedArea && size.x <= PageSize.x && size.y <= PageSize.y;
        shares ? AddShared(picture) : AddAlone(picture, picture.IsBackdrop() ? seen : Whole);
    } else if (picture.IsBackdrop() && picture.m_Held.Intersection(seen) != seen) {
        AddAlone(picture, Whole);  // It moves, and would otherwise be read again and again.
    }
    const auto page = picture.m_Page.lock();
    page->LastFrame = m_Frame;
    return {&page->Pixels, picture.m_Uv};
}

void Atlas::BeginFrame(int frame) {
    m_Frame = frame;
    std::erase_if(m_Pages, [&](const auto& page) { return frame - page->LastFrame > IdleFrames; });
}

void Atlas::AddAlone(const Picture& picture, const Rect& part) {
    const glm::ivec2 whole = picture.Size();
    const glm::ivec2 low = glm::max(glm::ivec2(part.Min * Vec2(whole)) - Margin, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(part.Max * Vec2(whole)) + Margin, whole);
    const glm::ivec2 size = high - low;
    const Texture::Source pixels = Block(picture.m_Decoder, whole, {low.x, whole.y - high.y}, size);
    picture.m_Page = m_Pages.emplace_back(new Page{Texture(size, pixels)});
    picture.m_Uv = {Vec2(-low) / Vec2(size), Vec2(whole - low) / Vec2(size)};
    picture.m_Held = {Vec2(low) / Vec2(whole), Vec2(high) / Vec2(whole)};
}

void Atlas::AddShared(const Picture& picture) {
    const glm::ivec2 size = picture.Size() + 2 * Rim;
    const auto takes = [&](const std::shared_ptr<Page>& page) {
        const auto corner = page->Room ? page->Room->Reserve(size) : std::nullopt;
        if (corner) {
            page->Pixels.Write(*corner, size, Block(picture.m_Decoder, picture.Size(), glm::ivec2(-Rim), size));
            picture.m_Page = page;
            picture.m_Uv = page->Pixels.UvOf(*corner + Rim, picture.Size());
        }
        return corner.has_value();
    };
    if (std::ranges::none_of(std::views::reverse(m_Pages), takes)) {
        takes(m_Pages.emplace_back(new Page{Texture(PageSize), std::make_unique<Packer>()}));
    }
}

}  // namespace engine
