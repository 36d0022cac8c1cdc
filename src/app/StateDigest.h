// A 32-bit checksum of everything a replay must reproduce: the scene tree (names, active flags,
// transforms, components), the player record, the random generator, game time and the wall
// clock. Two runs that
// agree on it frame after frame are playing the same game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace app {

class StateDigest {
public:
    // Reading the player record costs far more than the rest, so a frame's checksum holds it
    // on every 30th frame only (and Compute always does).
    static constexpr int64_t kRecordsEvery = 30;

    static uint32_t Compute(const engine::Scene& scene, bool withRecords = true);
    // The checksum recorded after `frame`.
    static uint32_t ForFrame(const engine::Scene& scene, int64_t frame) {
        return Compute(scene, frame % kRecordsEvery == 0);
    }

    // FNV-1a, 64-bit, folded to 32 bits at the end.
    void Add(const void* data, size_t size);
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    template <typename T>
    void AddValue(const T& value) {
        Add(&value, sizeof(T));
    }
    uint32_t Value() const { return static_cast<uint32_t>(m_Hash ^ (m_Hash >> 32)); }

private:
    uint64_t m_Hash = 14695981039346656037ull;
};

}  // namespace app
