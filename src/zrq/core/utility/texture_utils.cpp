/*
 * Turns encoded bytes and files into textures and sprites, and keeps icons on disk under a path
 * derived from their alias. Icons are written as PNG and come back through `TryLoadIconFor`,
 * `TryLoadSprite` and `TryLoad` in turn. File work runs inside `Utils::Try`, and a null pointer
 * tells the caller that there is no picture.
 */
#include "zrq/core/utility/texture_utils.h"

#include <fstream>

#include "engine/system/log.h"
#include "zrq/basement/utils.h"
#include "zrq/core/const_settings.h"

namespace zrq {

using namespace engine;

namespace {

bool IsFile(const std::filesystem::path& path) {
    // The overload with an error code reports a path that can't be examined as no file, where the
    // other would throw.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::shared_ptr<Texture> TextureUtils::Create(std::string_view data, TextureFormat format) {
    Bitmap picture = Bitmap::Decode(data).value_or(Bitmap({2, 2}));
    if (format == TextureFormat::RGB24) {
        // Makes the picture opaque, whatever alpha the data held; this includes the blank one.
        for (Pixel& pixel : picture.Pixels) {
            pixel.A = 255;
        }
    }
    return Texture::Create(std::move(picture));
}

std::shared_ptr<Texture> TextureUtils::TryLoad(const std::filesystem::path& path, TextureFormat) {
    std::shared_ptr<Texture> texture;
    if (IsFile(path)) {
        Utils::Try("Read texture", [&] {
            std::ostringstream bytes;
            bytes << std::ifstream(path, std::ios::binary).rdbuf();
            texture = Texture::Decode(bytes.view());
            if (!texture) {
                throw std::runtime_error(path.string() + " holds no picture");
            }
        });
    }
    return texture;
}

std::shared_ptr<Sprite> TextureUtils::TryLoadSprite(const std::filesystem::path& path) {
    if (auto texture = TryLoad(path)) {
        return std::make_shared<Sprite>(std::move(texture));
    }
    // `TryLoad` gives null both for a missing file and for an unreadable one. Only the second is
    // logged and deleted, so that the next call finds nothing to stumble over.
    if (IsFile(path)) {
        Log::Error("Can't read content at " + path.string());
        Utils::Try("Delete corrupted cache", [&] { std::filesystem::remove(path); });
    }
    return nullptr;
}

void TextureUtils::CacheLikeIconFor(const std::string& alias, const Texture& icon) {
    if (const auto path = ConstSettings::GetStorageIconPath(alias)) {
        Utils::Try("Save Icon.", [&] {
            // The flush comes before the test, so that an error in writing out the buffer is
            // noticed too.
            if (!(std::ofstream(*path, std::ios::binary) << EncodeToPNG(icon) << std::flush)) {
                throw std::runtime_error("can't write " + *path);
            }
        });
    }
}

std::shared_ptr<Sprite> TextureUtils::TryLoadIconFor(const std::string& alias) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    return path ? TryLoadSprite(*path) : nullptr;
}

}  // namespace zrq
