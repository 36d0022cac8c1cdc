// Static random tools: uniform samples, an in-place shuffle and a weighted choice.
//
// `rng` is a generator of its own (Shuffle, SampleWithSeed). It is seeded on first use from
// the engine's shared generator, so a run started with a fixed seed repeats itself.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "generation/RandomPicks.h"
#include "generation/SeededRandom.h"
#include "platform/app/Random.h"

namespace Kavro {

class RandomUtils {
public:
    static SeededRandom& rng() {
        static SeededRandom s_Rng(engine::Random::NextUInt());
        return s_Rng;
    }

    // A uniform element (engine generator); T{} for an empty list.
    template <typename T>
    static T Sample(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    // Reseeds `rng` with `seed`, then picks with it.
    template <typename T>
    static T SampleWithSeed(const std::vector<T>& list, uint32_t seed) {
        rng() = SeededRandom(seed);
        if (list.empty()) return T{};
        return list[static_cast<size_t>(rng().Range(0, static_cast<int>(list.size())))];
    }
    // Fisher-Yates from the end with `rng`.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        ShuffleFromEnd(list, [](int k) { return rng().Range(0, k); });
    }
    // The index chosen with probability proportional to its weight (engine generator).
    template <typename W>
    static int WeightRandom(const std::vector<W>& listWeight) {
        // The engine's value() includes 1; the top end is folded back into [0, 1).
        return WeightedIndex(listWeight, [] {
            const double u = engine::Random::value();
            return u >= 1.0 ? 0.99999994 : u;
        });
    }
};

}  // namespace Kavro
