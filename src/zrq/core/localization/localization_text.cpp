/*
 * Turns the content of a text file into a `LocalizationText` and looks texts up in it. `TryParse`
 * picks the JSON, XML or comma-separated reader by format. The JSON and XML files hold one
 * language, while the comma-separated table has a column for each, so only that reader needs the
 * language's name. `CSVReader` splits such a table into lines, then into fields, and returns rows
 * keyed by column name. Malformed JSON or XML is reported by an exception, which the caller has to
 * catch.
 */
#include "zrq/core/localization/localization_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/system/log.h"

namespace zrq {
namespace {

std::string Trim(std::string_view text, std::string_view unwanted = " \t") {
    const auto first = text.find_first_not_of(unwanted);
    // For ` a b ` the first kept character is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters
    // remain. Text made up of unwanted characters gives an empty string.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(unwanted) - first + 1));
}

/// The lines that aren't empty, however they end.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (auto begin = text.find_first_not_of("\r\n"); begin != text.npos;) {
        const auto end = text.find_first_of("\r\n", begin);
        lines.push_back(text.substr(begin, end - begin));
        // At the last line `end` may be `npos`; the search then gives `npos` too and the loop
        // ends. Lines are cut before quotes are looked at, so a quoted field can't span two lines.
        begin = text.find_first_not_of("\r\n", end);
    }
    return lines;
}

std::vector<std::string> SplitFields(std::string_view line) {
    // Starts with one field, so the result is never empty and callers may use `front()`.
    std::vector<std::string> fields(1);
    bool isQuoted = false;
    for (const char c : line) {
        // Each quote flips the state and stays in the field. `1,"a,b"` gives the two fields `1`
        // and `"a,b"`; a doubled quote flips twice and changes nothing.
        isQuoted ^= c == '"';
        if (c == ',' && !isQuoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

template <class Number>
bool ReadsAs(const std::string& text, Number& number) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The number must fill the whole text, so `12 px` stays text. `from_chars` also accepts `inf`
    // and `nan`, which the last test rejects.
    return error == std::errc() && end == last && std::isfinite(number);
}

// Strips the outer quotes and drops backslashes, then rewrites numbers: `007` becomes `7` and
// `1.50` becomes `1.5`. Whole numbers are tried first, so that long ones don't lose digits in a
// `double`; one too large for `long long` goes on to the decimal branch.
std::string FieldValue(const std::string& field) {
    std::string value = Trim(field, "\"");
    std::erase(value, '\\');
    if (long long whole = 0; ReadsAs(value, whole)) {
        return std::to_string(whole);
    }
    if (double decimal = 0; ReadsAs(value, decimal)) {
        return fmt::to_string(decimal);
    }
    return value;
}

std::shared_ptr<LocalizationText> ParseJson(std::string_view content) {
    auto table = std::make_shared<LocalizationText>();
    const auto document = nlohmann::json::parse(content);
    // Throws if `data` is missing or isn't an array. An entry without `key` or `text` gets an
    // empty string for it.
    for (const auto& entry : document.at("data").get_ref<const nlohmann::json::array_t&>()) {
        table->data.push_back({entry.value("key", ""), entry.value("text", "")});
    }
    return table;
}

std::shared_ptr<LocalizationText> ParseXml(std::string_view content) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(content.data(), content.size()); !result) {
        // pugixml reports errors by its result and doesn't throw, so the failure is turned into an
        // exception, as the JSON reader has it.
        throw std::invalid_argument(result.description());
    }
    const auto root = document.child("LocalizationText");
    if (!root) {
        throw std::invalid_argument("the root element is not LocalizationText");
    }
    auto table = std::make_shared<LocalizationText>();
    // A missing `data` element acts as an empty one in pugixml, so the table then has no entries
    // and no error arises. A missing attribute reads as an empty string.
    for (const auto& entry : root.child("data").children("String")) {
        table->data.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
    }
    return table;
}

std::shared_ptr<LocalizationText> ParseCsv(std::string_view content, const std::string& language) {
    auto rows = CSVReader::Read(content);
    if (rows.empty() || !rows.front().contains(language)) {
        return nullptr;
    }
    auto table = std::make_shared<LocalizationText>();
    for (auto& row : rows) {
        // `operator[]` adds an absent column as an empty string, so a row that ends early gives an
        // empty text.
        table->data.push_back({Trim(row["Keys"]), Trim(row[language])});
    }
    return table;
}

}  // namespace

std::shared_ptr<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                             const std::string& lang_key) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot:
            return ParseJson(content);
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot:
            return ParseXml(content);
        // This format is the comma-separated table. `LoadableLangText` refuses it, so it is
        // reached only by calling `TryParse` directly.
        case TextFormat::Obsolete:
            return ParseCsv(content, lang_key);
        default:
            return nullptr;
    }
}

std::string LocalizationText::Get(std::string_view key, const std::string& defValue) const {
    if (const auto found = std::ranges::find(data, key, &LocalTextData::key); found != data.end()) {
        // A key that is present with an empty text returns that empty text; the default is for
        // absent keys only.
        return found->text;
    }
    if (!defValue.empty()) {
        return defValue;
    }
    engine::Log::Error(fmt::format("LocalizationManager: Text with key '{}'  does not exist .", key));
    return empty;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    const auto lines = SplitLines(data);
    if (lines.empty()) {
        return {};
    }
    // Column names are taken as written, quotes and spaces included, and have to match the names
    // looked up exactly.
    const auto header = SplitFields(lines.front());
    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto fields = SplitFields(lines[line]);
        // A line whose first field is empty, such as `,x`, is skipped.
        if (fields.front().empty()) {
            continue;
        }
        Row& row = rows.emplace_back();
        // Fields beyond the header are ignored, and columns that the line doesn't reach are absent
        // from the row.
        for (std::size_t column = 0; column < std::min(header.size(), fields.size()); ++column) {
            row[header[column]] = FieldValue(fields[column]);
        }
    }
    return rows;
}

}  // namespace zrq
