#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {

/// A colour as the renderer takes it: 8 bits a channel, multiplied by its alpha.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    glm::ivec2 Size;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {})
        : Size(size), Pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    /// White, as opaque as `coverage` says, one byte a pixel: a glyph.
    static Bitmap FromCoverage(glm::ivec2 size, std::span<const std::uint8_t> coverage);
    /// Reads a PNG or JPEG file's bytes; nothing if they are neither.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpg(int quality = 75) const;

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Size.x + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Size.x + x]; }
};

}  // namespace engine
