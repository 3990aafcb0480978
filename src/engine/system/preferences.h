#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small values that last from one run to the next. They reach the disk on `Save`, on pause and on quit.
/// A key that is missing or holds another type reads as the fallback. A bool is an int.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) != 0; }

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value); }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static const Table& All();

    /// Replaces the file in one step if anything has changed. A failure is logged and leaves the old file.
    static bool Save();
    /// Empty when the run has no data folder, and so keeps nothing.
    static std::filesystem::path File();

    /// The file's text, a JSON object.
    static std::string Serialize(const Table& table);
    /// Nothing if the text is damaged.
    static std::optional<Table> Parse(std::string_view text);
};

}  // namespace engine
