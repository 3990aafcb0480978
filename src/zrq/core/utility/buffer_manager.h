#pragma once

#include <any>
#include <unordered_map>
#include <variant>

#include "zrq/prelude.h"

namespace zrq {

/// A scratch table that lasts for the run, for handing values from one scene to the next.
class BufferManager {
public:
    using Key = std::variant<std::int64_t, std::string, const engine::Object*>;

    static void SetVar(const Key& key, std::any value) { buffer()[key] = std::move(value); }

    /// `defVar` unless the key holds a `T`.
    template <class T>
    static T GetVar(const Key& key, T defVar = T()) {
        const auto found = buffer().find(key);
        const T* value = found == buffer().end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : defVar;
    }

    static void RemoveVar(const Key& key) {
        if (buffer().erase(key) > 0 && buffer().empty()) {
            buffer() = Table();  // Gives its memory back.
        }
    }

private:
    struct Table : std::unordered_map<Key, std::any> {};

    static Table& buffer() { return RunState<Table>(); }
};

}  // namespace zrq
