#pragma once

#include <array>
#include <string>
#include <vector>

namespace asset_build {

/// One picture of an SVG sheet. Lengths are in layout units.
struct Picture {
    std::string Id;
    float Width = 0;
    float Height = 0;
    float Scale = 1;                ///< Pixels to a layout unit.
    std::array<float, 4> Border{};  ///< Nine-slice insets: left, bottom, right, top.
    bool IsWholeSheet = false;
};

/// The direct `<svg id>` children of a sheet or, if it has none, the sheet itself under the name `sheetName`.
std::vector<Picture> ListPictures(const std::string& sheet, const std::string& sheetName);

/// An SVG document that shows only this picture. The rest of the sheet stays within reach of `<use>`.
std::string IsolatePicture(const std::string& sheet, const Picture& picture);

}  // namespace asset_build
