#include "zrq/core/store/store_pages.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "zrq/basement/utf8.h"
#include "zrq/basement/utils.h"

namespace zrq {
namespace {

using nlohmann::json;

constexpr auto Nowhere = std::string_view::npos;
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view VersionMarker = ">Current Version<";

/// Reads a page from front to back.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_Rest(text) {}

    /// Moves past each of the marks in turn, or stays if one is missing.
    bool Skip(std::initializer_list<std::string_view> marks) {
        std::size_t position = 0;
        for (const std::string_view mark : marks) {
            position = m_Rest.find(mark, position);
            if (position == Nowhere) {
                return false;
            }
            position += mark.size();
        }
        m_Rest.remove_prefix(position);
        return true;
    }

    /// A page's first mark doesn't count at its very start.
    bool SkipFirst(std::string_view mark) { return !m_Rest.starts_with(mark) && Skip({mark}); }

    std::string Until(std::string_view end) { return Take(m_Rest.find(end)); }
    std::string UntilAnyOf(std::string_view ends) { return Take(m_Rest.find_first_of(ends)); }
    /// Whether a text was read that had no end.
    bool IsCutOff() const { return m_IsCutOff; }
    std::string_view Rest() const { return m_Rest; }

private:
    std::string Take(std::size_t length) {
        m_IsCutOff |= length == Nowhere;
        return std::string(m_Rest.substr(0, length));
    }

    std::string_view m_Rest;
    bool m_IsCutOff = false;
};

/// The page without its head and foot, which hold only scripts and links. Empty if nothing is left.
std::string_view Middle(std::string_view page, std::size_t head, std::size_t foot) {
    return page.size() > head + foot ? Utf8::Slice(page, head, page.size() - foot) : std::string_view();
}

std::string Shorten(const std::string& description) {
    return Utf8::Length(description) > 100 ? std::string(Utf8::Prefix(description, 95)) + "..." : description;
}

/// The number around the first full stop; empty if that is no version.
std::string VersionIn(std::string_view text) {
    const std::size_t stop = text.find('.');
    const std::size_t end = text.find('<', stop);
    if (end == Nowhere) {
        return {};
    }
    const std::size_t begin = text.substr(0, stop).find_last_not_of(Digits) + 1;
    const std::string_view version = text.substr(begin, end - begin);
    return std::string(StorePages::ParseVersion(version) ? version : "");
}

std::optional<std::string> IdUntil(Scanner& scanner, std::string_view end) {
    std::string id = scanner.Until(end);
    return scanner.IsCutOff() ? std::nullopt : std::optional(std::move(id));
}

/// Visits the record's fields in the order they are written in.
void ForEachField(auto& record, auto visit) {
    visit("artworkUrl100", record.artworkUrl100);
    visit("ipadScreenshotUrls", record.ipadScreenshotUrls);
    visit("trackName", record.trackName);
    visit("description", record.description);
    visit("trackId", record.trackId);
    visit("artistId", record.artistId);
    visit("version", record.version);
    visit("bundleId", record.bundleId);
    visit("updateDisabled", record.updateDisabled);
}

ApplicationInfo ToRecord(const json& object) {
    const auto& members = object.get_ref<const json::object_t&>();
    ApplicationInfo record;
    ForEachField(record, [&](const char* name, auto& field) {
        if (const auto found = members.find(name); found != members.end() && !found->second.is_null()) {
            const json& value = found->second;
            if (value.is_number()) {
                json(value.dump()).get_to(field);  // The lookup service gives its ids as numbers.
            } else {
                value.get_to(field);
            }
        }
    });
    return record;
}

}  // namespace

ApplicationInfo StorePages::ReadRecord(std::string_view text) {
    return ToRecord(json::parse(text));
}

std::string StorePages::WriteRecord(const ApplicationInfo& record) {
    nlohmann::ordered_json object;
    ForEachField(record, [&](const char* name, const auto& field) { object[name] = field; });
    return object.dump();
}

std::string_view StorePages::AndroidAppText(std::string_view page) {
    return page.size() > 350'000 ? Middle(page, 220'000, 30'000) : page;
}

std::optional<ApplicationInfo> StorePages::ParseAndroidApp(std::string_view page, ApplicationInfo info) {
    const std::string text = Utf8::ReplaceInvalid(AndroidAppText(page));
    Scanner scanner(text);
    if (!scanner.SkipFirst("<img src=\"")) {
        return std::nullopt;
    }
    info.artworkUrl100 = scanner.Until("\"");
    if (scanner.Skip({"itemprop=\"name\">", ">"})) {
        info.trackName = Utils::UnencodeHtml(scanner.Until("<"));
    }
    if (scanner.Skip({std::string("href=\"/") + ApplicationInfo::androidAccountIdPrefix})) {
        info.artistId = ApplicationInfo::androidAccountIdPrefix + scanner.Until("\"");
    }
    if (scanner.Skip({"data-screenshot-item-index=", "srcset=\""})) {
        info.SetImageURL(scanner.UntilAnyOf(" \""));
    }
    // The last two may come in either order.
    if (Scanner ahead = scanner; ahead.Skip({VersionMarker})) {
        info.version = VersionIn(ahead.Rest());
    }
    if (scanner.Skip({"<meta itemprop=\"description\" ", "content=\""})) {
        info.description = Shorten(scanner.Until("\">"));
    }
    return scanner.IsCutOff() ? std::nullopt : std::optional(std::move(info));
}

ApplicationInfoLoader::AppiOSLookup StorePages::ParseiOSLookup(std::string_view page) {
    try {
        const json answer = json::parse(Utf8::ReplaceInvalid(page));
        ApplicationInfoLoader::AppiOSLookup lookup;
        for (const json& result : answer.at("results").get_ref<const json::array_t&>()) {
            lookup.results.push_back(ToRecord(result));
        }
        return lookup;
    } catch (const json::exception&) {
        return {};
    }
}

std::optional<std::string> StorePages::ParseAndroidAccount(std::string_view page) {
    const std::string text = Utf8::ReplaceInvalid(Middle(page, 190'000, 20'000));
    Scanner scanner(text);
    const bool isFound = scanner.SkipFirst("<a href=\"/store/apps/details?id=");
    return isFound ? IdUntil(scanner, "\"") : std::nullopt;
}

std::optional<std::string> StorePages::ParseiOSAccount(std::string_view page, const std::string& storeRoot) {
    const std::string text = Utf8::ReplaceInvalid(Middle(page, 15'000, 85'000));
    Scanner scanner(text);
    const bool isFound = scanner.SkipFirst(storeRoot + "/us/app/") && scanner.Skip({"&quot;targetId&quot;:&quot;"});
    return isFound ? IdUntil(scanner, "&quot;") : std::nullopt;
}

StorePages::VersionNote StorePages::FindVersion(std::string_view page) {
    using enum VersionNote::Kind;
    constexpr std::size_t windowLength = 120;

    const std::string text = Utf8::ReplaceInvalid(page);
    Scanner scanner(text);
    if (!scanner.SkipFirst(VersionMarker)) {
        return {NoMarker};
    }
    const std::string window(Utf8::Prefix(scanner.Rest(), windowLength));
    if (Utf8::Length(window) < windowLength) {
        return {Unreadable, window};
    }
    for (scanner = Scanner(window); scanner.Skip({">"});) {
        if (scanner.Rest().empty() || Digits.find(scanner.Rest().front()) != Nowhere) {
            const std::string text = scanner.Until("<");
            return {scanner.IsCutOff() ? Unreadable : Found, window, text};
        }
    }
    return {NoNumber, window};
}

std::optional<StorePages::Version> StorePages::ParseVersion(std::string_view text) {
    Version version{};
    for (std::size_t count = 0; count < version.size(); ++count) {
        const std::string_view part = text.substr(0, text.find('.'));
        if (part.find_first_not_of(Digits) != Nowhere ||
            std::from_chars(part.data(), part.data() + part.size(), version[count]).ec != std::errc()) {
            break;
        }
        if (part.size() == text.size()) {
            return count > 0 ? std::optional(version) : std::nullopt;
        }
        text.remove_prefix(part.size() + 1);
    }
    return std::nullopt;
}

}  // namespace zrq
