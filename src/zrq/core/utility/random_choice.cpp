#include "zrq/core/utility/random_choice.h"

#include <algorithm>
#include <numeric>

namespace zrq {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
    std::vector<float> lookups;
    for (const float weight : weights) {
        lookups.push_back(weight / sum + (lookups.empty() ? 0 : lookups.back()));
    }
    return lookups;
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
    return lookups.empty() ? -1 : binary_search(engine::Random::Value(), lookups);
}

int WeightedRandom::binary_search(float needle, const std::vector<float>& lookups) {
    if (lookups.size() < 2) {
        return 0;
    }
    // Rounding may leave the last sum just below 1, and so below the needle.
    return static_cast<int>(std::ranges::lower_bound(lookups, std::min(needle, lookups.back())) - lookups.begin());
}

}  // namespace zrq
