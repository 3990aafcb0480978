/*
 * Loads PNG files as premultiplied pixels, finds and cuts out their visible part, and saves the
 * result as QOI. Pixels are premultiplied once, on loading, and the other methods pass them on
 * unchanged.
 */
#include "asset_build/bitmap.h"

#include <fmt/core.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

namespace asset_build {

Bitmap Bitmap::LoadPng(const fs::path& path) {
    int width = 0;
    int height = 0;
    // The 4 requests RGBA whatever channels the file has, which the loop below relies on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(path.c_str(), &width, &height, nullptr, 4),
                                                         stbi_image_free);
    if (!data) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), stbi_failure_reason()));
    }
    Bitmap bitmap(width, height);
    const stbi_uc* rgba = data.get();
    for (Pixel& pixel : bitmap.m_Pixels) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100, and an
        // opaque pixel keeps its colour.
        const auto premultiplied = [&](int i) { return static_cast<uint8_t>((rgba[i] * rgba[3] + 127) / 255); };
        pixel = {premultiplied(0), premultiplied(1), premultiplied(2), rgba[3]};
        rgba += 4;
    }
    return bitmap;
}

void Bitmap::SaveQoi(const fs::path& path) const {
    const qoi_desc description{static_cast<unsigned>(m_Width), static_cast<unsigned>(m_Height), 4, QOI_SRGB};
    int size = 0;
    // `qoi_encode` allocates its result with malloc, hence `free`.
    const std::unique_ptr<void, void (*)(void*)> bytes(qoi_encode(m_Pixels.data(), &description, &size), std::free);
    if (!bytes) {
        throw std::runtime_error(fmt::format("cannot encode a page of {} x {}", m_Width, m_Height));
    }
    WriteFile(path, {static_cast<const char*>(bytes.get()), static_cast<size_t>(size)});
}

Box Bitmap::VisibleBox() const {
    int left = m_Width, top = m_Height, right = -1, bottom = -1;
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (At(x, y).A != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = y;
            }
        }
    }
    // `right` is still -1 when every pixel is clear.
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // One of the 2 makes the edge exclusive, the other adds the clear pixel. Visible columns 3 to
    // 5 of 10 give left 2 and width 5; in a bitmap 6 wide, the width is clamped to 4.
    return {left, top, std::min(right + 2, m_Width) - left, std::min(bottom + 2, m_Height) - top};
}

// `part` must lie inside the bitmap, as `At` does not check.
Bitmap Bitmap::Cut(Box part) const {
    Bitmap cut(part.Width, part.Height);
    for (int y = 0; y < part.Height; ++y) {
        for (int x = 0; x < part.Width; ++x) {
            cut.At(x, y) = At(part.X + x, part.Y + y);
        }
    }
    return cut;
}

}  // namespace asset_build
