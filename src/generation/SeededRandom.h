// A random generator of its own, apart from the engine's shared one, for the random tools
// that keep their own sequence (RandomUtils, RandomPro).
#pragma once

#include <cstdint>
#include <random>

namespace Kavro {

class SeededRandom {
public:
    explicit SeededRandom(uint32_t seed) : m_Engine(seed) {}

    uint32_t NextUInt() { return static_cast<uint32_t>(m_Engine()); }
    // Uniform in [0, 1).
    double NextDouble() { return static_cast<double>(NextUInt()) / 4294967296.0; }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const uint64_t span =
            static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<int64_t>((NextUInt() * span) >> 32));
    }

private:
    std::mt19937 m_Engine;
};

}  // namespace Kavro
