#pragma once

#include <cstdlib>
#include <vector>

#include "engine/math/random.h"

namespace zrq {

/// A list that hands out its elements in a shuffled order, round and round.
template <class T>
class RandomList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    /// Shuffles first if the list has grown or shrunk by more than one since the last time.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) {
            return T();
        }
        if (std::abs(count - last_shuffled) > 1) {
            engine::Random::Shuffle(*this);
            last_shuffled = count;
            m_Index = 0;
        }
        m_Index = (m_Index + 1) % count;
        return (*this)[m_Index];
    }

    void ForceShuffle() { last_shuffled = NeverShuffled; }
    /// Of the element handed out last.
    int index() const { return m_Index; }

private:
    static constexpr int NeverShuffled = -3;

    int last_shuffled = NeverShuffled;
    int m_Index = 0;
};

/// Draws an index, each as likely as its weight; -1 if there are none.
class WeightedRandom {
public:
    static int RandomW(const std::vector<float>& weights) { return PrecalculatedRandomW(CalcLookups(weights)); }
    /// The running sums of the weights, as fractions of their total.
    static std::vector<float> CalcLookups(const std::vector<float>& weights);
    static int PrecalculatedRandomW(const std::vector<float>& lookups);
    /// The entry whose share holds `needle`.
    static int binary_search(float needle, const std::vector<float>& lookups);
};

}  // namespace zrq
