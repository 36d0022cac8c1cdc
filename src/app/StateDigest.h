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
    // How the state is folded into the checksum, by recording format (RecordHeader::format).
    // All stay, so that an old recording still replays and verifies.
    enum class Hash {
        // Format 1: FNV-1a over the state's bytes, the whole scene walked, a multiply a byte.
        Fnv1a,
        // Format 2: XXH3 over the same bytes, which it reads eight at a time.
        Xxh3,
        // Format 3: XXH3 again, but every object's share is the hash of its own bytes and its
        // children's shares, kept with the object until the object or something below it
        // changes (GameObject::treeChanged), so a frame hashes only the branches that changed.
        Xxh3Tree,
    };
    static constexpr Hash kLatest = Hash::Xxh3Tree;
    static constexpr Hash OfFormat(int format) {
        return format <= 1 ? Hash::Fnv1a : format == 2 ? Hash::Xxh3 : Hash::Xxh3Tree;
    }

    // Reading the player record costs far more than the rest, so a frame's checksum holds it
    // on every 30th frame only (and Compute always does).
    static constexpr int64_t kRecordsEvery = 30;

    static uint32_t Compute(const engine::Scene& scene, Hash hash = kLatest,
                            bool withRecords = true);
    // Xxh3Tree's checksum with every object's share made afresh, whatever the marks say: what
    // Compute must give if every change marked what it changed.
    static uint32_t ComputeAfresh(const engine::Scene& scene, bool withRecords = true);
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
    void AddOwn(const engine::GameObject& go);
    uint64_t Share(const engine::GameObject& go, bool trustMarks);
    static uint32_t Take(const engine::Scene& scene, Hash hash, bool withRecords, bool trustMarks);

    static constexpr uint64_t kFnvPrime = 1099511628211ull;
    Hash m_Hash;
    uint64_t m_Fnv = 14695981039346656037ull;
    // XXH3 takes the state's bytes in one piece. They are kept between calls so that a recorded
    // frame does not allocate.
    std::vector<char>& m_Bytes;
    size_t m_Size = 0;
};

}  // namespace app
