/*
 * Turns one language's text file into a table and hands it to a callback. An address that isn't a
 * valid URL is read from the resources. For a valid one the disk cache is tried first, and the
 * download runs only if the cache gave no table. These routes meet in `Parse`, which sets
 * `result`, and `Deliver` reports it, null or not. A fresh download is written to the cache last,
 * after the callback has run.
 */
#include "zrq/core/localization/loadable_lang_text.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/web_request.h"
#include "engine/timing/time.h"
#include "zrq/basement/utils.h"
#include "zrq/core/localization/localization_manager.h"

namespace zrq {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Leaves nothing in the name that a file system could read as a way to another folder.
std::string PlainFileName(std::string name) {
    // `unsigned char` matters here, since `std::isalnum` is undefined for negative values.
    // Separators become underscores: `a/b.t` gives `a_b.t`.
    const auto isUnsafe = [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; };
    std::ranges::replace_if(name, isUnsafe, '_');
    return name;
}

/// The file gets its name only once it is whole.
void WriteWhole(const fs::path& file, const std::string& content) {
    // The draft lies in the same folder, so the rename never has to cross file systems.
    const fs::path draft = fs::path(file).concat(".part");
    std::ofstream stream;
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.open(draft, std::ios::binary);
    stream << content;
    // An explicit close flushes the rest and throws if that fails, which the destructor would not
    // do. It must come before the rename.
    stream.close();
    fs::rename(draft, file);
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true)),
      format(format),
      targetLang(targetLang),
      onDone(std::move(onDone)) {
    if (format == TextFormat::none || format == TextFormat::Obsolete) {
        Log::Error("LoadableLangText: are not supported text format " + EnumName(format));
        this->format = TextFormat::none;
        this->onDone = nullptr;
        Dispose();
    }
}

float LoadableLangText::progress() const {
    // Keeps the fraction of the clock: 12.75 gives 0.75.
    return static_cast<float>(std::fmod(Time::Now(), 1));
}

Routine LoadableLangText::GetInstruction() {
    if (!IsValidURL()) {
        ReadResource();
        Deliver();
        co_return;
    }
    const fs::path cache = CachePath();
    ReadCache(cache);
    if (result) {
        Deliver();
        co_return;
    }

    const auto request = WebRequest::Get({.Url = identifier() + LocalizationManager::FileExtension(format)});
    co_await request->Done();
    if (!request->HasError() && !request->Text().empty()) {
        // Parsing throws on malformed content. Caught here, it leaves `result` null, so the
        // callback still runs and reports a failure.
        Utils::Try("LoadableLangText", [&] { Parse(request->Text()); });
    }
    Deliver();

    // The text is in use a frame before the disk is touched. Only content that gave a table is
    // stored.
    co_await NextFrame();
    if (result && !cache.empty()) {
        Utils::Try("LoadableLangText: Write cache error:", [&] { WriteWhole(cache, request->Text()); });
    }
}

void LoadableLangText::Parse(const std::string& content) {
    result = LocalizationText::TryParse(content, format, EnumName(targetLang));
}

void LoadableLangText::ReadResource() {
    Utils::Try("LoadableLangText: could not read resources " + identifier() + "\n", [&] {
        if (const auto content = Resources::LoadText(identifier())) {
            Parse(*content);
        }
    });
}

fs::path LoadableLangText::CachePath() const {
    fs::path path;
    Utils::Try("LoadableLangText", [&] {
        const fs::path folder = Application::CacheFolder().concat(cacheFolder);
        fs::create_directories(folder);
        // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole identifier
        // is taken.
        const std::string name = identifier().substr(identifier().rfind('/') + 1);
        // The version is part of the name, so another version of the application doesn't pick up
        // this file.
        path = folder / PlainFileName(name + Application::Version() + ".t");
    });
    return path;
}

void LoadableLangText::ReadCache(const fs::path& cache) {
    if (std::error_code ignored; !fs::exists(cache, ignored)) {
        return;
    }
    Utils::Try("LoadableLangText: Read cache error:", [&] {
        std::ifstream stream;
        stream.exceptions(std::ios::failbit | std::ios::badbit);
        stream.open(cache, std::ios::binary);
        if (const std::string content(std::istreambuf_iterator<char>(stream), {}); !content.empty()) {
            Parse(content);
        }
    });
    // Content that gave no table is deleted, and the caller goes on to download. The stream was
    // closed at the end of the block above, as some platforms refuse to delete an open file.
    if (!result) {
        Utils::Try("LoadableLangText: Delete cache error:", [&] { fs::remove(cache); });
    }
}

}  // namespace zrq
