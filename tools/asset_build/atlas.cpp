/*
 * Packs trimmed sprites into atlas pages and writes the index lines that locate them. Oversized
 * sprites get pages of their own at once, while the others wait as padded slots. `TakePage` then
 * removes one page's worth from the waiting list at a time until it is empty, and each of these
 * shared pages also receives a small white block.
 */
#include "asset_build/atlas.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace asset_build {
namespace {

constexpr int MaxPageSide = 2048;
constexpr int MaxSharedArea = 1024 * 1024;
constexpr int WidthStep = 64;
// Pixels added on every side of a slot, so a 10 x 6 sprite occupies 14 x 10.
constexpr int Extrusion = 2;
constexpr int WhiteSide = 4;
// Cannot clash with a sprite, whose id is an index from 0.
constexpr int WhiteId = -1;

/// Padded rectangles; `id` is the index of a sprite.
using Slots = std::vector<stbrp_rect>;

stbrp_rect MakeSlot(int id, int width, int height) {
    stbrp_rect slot{};
    slot.id = id;
    slot.w = width + 2 * Extrusion;
    slot.h = height + 2 * Extrusion;
    return slot;
}

/// Places what fits on a page of this width, and returns whether everything did.
bool Place(Slots& slots, int width) {
    // With at least as many nodes as the page is wide, stb_rect_pack works at full precision. The
    // array must outlive the packing.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, MaxPageSide, nodes.data(), width);
    return stbrp_pack_rects(&context, slots.data(), static_cast<int>(slots.size())) != 0;
}

// Needs slots that have all been placed, since one that did not fit has no usable position.
Box Extent(const Slots& slots) {
    Box extent;
    for (const auto& slot : slots) {
        extent.Width = std::max(extent.Width, slot.x + slot.w);
        extent.Height = std::max(extent.Height, slot.y + slot.h);
    }
    return extent;
}

int Area(Box box) {
    return box.Width * box.Height;
}

/// Takes one page's worth out of `waiting`, with a white block, arranged to cover the least area.
Slots TakePage(Slots& waiting) {
    // The first attempt finds which slots fit at full size. Adding the white block may overfill
    // the page, so the sprite just before it is dropped until everything fits; the dropped ones
    // stay in `waiting`.
    Slots page = waiting;
    Place(page, MaxPageSide);
    std::erase_if(page, [](const stbrp_rect& slot) { return !slot.was_packed; });
    page.push_back(MakeSlot(WhiteId, WhiteSide, WhiteSide));
    while (!Place(page, MaxPageSide)) {
        page.erase(page.end() - 2);
    }
    std::erase_if(waiting, [&](const stbrp_rect& slot) { return std::ranges::count(page, slot.id, &stbrp_rect::id); });

    for (int width = WidthStep; width < MaxPageSide; width += WidthStep) {
        // Works on a copy, so a failed width leaves `page` intact. Areas are compared by the
        // extent really used, not by the width offered.
        if (Slots narrower = page; Place(narrower, width) && Area(Extent(narrower)) < Area(Extent(page))) {
            page = narrower;
        }
    }
    return page;
}

/// A nine-slice picture keeps its margins, because its borders are measured from the frame.
Box KeptPart(const Sprite& sprite) {
    const bool sliced = std::ranges::max(sprite.Source.Border) > 0;
    return sliced ? Box{0, 0, sprite.Pixels.Width(), sprite.Pixels.Height()} : sprite.Pixels.VisibleBox();
}

bool NeedsOwnPage(Box part) {
    // Leaves room for one sprite beside the white block, both padded: 2048 - 4 - 8 = 2036, and
    // 2036 + 4 plus 4 + 4 is 2048 again. So `TakePage` can always take at least one sprite, and
    // the loop in `PackAtlas` ends.
    const int longestSharedSide = MaxPageSide - WhiteSide - 4 * Extrusion;
    return Area(part) > MaxSharedArea || std::max(part.Width, part.Height) > longestSharedSide;
}

}  // namespace

std::vector<Page> PackAtlas(const std::string& atlas, const std::vector<Sprite>& sprites) {
    std::vector<Page> pages;
    std::vector<Box> parts;
    const auto startPage = [&](Box size) {
        const auto name = fmt::format("{}-{}", atlas, pages.size());
        pages.push_back(
            {name, Bitmap(size.Width, size.Height), fmt::format("page {} {} {}\n", name, size.Width, size.Height)});
    };
    // Draws on the last page, so `startPage` must come first, and `parts[id]` must already be
    // filled.
    const auto addSprite = [&](int id, int x, int y, int extrusion) {
        const auto& [picture, pixels] = sprites[id];
        const Box part = parts[id];
        const double unitsX = static_cast<double>(picture.Width) / pixels.Width();
        const double unitsY = static_cast<double>(picture.Height) / pixels.Height();
        pages.back().Pixels.Paste(pixels, part, x, y, extrusion);
        pages.back().Index +=
            fmt::format("sprite {}/{} {} {} {} {} {} {} {:g} {:g} {:g} {:g} {}\n", atlas, picture.Id, picture.Width,
                        picture.Height, x, y, part.Width, part.Height, part.X * unitsX, part.Y * unitsY,
                        part.Width * unitsX, part.Height * unitsY, fmt::join(picture.Border, " "));
    };

    Slots waiting;
    for (int id = 0; id < std::ssize(sprites); ++id) {
        const Box part = parts.emplace_back(KeptPart(sprites[id]));
        if (NeedsOwnPage(part)) {
            startPage(part);
            // This page is exactly as large as the sprite, so there is no room for extrusion.
            addSprite(id, 0, 0, 0);
        } else {
            waiting.push_back(MakeSlot(id, part.Width, part.Height));
        }
    }

    const Bitmap white(WhiteSide, WhiteSide, {255, 255, 255, 255});
    while (!waiting.empty()) {
        const Slots slots = TakePage(waiting);
        startPage(Extent(slots));
        for (const auto& slot : slots) {
            // The slot includes its padding: one at 0, 0 puts its sprite at 2, 2.
            const int x = slot.x + Extrusion;
            const int y = slot.y + Extrusion;
            if (slot.id == WhiteId) {
                pages.back().Pixels.Paste(white, {0, 0, WhiteSide, WhiteSide}, x, y, Extrusion);
                // Names the middle of the block, so filtered samples there touch white pixels
                // only.
                pages.back().Index += fmt::format("white {} {}\n", x + WhiteSide / 2, y + WhiteSide / 2);
            } else {
                addSprite(slot.id, x, y, Extrusion);
            }
        }
    }
    return pages;
}

}  // namespace asset_build
