#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rrggbb", "#rrggbbaa" or a common name such as "white".
    static std::optional<Color> Parse(std::string_view text);
    /// As "#rrggbbaa".
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(const Color& c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
    constexpr Color operator-(const Color& c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
    constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
