#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zrq {

/// Values kept once each in the order they were added, which may be added and removed while the list is walked.
template <class T>
class ListenerList {
public:
    void Add(T value) {
        if (std::ranges::find(m_Entries, value, &Entry::Value) == m_Entries.end()) {
            m_Entries.push_back({++m_LastSerial, std::move(value)});
        }
    }
    void Remove(const T& value) {
        RemoveIf([&](const T& held) { return held == value; });
    }
    void RemoveIf(auto matches) {
        std::erase_if(m_Entries, [&](const Entry& entry) { return matches(entry.Value); });
    }
    void Clear() { m_Entries.clear(); }
    std::size_t Size() const { return m_Entries.size(); }

    std::vector<T> ToVector() const {
        std::vector<T> values;
        for (const Entry& entry : m_Entries) {
            values.push_back(entry.Value);
        }
        return values;
    }

    /// A value removed on the way is not visited. One added on the way is, unless the last was being visited.
    void Walk(auto visit) const {
        for (auto next = m_Entries.begin(); next != m_Entries.end();) {
            const Entry entry = *next;
            const bool isLast = next + 1 == m_Entries.end();
            visit(entry.Value);
            next = isLast ? m_Entries.end() : std::ranges::upper_bound(m_Entries, entry.Serial, {}, &Entry::Serial);
        }
    }

private:
    struct Entry {
        std::uint64_t Serial;
        T Value;
    };

    std::vector<Entry> m_Entries;
    std::uint64_t m_LastSerial = 0;
};

}  // namespace zrq
