#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zrq/core/language.h"

namespace zrq {

struct LocalTextData {
    std::string key;
    std::string text;
};

/// The framework's texts in one language.
struct LocalizationText {
    /// Stands for a text that is missing.
    static constexpr char empty[] = "####";

    /// Null if the format is unknown, or a comma-separated table has no column `lang_key`. Throws if the content isn't
    /// written in that format.
    static std::shared_ptr<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                      const std::string& lang_key);

    /// The first text with that key, else the default. Without either it logs an error and gives `empty`.
    std::string Get(std::string_view key, const std::string& defValue) const;

    std::vector<LocalTextData> data;
    Language loaded_lang = Language::None;
};

class CSVReader {
public:
    using Row = std::map<std::string, std::string>;

    /// The lines below the header, by column name. A value that reads as a number comes back in its shortest form.
    static std::vector<Row> Read(std::string_view data);
};

}  // namespace zrq
