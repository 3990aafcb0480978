/*
 * Converts between pictures in memory, whose colours are multiplied by alpha, and image files.
 * Decode multiplies after reading and EncodePng divides before writing, both through ScaleColor,
 * while EncodeJpg hands the pixels over as they are.
 */
#include "engine/graphics/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

// Half the denominator is added to round to the nearest: 100 at alpha 129 gives (12900 + 127) /
// 255 = 51, not 50. The cap is for division by alpha, where a channel larger than its alpha would
// overflow a byte: 200 * 255 / 100 is 510.
std::uint8_t Scale(int channel, int numerator, int denominator) {
    return static_cast<std::uint8_t>(std::min(255, (channel * numerator + denominator / 2) / denominator));
}

Pixel ScaleColor(Pixel pixel, int numerator, int denominator) {
    return {Scale(pixel.R, numerator, denominator), Scale(pixel.G, numerator, denominator),
            Scale(pixel.B, numerator, denominator), pixel.A};
}

// The stb writers may deliver a file in several pieces, so each goes at the end of the string
// passed as context.
void Append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

Pixel Pixel::From(Color color) {
    const float alpha = Clamp01(color.A) * 255;
    // Passing 1 gives the alpha itself. Red 0.5 at alpha 0.5 becomes 64, with 128 for alpha.
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * alpha)); };
    return {channel(color.R), channel(color.G), channel(color.B), channel(1)};
}

Bitmap Bitmap::FromCoverage(glm::ivec2 size, std::span<const std::uint8_t> coverage) {
    Bitmap picture(size);
    // The coverage must hold at least one byte for each pixel; extra bytes are ignored.
    std::ranges::transform(coverage.first(picture.Pixels.size()), picture.Pixels.begin(), [](std::uint8_t a) {
        return Pixel{a, a, a, a};
    });
    return picture;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) {
        return std::nullopt;
    }
    glm::ivec2 size;
    // The 4 asks for four channels whatever the file has, which the loop's stride below relies on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> straight(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, 4),
        stbi_image_free);
    if (!straight) {
        return std::nullopt;
    }
    Bitmap picture(size);
    const stbi_uc* from = straight.get();
    for (Pixel& pixel : picture.Pixels) {
        pixel = ScaleColor({from[0], from[1], from[2], from[3]}, from[3], 255);
        from += 4;
    }
    return picture;
}

std::string Bitmap::EncodePng() const {
    std::vector<Pixel> straight = Pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 would divide by zero, and 255 would change nothing.
        if (pixel.A != 0 && pixel.A != 255) {
            pixel = ScaleColor(pixel, 255, pixel.A);
        }
    }
    std::string bytes;
    stbi_write_png_to_func(Append, &bytes, Size.x, Size.y, 4, straight.data(), 0);
    return bytes;
}

std::string Bitmap::EncodeJpg(int quality) const {
    std::string bytes;
    // JPEG has no alpha. As the colours are already multiplied by it, translucent parts come out
    // as if laid over black.
    stbi_write_jpg_to_func(Append, &bytes, Size.x, Size.y, 4, Pixels.data(), quality);
    return bytes;
}

}  // namespace engine
