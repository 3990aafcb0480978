/*
 * Turns text into colours and back. Parsing tries the name table first, then reads the digits
 * after "#" as one 32-bit number and shifts the channels out of it; writing clamps and rounds the
 * channels to bytes.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/math/geometry.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> Names[] = {
    {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()}, {"red", {1, 0, 0}},
    {"green", {0, 0.5f, 0}},   {"lime", {0, 1, 0}},       {"blue", {0, 0, 1}},       {"yellow", {1, 1, 0}},
    {"cyan", {0, 1, 1}},       {"magenta", {1, 0, 1}},    {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : Names) {
        if (name == text) {
            return color;
        }
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The read has to reach the end of the text: "#12345g" stops at the g and is refused. Eight
    // digits just fill 32 bits, so nothing overflows.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits mean opaque: ff8000 becomes ff8000ff, so both lengths share the shifts below.
    if (text.size() == 7) {
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
    // 0.5 gives 127.5, which rounds to 128 and is written "80".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(R), byte(G), byte(B), byte(A));
}

}  // namespace engine
