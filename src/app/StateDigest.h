// A 32-bit checksum of everything a replay must reproduce: the scene tree (names, active flags,
// transforms, components), the player record, the random generator, game time and the wall
// clock. Two runs that agree on it frame after frame are playing the same game.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class StateDigest {
public:
    // How the state's bytes are folded into the checksum. Recordings of format 1 hold FNV-1a
    // sums, which cost about 170 us a frame on level 1 (a multiply for every byte); later ones
    // hold XXH3 sums, which read the same bytes eight at a time. Both stay, so that an old
    // recording still replays and verifies.
    enum class Hash { Fnv1a, Xxh3 };
    static constexpr Hash kLatest = Hash::Xxh3;
    // The hash of a recording of that format (RecordHeader::format).
    static constexpr Hash OfFormat(int format) { return format <= 1 ? Hash::Fnv1a : Hash::Xxh3; }

    // Reading the player record costs far more than the rest, so a frame's checksum holds it
    // on every 30th frame only (and Compute always does).
    static constexpr int64_t kRecordsEvery = 30;

    static uint32_t Compute(const engine::Scene& scene, Hash hash = kLatest,
                            bool withRecords = true);
    // The checksum recorded after `frame`.
    static uint32_t ForFrame(const engine::Scene& scene, int64_t frame, Hash hash = kLatest) {
        return Compute(scene, hash, frame % kRecordsEvery == 0);
    }

private:
    StateDigest(Hash hash, std::vector<char>& bytes) : m_Hash(hash), m_Bytes(bytes) {}
    static uint32_t Fold(uint64_t h);
    void Add(const void* data, size_t size);
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    template <typename T>
    void AddValue(const T& value) {
        Add(&value, sizeof(T));
    }
    void AddObject(const engine::GameObject& go);

    static constexpr uint64_t kFnvPrime = 1099511628211ull;
    Hash m_Hash;
    uint64_t m_Fnv = 14695981039346656037ull;
    // XXH3 takes the state's bytes in one piece. They are kept between calls so that a recorded
    // frame does not allocate.
    std::vector<char>& m_Bytes;
    size_t m_Size = 0;
};

}  // namespace app
