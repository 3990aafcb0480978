/*
 * Feeds arbitrary bytes to the parsers for preferences, language files, store pages and rating
 * texts. The environment picks one reader by name, and libFuzzer then calls it over and over. A
 * reader returns whether the bytes made sense to it; refusing them is fine, while a broken promise
 * or an unexpected exception ends the process, which the fuzzer reports as a find.
 */
#include "readers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/system/preferences.h"
#include "game/shell/rate/rate_me_text.h"
#include "zrq/core/localization/localization_text.h"
#include "zrq/core/store/store_pages.h"

namespace fuzz {
namespace {

using engine::Preferences;
using zrq::StorePages;

// Aborts instead of returning, since libFuzzer notices a crash but pays no heed to what a reader
// returns.
void Require(bool holds, const char* promise) {
    if (!holds) {
        std::cerr << "Broken promise: " << promise << '\n';
        std::abort();
    }
}

bool ReadPreferences(std::string_view bytes) {
    const auto table = Preferences::Parse(bytes);
    // Compares the parsed tables, not the bytes, because different input may stand for the same
    // table.
    Require(!table || Preferences::Parse(Preferences::Serialize(*table)) == table, "saving loses nothing");
    return table.has_value();
}

template <zrq::TextFormat Format, class Refusal>
bool ReadLanguage(std::string_view bytes) {
    try {
        return !zrq::LocalizationText::TryParse(bytes, Format, "English")->data.empty();
    } catch (const Refusal&) {
        return false;
    }
}

bool IsRecord(const std::optional<zrq::ApplicationInfo>& record) {
    if (record) {
        const std::string cached = StorePages::WriteRecord(*record);
        // Compares two written forms, so a field that reading drops or alters shows up as a
        // difference in the text.
        Require(StorePages::WriteRecord(StorePages::ReadRecord(cached)) == cached, "the cache keeps a record whole");
    }
    return record.has_value();
}

/// Of a long page only the middle is read. This puts the bytes there.
std::string Padded(std::size_t head, std::string_view bytes, std::size_t foot) {
    return std::string(head + bytes.size() + foot, ' ').replace(head, bytes.size(), bytes);
}

bool ReadStoreAccount(std::string_view bytes) {
    // The padding makes a page of 210,000 characters plus the input for one parser and 100,000
    // plus the input for the other. The second runs when the first finds nothing.
    return StorePages::ParseAndroidAccount(Padded(190'000, bytes, 20'000)) ||
           StorePages::ParseiOSAccount(Padded(15'000, bytes, 85'000), "https://store");
}

bool ReadStorePage(std::string_view bytes) {
    const auto lookup = StorePages::ParseiOSLookup(bytes).results;
    // Counting visits all results, so IsRecord checks each of them; a search would stop at the
    // first. Both flags are worked out before the return so that || cannot skip their parsers.
    const bool hasResults = std::count_if(lookup.begin(), lookup.end(), IsRecord) > 0;
    const bool hasVersion = StorePages::ParseVersion(StorePages::FindVersion(bytes).Text).has_value();
    return IsRecord(StorePages::ParseAndroidApp(bytes)) || hasResults || hasVersion;
}

bool ReadRateTexts(std::string_view bytes) {
    const auto texts = game::ParseRateMeText(bytes);
    for (const auto& [language, text] : texts) {
        Require(text.find_first_of("\r\n") == std::string::npos, "a text is one line");
    }
    return game::ParseRateMeClipName(bytes) || !texts.empty();
}

}  // namespace

const std::map<std::string, Reader>& Readers() {
    // The keys are the values READER may have. The map is built on the first call and shared from
    // then on.
    static const std::map<std::string, Reader> readers{
        {"preferences", ReadPreferences},
        {"language_json", ReadLanguage<zrq::TextFormat::JsonSingleRoot, nlohmann::json::exception>},
        {"language_xml", ReadLanguage<zrq::TextFormat::XmlSingleRoot, std::invalid_argument>},
        {"store_accounts", ReadStoreAccount},
        {"store_pages", ReadStorePage},
        {"rate_texts", ReadRateTexts},
    };
    return readers;
}

}  // namespace fuzz

/// libFuzzer's way in. scripts/fuzz names the reader in the environment.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Looked up on the first input and kept for the whole run. A name that is not in the map makes
    // at throw, so a misspelt reader stops the run at once.
    static const fuzz::Reader read = fuzz::Readers().at(std::getenv("READER"));
    // The bytes are passed as a view with their length, without a copy and without a closing zero,
    // so readers must not go past the end.
    read({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
