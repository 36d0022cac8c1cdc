// Xorshift128 with a 32-bit seed spread by a multiplicative step.
#include "platform/app/Random.h"

namespace engine {

void Random::InitState(uint32_t seed) {
    s_State.s0 = seed;
    // The added 1 keeps seed 0 usable: s1 becomes 1, where four zero words would yield zero
    // forever.
    s_State.s1 = s_State.s0 * 1812433253u + 1u;
    s_State.s2 = s_State.s1 * 1812433253u + 1u;
    s_State.s3 = s_State.s2 * 1812433253u + 1u;
}

uint32_t Random::NextUInt() {
    uint32_t t = s_State.s0 ^ (s_State.s0 << 11);
    s_State.s0 = s_State.s1;
    s_State.s1 = s_State.s2;
    s_State.s2 = s_State.s3;
    s_State.s3 = s_State.s3 ^ (s_State.s3 >> 19) ^ t ^ (t >> 8);
    return s_State.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing, so the state does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since INT_MIN to INT_MAX spans 4294967295, too much for an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::value() {
    // 23 bits fit a float exactly, so the largest draw gives exactly 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
