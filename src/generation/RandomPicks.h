// The picks shared by the random tools, over any generator.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Kavro {

// Fisher-Yates from the end: for k from the count down to 2, swap element k - 1 with one of
// the first k. `below(k)` returns a uniform integer in [0, k).
template <typename T, typename Below>
void ShuffleFromEnd(std::vector<T>& list, Below&& below) {
    for (size_t k = list.size(); k >= 2; --k) {
        const auto j = static_cast<size_t>(below(static_cast<int>(k)));
        std::swap(list[k - 1], list[j]);
    }
}

// The first index whose running sum of weights exceeds a draw r in [0, sum); 0 when no weight
// is positive. `uniform01` returns a number in [0, 1).
template <typename W, typename Uniform>
int WeightedIndex(const std::vector<W>& weights, Uniform&& uniform01) {
    double sum = 0.0;
    for (const W& w : weights) sum += static_cast<double>(w);
    if (!(sum > 0.0)) return 0;
    const double r = sum * uniform01();
    double running = 0.0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += static_cast<double>(weights[i]);
        if (running > r) return static_cast<int>(i);
    }
    // Rounding left r at the very top: the last positive weight owns it.
    for (size_t i = weights.size(); i-- > 0;)
        if (weights[i] > W{}) return static_cast<int>(i);
    return 0;
}

}  // namespace Kavro
