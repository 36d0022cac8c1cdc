// A random generator object with sampling, filtering, shuffling and weighted choice, for code
// that wants its own reproducible sequence (seeded), apart from the shared one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "generation/RandomPicks.h"
#include "generation/SeededRandom.h"
#include "platform/math/Vector3.h"

namespace Kavro {

class RandomPro {
public:
    // Seeded from the engine's shared generator.
    RandomPro();
    explicit RandomPro(uint32_t seed) : m_RNG(seed) {}

    bool BinaryChoice() { return m_RNG.NextDouble() < 0.5; }
    // [min, max], max included.
    int RangeFromTo(int min, int max) { return Range(min, max + 1); }
    // [min, max).
    int Range(int min, int max) { return m_RNG.Range(min, max); }
    float Range(float min, float max) {
        return min + (max - min) * static_cast<float>(m_RNG.NextDouble());
    }
    // Three independent uniforms in [-1, 1): a point in the cube around the origin.
    engine::Vector3 InsideUnitSphere();

    template <typename T>
    T Sample(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(Range(0, static_cast<int>(list.size())))];
    }
    // The first element, in a shuffled order, that passes `filter`; none when nothing does.
    template <typename T>
    std::optional<T> SampleWhere(const std::vector<T>& list,
                                 const std::function<bool(const T&)>& filter) {
        m_ListIndex.clear();
        for (int i = 0; i < static_cast<int>(list.size()); ++i) m_ListIndex.push_back(i);
        Shuffle(m_ListIndex);
        for (int i : m_ListIndex)
            if (filter(list[static_cast<size_t>(i)])) return list[static_cast<size_t>(i)];
        return std::nullopt;
    }
    template <typename T>
    void Shuffle(std::vector<T>& list) {
        ShuffleFromEnd(list, [this](int k) { return Range(0, k); });
    }
    template <typename W>
    int WeightRandom(const std::vector<W>& listWeight) {
        return WeightedIndex(listWeight, [this] { return m_RNG.NextDouble(); });
    }
    // The key-weight pair at the chosen index of the map's values (in key order); a default
    // pair for an empty map.
    template <typename K, typename W>
    std::pair<K, W> WeightRandom(const std::map<K, W>& dictWeight) {
        if (dictWeight.empty()) return {};
        std::vector<W> weights;
        weights.reserve(dictWeight.size());
        for (const auto& kv : dictWeight) weights.push_back(kv.second);
        auto it = dictWeight.begin();
        std::advance(it, WeightRandom(weights));
        return *it;
    }

private:
    SeededRandom m_RNG;
    std::vector<int> m_ListIndex;
};

}  // namespace Kavro
