/*
 * Renders the pictures of SVG sheets to trimmed QOI files and writes an index of their measures.
 * The work runs in three rounds of jobs: read the sheets, check the names, then render through the
 * cache. Each round uses what the one before stored in `groups`, so `Run` has to finish in
 * between, and a failed round ends the build before anything is output. Copying and indexing
 * happen last, on the calling thread.
 */
#include "asset_build/art.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>

#include "asset_build/bitmap.h"
#include "asset_build/process.h"
#include "asset_build/sheet.h"

namespace asset_build {
namespace {

struct Sheet {
    fs::path Path;
    std::string Text;
    std::string Key;
    std::vector<Picture> Pictures;
};

// Jobs keep references to groups and sheets while more are appended. A deque leaves those
// references valid, where a growing vector would move its elements.
struct Group {
    fs::path Folder;
    std::deque<Sheet> Sheets;
};

void ReadSheet(Sheet& sheet) {
    sheet.Text = ReadFile(sheet.Path);
    // The file's stem is part of the key because `ListPictures` depends on it as well as on the
    // text.
    sheet.Key = MakeKey({sheet.Path.stem().string(), sheet.Text});
    sheet.Pictures = ListPictures(sheet.Text, sheet.Path.stem());
}

void CheckNames(const Group& group) {
    CheckName(group.Folder.filename().string());
    std::map<std::string, std::string> sheetOf;
    for (const auto& sheet : group.Sheets) {
        const std::string sheetName = sheet.Path.filename();
        for (const auto& picture : sheet.Pictures) {
            // Ids must be unique across the whole group, since group and id form the output name.
            // `emplace` keeps the earlier entry, which supplies the first sheet's name for the
            // message.
            if (const auto [first, isNew] = sheetOf.emplace(picture.Id, sheetName); !isNew) {
                throw std::runtime_error(
                    fmt::format("picture '{}' is in {} and again in {}", picture.Id, first->second, sheetName));
            }
        }
    }
}

Bitmap Render(const Sheet& sheet, const Picture& picture, const fs::path& scratch) {
    // Rounds to whole pixels but never to 0: at scale 2, 10.3 units become 21 pixels and 0.2 units
    // become 1.
    const auto pixels = [&](float units) { return std::to_string(std::max(1L, std::lround(units * picture.Scale))); };
    WriteFile(scratch / "picture.svg", IsolatePicture(sheet.Text, picture));
    // The bare file names resolve because the command runs in `scratch`.
    Command{"rsvg-convert",         "-w", pixels(picture.Width), "-h",
            pixels(picture.Height), "-o", "picture.png",         "picture.svg"}
        .Run(scratch);
    return Bitmap::LoadPng(scratch / "picture.png");
}

/// Writes the visible pixels and their measures. A nine-slice picture keeps its margins, because its borders are
/// measured from the frame.
void WriteTrimmed(const Picture& picture, const Bitmap& pixels, const fs::path& entry) {
    const bool isSliced = std::ranges::max(picture.Border) > 0;
    const Box part = isSliced ? Box{0, 0, pixels.Width(), pixels.Height()} : pixels.VisibleBox();
    // Derived from the real pixel count, because rounding makes it differ from the scale: 10.3
    // units over 21 pixels is about 0.49 units each, not 0.5.
    const double unitsX = static_cast<double>(picture.Width) / pixels.Width();
    const double unitsY = static_cast<double>(picture.Height) / pixels.Height();
    pixels.Cut(part).SaveQoi(entry / "picture.qoi");
    WriteFile(entry / "measures.txt",
              fmt::format("{} {} {} {} {:g} {:g} {:g} {:g} {}", picture.Width, picture.Height, part.Width, part.Height,
                          part.X * unitsX, part.Y * unitsY, part.Width * unitsX, part.Height * unitsY,
                          fmt::join(picture.Border, " ")));
}

}  // namespace

void BuildArt(const fs::path& folder, Cache& cache, Jobs& jobs, Output& output) {
    std::deque<Group> groups;
    for (const auto& subfolder : ListFolder(folder)) {
        if (fs::is_directory(subfolder)) {
            Group& group = groups.emplace_back(Group{subfolder, {}});
            for (const auto& path : ListFolder(subfolder, ".svg")) {
                Sheet& sheet = group.Sheets.emplace_back(Sheet{path, {}, {}, {}});
                jobs.Add(path, [&sheet] { ReadSheet(sheet); });
            }
        }
    }
    if (!jobs.Run()) {
        return;
    }

    for (const auto& group : groups) {
        jobs.Add(group.Folder, [&] { CheckNames(group); });
    }
    if (!jobs.Run()) {
        return;
    }

    std::map<std::string, fs::path> entries;
    for (const auto& group : groups) {
        for (const auto& sheet : group.Sheets) {
            for (const auto& picture : sheet.Pictures) {
                // References into a map survive later insertions. `CheckNames` has ruled out
                // duplicates within a group, so no two jobs write to the same element.
                fs::path& entry = entries[group.Folder.filename().string() + "/" + picture.Id];
                jobs.Add(sheet.Path.string() + "#" + picture.Id, [&] {
                    // The sheet's key covers its full text, so any edit to a sheet renders all its
                    // pictures anew.
                    entry = cache.Get(MakeKey({"trimmed picture", sheet.Key, picture.Id}),
                                      [&](const fs::path& draft, const fs::path& scratch) {
                                          WriteTrimmed(picture, Render(sheet, picture, scratch), draft);
                                      });
                });
            }
        }
    }
    if (!jobs.Run()) {
        return;
    }

    std::string index;
    // The map is sorted by name, so the index does not depend on the order in which jobs finished.
    for (const auto& [name, entry] : entries) {
        output.Copy(entry / "picture.qoi", "art/" + name + ".qoi");
        index += name + " " + ReadFile(entry / "measures.txt") + "\n";
    }
    output.Write("art/index.txt", index);
}

}  // namespace asset_build
