/*
 * Makes sprites of the built art from a text index, without touching their pixels. The index is
 * parsed into a map in the run state; LoadBuiltSprite looks a path up there and wraps it in a
 * Picture whose callback decodes the QOI file when the pixels are asked for.
 */
#include "engine/graphics/picture_files.h"

#include <cstdlib>
#include <sstream>
#include <unordered_map>

#include "engine/assets/asset_files.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/sprite.h"
#include "engine/system/log.h"
#include "engine/system/run_state.h"

// The library is a header with global names, and the asset build has a copy of its own.
#define qoi_encode EngineQoiEncode
#define qoi_decode EngineQoiDecode
#define QOI_NO_STDIO
#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace engine {
namespace {

struct Entry {
    Vec2 Frame;
    glm::ivec2 Pixels;
    Vec2 KeptTopLeft;  ///< In the frame, y down.
    Vec2 KeptSize;
    Sprite::Insets Border;
};

template <class T>
std::istream& operator>>(std::istream& in, glm::vec<2, T>& value) {
    return in >> value.x >> value.y;
}

struct Index {
    std::unordered_map<std::string, Entry> Sprites;

    Index() {
        std::istringstream lines(AssetFiles::Read("art/index.txt").value_or(""));
        // An entry is 13 fields parted by white space: the name, four pairs, then the border as
        // left, bottom, right, top. A name therefore can't contain a space, and a repeated one
        // overwrites the earlier entry.
        for (std::string name; lines >> name;) {
            Entry& entry = Sprites[name];
            lines >> entry.Frame >> entry.Pixels >> entry.KeptTopLeft >> entry.KeptSize;
            lines >> entry.Border.Left >> entry.Border.Bottom >> entry.Border.Right >> entry.Border.Top;
        }
    }
};

std::shared_ptr<const Pixel[]> Decode(const std::string& file, glm::ivec2 size) {
    const std::string bytes = AssetFiles::Read(file).value_or("");
    qoi_desc found{};
    // The library allocates with malloc, hence std::free. The 4 asks for four channels whatever
    // the file holds, to match Pixel.
    const std::shared_ptr<Pixel[]> pixels(
        static_cast<Pixel*>(qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &found, 4)), std::free);
    if (pixels && glm::ivec2(found.width, found.height) == size) {
        return pixels;
    }
    Log::Error(file + " is missing or damaged.");
    // The texture has already announced this size, so a failed read still yields a buffer that
    // fills it.
    return std::make_shared<Pixel[]>(static_cast<std::size_t>(size.x) * size.y);
}

}  // namespace

std::shared_ptr<Asset> LoadBuiltSprite(const std::string& path) {
    const auto& sprites = RunState<Index>().Sprites;
    const auto found = sprites.find(path);
    if (found == sprites.end()) {
        return nullptr;
    }
    const Entry& entry = found->second;
    const auto texture = std::make_shared<Picture>(
        entry.Pixels, [file = "art/" + path + ".qoi", size = entry.Pixels] { return Decode(file, size); });
    texture->SetPath(path);
    // Turns y up. In a 200 x 100 frame, a 50 x 50 part kept at (20, 20) from the top left has its
    // bottom at 100 - 20 - 50 = 30, so `kept` runs from (0.1, 0.3) to (0.35, 0.8).
    const Vec2 bottomLeft(entry.KeptTopLeft.x, entry.Frame.y - entry.KeptTopLeft.y - entry.KeptSize.y);
    const Rect kept{bottomLeft / entry.Frame, (bottomLeft + entry.KeptSize) / entry.Frame};
    return std::make_shared<Sprite>(texture, Rect{{0, 0}, {1, 1}}, entry.Frame, kept, entry.Border);
}

}  // namespace engine
