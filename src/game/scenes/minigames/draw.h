#pragma once

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/random.h"

namespace game {

/// A mini-game's data has too few entries for its rules.
class NothingToDraw : public std::runtime_error {
public:
    explicit NothingToDraw(const std::string& what) : std::runtime_error("Too few " + what + " to draw from.") {}
};

/// Any one of the entries that fit, each as likely as the next. Throws `NothingToDraw` if none does.
template <class T>
T DrawFrom(std::vector<T> entries, const char* what, auto fits) {
    engine::Random::Shuffle(entries);
    const auto found = std::ranges::find_if(entries, fits);
    if (found == entries.end()) {
        throw NothingToDraw(what);
    }
    return *found;
}

/// The same for an index into the list, other than `last`.
int DrawIndex(const auto& list, const char* what, int last) {
    std::vector<int> indices(list.size());
    std::iota(indices.begin(), indices.end(), 0);
    return DrawFrom(std::move(indices), what, [=](int index) { return index != last; });
}

}  // namespace game
