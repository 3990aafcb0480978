/*
 * Finds the pictures in an SVG sheet and cuts out one of them as a document of its own.
 * ListPictures checks sizes and borders and yields the Picture values. IsolatePicture takes one of
 * these along with the same sheet text, which it parses afresh.
 */
#include "asset_build/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "asset_build/files.h"

namespace asset_build {
namespace {

pugi::xml_node Parse(pugi::xml_document& document, const std::string& sheet) {
    if (const auto result = document.load_buffer(sheet.data(), sheet.size()); !result) {
        const auto line =
            1 + std::count(sheet.begin(), sheet.begin() + std::min(result.offset, std::ssize(sheet)), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    if (!document.child("svg")) {
        throw std::runtime_error("expected an <svg> element");
    }
    return document.child("svg");
}

Picture Describe(pugi::xml_node node, const std::string& id) {
    CheckName(id);
    Picture picture{id, node.attribute("width").as_float(), node.attribute("height").as_float(),
                    node.attribute("data-scale").as_float(1)};
    // A missing width or height reads as 0 and is refused. Written this way round, the test
    // refuses NaN as well.
    if (!(picture.Width > 0 && picture.Height > 0 && picture.Scale > 0)) {
        throw std::runtime_error(fmt::format("picture '{}' needs a positive width, height and data-scale", id));
    }
    if (const auto border = node.attribute("data-border")) {
        auto& [left, bottom, right, top] = picture.Border;
        std::istringstream numbers(border.value());
        // Opposite insets may meet but not overlap: 16 and 16 fit a width of 32, 20 and 16 do not.
        if (!(numbers >> left >> bottom >> right >> top) || std::ranges::min(picture.Border) < 0 ||
            left + right > picture.Width || bottom + top > picture.Height) {
            throw std::runtime_error(
                fmt::format("picture '{}': data-border must be \"left bottom right top\" and fit inside it", id));
        }
    }
    return picture;
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    // Removing first keeps the attribute from appearing twice; if it is absent, nothing is
    // removed.
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

}  // namespace

std::vector<Picture> ListPictures(const std::string& sheet, const std::string& sheetName) {
    pugi::xml_document document;
    const auto root = Parse(document, sheet);
    std::vector<Picture> pictures;
    for (const auto child : root.children("svg")) {
        if (const auto id = child.attribute("id")) {
            pictures.push_back(Describe(child, id.value()));
        }
    }
    if (pictures.empty()) {
        pictures.push_back(Describe(root, sheetName));
        pictures.back().IsWholeSheet = true;
    }
    return pictures;
}

std::string IsolatePicture(const std::string& sheet, const Picture& picture) {
    if (picture.IsWholeSheet) {
        return sheet;
    }
    pugi::xml_document document;
    auto root = Parse(document, sheet);
    const auto shown = root.find_child_by_attribute("svg", "id", picture.Id.c_str());
    // Listed before defs is added and children move: moving nodes during a walk over the root
    // would break the walk, and defs must not be moved into itself.
    const std::vector<pugi::xml_node> children(root.begin(), root.end());
    auto hidden = root.prepend_child("defs");
    for (const auto child : children) {
        if (child != shown) {
            hidden.append_move(child);
        }
    }
    SetAttribute(root, "width", fmt::format("{}", picture.Width));
    SetAttribute(root, "height", fmt::format("{}", picture.Height));
    // A picture of 32 by 16 at x 10 and y 20 gets the viewBox 10 20 32 16. Without x or y it
    // starts at 0.
    SetAttribute(root, "viewBox",
                 fmt::format("{} {} {} {}", shown.attribute("x").as_float(), shown.attribute("y").as_float(),
                             picture.Width, picture.Height));
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace asset_build
