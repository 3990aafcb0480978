#pragma once

#include <filesystem>

#include "zrq/core/localization/localization_text.h"
#include "zrq/core/path_info.h"
#include "zrq/core/scenes/loadable.h"

namespace zrq {

/// Loads one language's text table: from the resources, or from an https address by way of a cache on disk.
class LoadableLangText final : public LoadableObject {
public:
    /// The table or null, whether there is one, and its language.
    using LoadResult = Action<std::shared_ptr<LocalizationText>, bool, Language>;

    static constexpr char cacheFolder[] = "/CachedText/";

    /// With a format that it can't load it is done at once, and never calls back.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

    /// Goes round and round, for the real one is unknown.
    float progress() const override;

private:
    Routine GetInstruction() override;

    void Parse(const std::string& content);
    void Deliver() const { onDone(result, result != nullptr, targetLang); }
    void ReadResource();
    /// Empty if the folder can't be made.
    std::filesystem::path CachePath() const;
    void ReadCache(const std::filesystem::path& cache);

    TextFormat format;
    Language targetLang;
    LoadResult onDone;
    std::shared_ptr<LocalizationText> result;
};

}  // namespace zrq
