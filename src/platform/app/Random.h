// The shared random generator: the only source of chance in the game. Seeded by the command
// line or by tests, so that a board is a function of its seed.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();
    static uint32_t NextUInt();
    // The whole generator state, to save and restore around an isolated draw.
    struct State {
        uint32_t s0, s1, s2, s3;
    };
    static State state() { return s_State; }
    static void set_state(State s) { s_State = s; }

private:
    static inline State s_State{123456789u, 362436069u, 521288629u, 88675123u};
};

}  // namespace engine
