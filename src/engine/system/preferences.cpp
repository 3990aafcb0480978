/*
 * Keeps a table of typed values in memory for the run, backed by a JSON file. The first use of the
 * table loads the file through the `Store` constructor. Setters and deletions change only the
 * table and mark it; `Save` writes the whole table if it is marked, and clears the mark only on
 * success, so that a failed save is tried again by the next.
 */
#include "engine/system/preferences.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/engine.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    // Runs while `RunState<Store>()` is still making the store, so nothing called from here, such
    // as `File` or `Parse`, may use the table: it would start making another store, without end.
    Store() {
        const fs::path file = Preferences::File();
        std::error_code error;
        if (!fs::exists(file, error)) {
            return;
        }
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        // An empty file fails to parse as well, and so counts as damaged.
        if (auto table = Preferences::Parse(text.view())) {
            Values = std::move(*table);
            return;
        }
        // Moved aside because the next `Save` would replace it.
        const std::string aside = file.string() + ".damaged";
        fs::rename(file, aside, error);
        Log::Warning(fmt::format("The preferences are damaged; starting afresh. The old file {} {}.",
                                 error ? "could not be moved to" : "is now", aside));
    }

    Preferences::Table Values;
    bool HasChanged = false;
};

template <class T>
T Get(std::string_view key, T fallback) {
    const auto& values = Preferences::All();
    const auto found = values.find(key);
    // Types aren't converted: a key set to the int 3 reads through `GetFloat` as the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Preferences::Value value) {
    auto& store = RunState<Store>();
    const auto found = store.Values.find(key);
    // Comparing variants compares their types too, so going from the int 1 to the float 1 is a
    // change. Setting an equal value leaves the mark alone and can spare `Save` a write.
    if (found == store.Values.end() || found->second != value) {
        store.Values.insert_or_assign(std::string(key), std::move(value));
        store.HasChanged = true;
    }
}

std::error_code WriteAndSync(const fs::path& path, std::string_view text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool isSound = file >= 0;
    while (isSound && !text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        // A write may take only a part: if it takes 60 of 100 bytes, the next round offers the
        // other 40. An interrupted call takes nothing and is repeated.
        isSound = written >= 0 || errno == EINTR;
        text.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    // Built before `close`, which could overwrite `errno`. Without the `fsync`, the rename could
    // reach the disk before the text does.
    const std::error_code error(isSound && fsync(file) == 0 ? 0 : errno, std::generic_category());
    if (file >= 0) {
        close(file);
    }
    return error;
}

/// Whenever the process dies, the file is either the old one or the new.
std::error_code Replace(const fs::path& file, std::string_view text) {
    // Kept beside the file because a rename is a single step only within one file system.
    const fs::path draft = file.string() + ".new";
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::error_code error = WriteAndSync(draft, text);
    if (!error) {
        fs::rename(draft, file, error);
    }
    if (error) {
        fs::remove(draft, ignored);
    }
    return error;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool Preferences::HasKey(std::string_view key) {
    return All().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    auto& store = RunState<Store>();
    // `|=` keeps an earlier mark when the key isn't there.
    store.HasChanged |= store.Values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    auto& store = RunState<Store>();
    store.Values.clear();
    store.HasChanged = true;
}

const Preferences::Table& Preferences::All() {
    return RunState<Store>().Values;
}

bool Preferences::Save() {
    auto& store = RunState<Store>();
    // Having no file to write to counts as success.
    if (!store.HasChanged || File().empty()) {
        return true;
    }
    if (const std::error_code error = Replace(File(), Serialize(store.Values))) {
        Log::Error(fmt::format("Could not save the preferences to {}: {}.", File().string(), error.message()));
        return false;
    }
    store.HasChanged = false;
    return true;
}

fs::path Preferences::File() {
    const fs::path& folder = Engine::Settings().DataFolder;
    return folder.empty() ? folder : folder / "preferences.json";
}

std::string Preferences::Serialize(const Table& table) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : table) {
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // Bytes that aren't valid UTF-8 become replacement characters; the strict handler would throw.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Preferences::Table> Preferences::Parse(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which the check for an object also
    // turns away.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    // A value that fits no type is left out, and costs none of the others.
    Table table;
    for (const auto& [key, value] : json.items()) {
        // A double holds every 32-bit integer exactly, so the range can be checked on it:
        // 3000000000 is above 2147483647 and is left out instead of being cut down.
        const double number = value.is_number() ? value.get<double>() : 0;
        if (value.is_string()) {
            table[key] = value.get<std::string>();
        } else if (value.is_number_integer() && number >= INT32_MIN && number <= INT32_MAX) {
            table[key] = static_cast<int>(number);
        } else if (value.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) {
            // The float 2 is written as 2.0, so it comes back here and not as an int.
            table[key] = static_cast<float>(number);
        }
    }
    return table;
}

}  // namespace engine
