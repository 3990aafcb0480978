#include "engine/graphics/atlas.h"

#include <cstring>
#include <sstream>
#include <unordered_map>

#include "engine/assets/asset_files.h"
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

struct Page {
    std::string Name;
    glm::ivec2 Size;
    std::weak_ptr<Texture> Loaded;
};

struct Entry {
    std::size_t PageIndex = 0;
    Vec2 Frame;
    glm::ivec2 TopLeft;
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
    std::vector<Page> Pages;
    std::unordered_map<std::string, Entry> Sprites;

    Index() {
        std::istringstream lines(AssetFiles::Read("art/index.txt").value_or(""));
        for (std::string kind, name, rest; lines >> kind >> name; std::getline(lines, rest)) {
            if (kind == "page") {
                lines >> Pages.emplace_back(Page{name}).Size;
            } else if (kind == "sprite" && !Pages.empty()) {
                Entry& entry = Sprites[name];
                entry.PageIndex = Pages.size() - 1;
                lines >> entry.Frame >> entry.TopLeft >> entry.Pixels >> entry.KeptTopLeft >> entry.KeptSize;
                lines >> entry.Border.Left >> entry.Border.Bottom >> entry.Border.Right >> entry.Border.Top;
            }
        }
    }
};

Bitmap DecodePage(const std::string& file, glm::ivec2 size) {
    const std::string bytes = AssetFiles::Read(file).value_or("");
    qoi_desc found{};
    const std::unique_ptr<void, void (*)(void*)> pixels(
        qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &found, 4), std::free);
    Bitmap picture(size);
    if (pixels && glm::ivec2(found.width, found.height) == size) {
        std::memcpy(static_cast<void*>(picture.Pixels.data()), pixels.get(), picture.Pixels.size() * sizeof(Pixel));
    } else {
        Log::Error(file + " is missing or damaged.");
    }
    return picture;
}

std::shared_ptr<Texture> TextureOf(Page& page) {
    auto texture = page.Loaded.lock();
    if (!texture) {
        const std::string path = "art/" + page.Name;
        texture =
            std::make_shared<Texture>(page.Size, [path, size = page.Size] { return DecodePage(path + ".qoi", size); });
        texture->SetPath(path);
        page.Loaded = texture;
    }
    return texture;
}

}  // namespace

std::shared_ptr<Asset> LoadAtlasSprite(const std::string& path) {
    auto& index = RunState<Index>();
    const auto found = index.Sprites.find(path);
    if (found == index.Sprites.end()) {
        return nullptr;
    }
    const Entry& entry = found->second;
    const auto texture = TextureOf(index.Pages[entry.PageIndex]);
    const Vec2 bottomLeft(entry.KeptTopLeft.x, entry.Frame.y - entry.KeptTopLeft.y - entry.KeptSize.y);
    const Rect kept{bottomLeft / entry.Frame, (bottomLeft + entry.KeptSize) / entry.Frame};
    return std::make_shared<Sprite>(texture, texture->UvOf(entry.TopLeft, entry.Pixels), entry.Frame, kept,
                                    entry.Border);
}

}  // namespace engine
