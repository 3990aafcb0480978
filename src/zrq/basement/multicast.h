#pragma once

#include <algorithm>

#include "zrq/basement/utils.h"

namespace zrq {

/// Listeners whose failures are logged under the caller's prefix. Unlike a `SafeEvent`, it keeps one that throws, and
/// calls one that was added twice two times.
template <class... Args>
class Multicast {
public:
    using Listener = Action<Args...>;

    void operator+=(Listener listener) {
        if (listener) {
            m_Listeners.push_back(std::move(listener));
        }
    }
    void operator-=(const Listener& listener) {
        if (const auto found = std::ranges::find(m_Listeners, listener); found != m_Listeners.end()) {
            m_Listeners.erase(found);
        }
    }

    explicit operator bool() const {
        return std::ranges::any_of(m_Listeners, [](const Listener& listener) { return static_cast<bool>(listener); });
    }
    auto begin() const { return m_Listeners.begin(); }
    auto end() const { return m_Listeners.end(); }

    /// Reaches those that were listening when it began.
    void Invoke(std::string_view prefix, Args... args) const {
        for (const Listener& listener : std::vector(m_Listeners)) {
            Utils::Try(prefix, [&] { listener(args...); });
        }
    }

private:
    std::vector<Listener> m_Listeners;
};

}  // namespace zrq
