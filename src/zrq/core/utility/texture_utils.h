#pragma once

#include <filesystem>

#include "engine/graphics/sprite.h"

namespace zrq {

enum class TextureFormat { RGBA32, RGB24 };

/// Pictures in files, and the cache of promoted applications' icons. Failures are logged, and give null.
class TextureUtils {
public:
    /// From the bytes of a PNG or JPEG file; a blank of 2 by 2 if they are neither.
    static std::shared_ptr<engine::Texture> Create(std::string_view data, TextureFormat format);
    /// The texture has an alpha channel whatever the format. A missing file is no failure.
    static std::shared_ptr<engine::Texture> TryLoad(const std::filesystem::path& path,
                                                    TextureFormat format = TextureFormat::RGBA32);
    /// Deletes a file that it can't read.
    static std::shared_ptr<engine::Sprite> TryLoadSprite(const std::filesystem::path& path);

    static void CacheLikeIconFor(const std::string& alias, const engine::Texture& icon);
    static std::shared_ptr<engine::Sprite> TryLoadIconFor(const std::string& alias);

    static std::string EncodeToPNG(const engine::Texture& texture) { return texture.ReadPixels().EncodePng(); }
    static std::string EncodeToJPG(const engine::Texture& texture) { return texture.ReadPixels().EncodeJpg(); }
};

}  // namespace zrq
