/*
 * Checks the folders, copies fonts, scenes and resources, builds art and sound, and then removes
 * outputs that no longer have a source. The steps share one `Jobs`, which gathers their errors for
 * the report, and one `Output`.
 */
#include "asset_build/build.h"

#include <stdexcept>
#include <utility>

#include "asset_build/art.h"
#include "asset_build/sound.h"

namespace asset_build {
namespace {

constexpr std::pair<const char*, const char*> Fonts[] = {
    {"fonts/main.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
    {"fonts/main_bold.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"fonts/cjk.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    {"fonts/arabic.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"},
    {"fonts/devanagari.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"},
};

void AddCopy(const fs::path& source, const std::string& name, Jobs& jobs, Output& output) {
    // The job runs after this function has returned, so it holds its own copies of the path and
    // name. `output` is only referenced and must outlive the run.
    jobs.Add(source, [source, name, &output] { output.Copy(source, name); });
}

void AddMirror(const fs::path& folder, const std::string& name, Jobs& jobs, Output& output) {
    for (const auto& path : ListFolder(folder)) {
        // Folders are walked immediately and recursively; only the copying is queued.
        const auto add = fs::is_directory(path) ? AddMirror : AddCopy;
        add(path, name + "/" + path.filename().string(), jobs, output);
    }
}

}  // namespace

Report Build(const Folders& folders) {
    if (!fs::is_directory(folders.Source)) {
        throw std::runtime_error(folders.Source.string() + " is not a folder");
    }
    // `equivalent` reports an error for a missing path, and the output folder may not exist yet.
    if (fs::exists(folders.Out) && fs::equivalent(folders.Source, folders.Out)) {
        throw std::runtime_error("the output folder must not be the source folder");
    }
    Output output(folders.Out);
    Cache cache(folders.Cache.empty() ? folders.Out / ".cache" : folders.Cache);
    Jobs jobs;

    for (const auto& [name, source] : Fonts) {
        AddCopy(source, name, jobs, output);
    }
    for (const char* name : {"scenes", "resources"}) {
        AddMirror(folders.Source / name, name, jobs, output);
    }
    jobs.Run();
    BuildArt(folders.Source / "art", cache, jobs, output);
    BuildSound(folders.Source / "sound", cache, jobs, output);

    // After an error some outputs were never written in this run. Cleaning up then would delete
    // good files from an earlier build.
    if (jobs.Errors().empty()) {
        for (const char* name : {"art", "sound", "fonts", "scenes", "resources"}) {
            output.RemoveStale(name);
        }
    }
    return {cache.ProducedCount(), jobs.Errors()};
}

}  // namespace asset_build
