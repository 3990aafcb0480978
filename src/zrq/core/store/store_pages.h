#pragma once

#include <array>
#include <optional>

#include "zrq/core/store/application_info.h"

namespace zrq {

/// Reads what the stores send. These functions take any bytes and need no running engine; a page that is too short or
/// cut off gives nothing. Bytes that are not UTF-8 are read as U+FFFD, so only what is looked for decides.
class StorePages {
public:
    /// Major, minor, build and revision.
    using Version = std::array<int, 4>;

    /// What an Android application page says of the current version.
    struct VersionNote {
        enum class Kind {
            NoMarker,
            NoNumber,    ///< The marker is there, but no version follows it.
            Unreadable,  ///< Cut off.
            Found,
        };

        Kind Result;
        std::string Window;  ///< The text that was searched.
        std::string Text;
    };

    /// From JSON. Throws if that is damaged.
    static ApplicationInfo ReadRecord(std::string_view json);
    static std::string WriteRecord(const ApplicationInfo& record);

    /// The part of an application page that is read: of a long one, only the middle.
    static std::string_view AndroidAppText(std::string_view page);
    /// `info`, with what the page says filled in.
    static std::optional<ApplicationInfo> ParseAndroidApp(std::string_view page, ApplicationInfo info = {});
    static ApplicationInfoLoader::AppiOSLookup ParseiOSLookup(std::string_view page);

    // The id of the first application on a developer's page.

    static std::optional<std::string> ParseAndroidAccount(std::string_view page);
    static std::optional<std::string> ParseiOSAccount(std::string_view page, const std::string& storeRoot);

    static VersionNote FindVersion(std::string_view page);
    /// Two to four numbers with dots between them. Those left out count as 0.
    static std::optional<Version> ParseVersion(std::string_view text);
};

}  // namespace zrq
