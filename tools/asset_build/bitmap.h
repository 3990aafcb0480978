#pragma once

#include <cstdint>
#include <vector>

#include "asset_build/files.h"

namespace asset_build {

struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

/// In pixels, from the top left.
struct Box {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const Box&) const = default;
};

/// Pixels with premultiplied alpha, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height, fill) {}

    static Bitmap LoadPng(const fs::path& path);
    void SaveQoi(const fs::path& path) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    Pixel At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }

    /// What can be seen, plus one clear pixel around it so that filtered edges stay soft. Never empty.
    Box VisibleBox() const;

    Bitmap Cut(Box part) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

}  // namespace asset_build
