#include "asset_build/art.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "asset_build/atlas.h"
#include "asset_build/process.h"

namespace asset_build {
namespace {

struct Sheet {
    fs::path Path;
    std::string Text;
    std::string Key;
    std::vector<Picture> Pictures;  ///< Read only when the atlas has to be packed anew.
};

struct Atlas {
    fs::path Folder;
    std::string Key;
    std::vector<Sheet> Sheets;
    std::string Index;
};

Atlas ReadAtlas(const fs::path& folder) {
    Atlas atlas{folder, MakeKey({"atlas", folder.filename().string()}), {}, {}};
    for (const auto& path : ListFolder(folder, ".svg")) {
        auto text = ReadFile(path);
        auto key = MakeKey({path.stem().string(), text});
        atlas.Key = MakeKey({atlas.Key, key});
        atlas.Sheets.push_back({path, std::move(text), std::move(key), {}});
    }
    return atlas;
}

fs::path RenderPicture(const Sheet& sheet, const Picture& picture, Cache& cache) {
    const auto pixels = [&](float units) { return std::to_string(std::max(1L, std::lround(units * picture.Scale))); };
    const auto render = [&](const fs::path& entry, const fs::path& scratch) {
        WriteFile(scratch / "picture.svg", IsolatePicture(sheet.Text, picture));
        Command{"rsvg-convert",         "-w", pixels(picture.Width), "-h",
                pixels(picture.Height), "-o", entry / "picture.png", "picture.svg"}
            .Run(scratch);
    };
    return cache.Get(MakeKey({"picture", sheet.Key, picture.Id}), render) / "picture.png";
}

void WritePages(const Atlas& atlas, Cache& cache, const fs::path& entry) {
    const std::string name = atlas.Folder.filename();
    CheckName(name);
    std::vector<Sprite> sprites;
    std::map<std::string, std::string> sheetOf;
    for (const auto& sheet : atlas.Sheets) {
        for (const auto& picture : sheet.Pictures) {
            const std::string sheetName = sheet.Path.filename();
            if (const auto [first, isNew] = sheetOf.emplace(picture.Id, sheetName); !isNew) {
                throw std::runtime_error(
                    fmt::format("picture '{}' is in {} and again in {}", picture.Id, first->second, sheetName));
            }
            sprites.push_back({picture, Bitmap::LoadPng(RenderPicture(sheet, picture, cache))});
        }
    }
    std::string index;
    for (const auto& page : PackAtlas(name, sprites)) {
        page.Pixels.SaveQoi(entry / (page.Name + ".qoi"));
        index += page.Index;
    }
    WriteFile(entry / "index.txt", index);
}

}  // namespace

void BuildArt(const fs::path& folder, Cache& cache, Jobs& jobs, Output& output) {
    std::vector<Atlas> atlases;
    for (const auto& path : ListFolder(folder)) {
        if (fs::is_directory(path)) {
            atlases.push_back(ReadAtlas(path));
        }
    }

    for (auto& atlas : atlases) {
        if (fs::exists(cache.Locate(atlas.Key))) {
            continue;
        }
        for (auto& sheet : atlas.Sheets) {
            jobs.Add(sheet.Path, [&] { sheet.Pictures = ListPictures(sheet.Text, sheet.Path.stem()); });
        }
    }
    if (!jobs.Run()) {
        return;
    }

    for (const auto& atlas : atlases) {
        for (const auto& sheet : atlas.Sheets) {
            for (const auto& picture : sheet.Pictures) {
                jobs.Add(sheet.Path.string() + "#" + picture.Id, [&] { RenderPicture(sheet, picture, cache); });
            }
        }
    }
    if (!jobs.Run()) {
        return;
    }

    for (auto& atlas : atlases) {
        jobs.Add(atlas.Folder, [&] {
            const auto entry =
                cache.Get(atlas.Key, [&](const fs::path& draft, const fs::path&) { WritePages(atlas, cache, draft); });
            for (const auto& page : ListFolder(entry, ".qoi")) {
                output.Copy(page, "art/" + page.filename().string());
            }
            atlas.Index = ReadFile(entry / "index.txt");
        });
    }
    if (!jobs.Run()) {
        return;
    }

    std::string index;
    for (const auto& atlas : atlases) {
        index += atlas.Index;
    }
    output.Write("art/index.txt", index);
}

}  // namespace asset_build
