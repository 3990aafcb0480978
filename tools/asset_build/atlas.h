#pragma once

#include <string>
#include <vector>

#include "asset_build/bitmap.h"
#include "asset_build/sheet.h"

namespace asset_build {

struct Sprite {
    Picture Source;
    Bitmap Pixels;  ///< The whole frame, untrimmed.
};

struct Page {
    std::string Name;
    Bitmap Pixels;
    std::string Index;  ///< This page's lines of art/index.txt.
};

/// Trims the sprites and packs them onto as few and as small pages as it can. A very large one gets its own page.
std::vector<Page> PackAtlas(const std::string& atlas, const std::vector<Sprite>& sprites);

}  // namespace asset_build
