// Walks the scene and the engine's global state into a checksum.
#include "app/StateDigest.h"

#include <xxhash.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "data/PlayerSecret.h"
#include "framework/Pool.h"

#include "platform/app/Random.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace app {

// Turns the game's state into a byte sequence and hashes it to 32 bits. Take drives a run: global
// values first, then the roots, through AddObject for the two flat hashes or Share for the tree
// hash. All bytes pass through Add, which mixes them in at once for FNV-1a but for XXH3 only
// appends them to the buffer, hashed later. The order and width of the values belong to the
// recording format, so changing either makes older recordings fail to verify.
void StateDigest::Add(const void* data, size_t size) {
    if (m_Hash == Hash::Fnv1a) {
        // Hashed as it comes: the multiplies then overlap the walk's waits on memory.
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            m_Fnv ^= bytes[i];
            m_Fnv *= kFnvPrime;
        }
        return;
    }
    // At least doubles: 40 more bytes after 65530 in a 65536-byte buffer give 131072, not 65570.
    if (m_Size + size > m_Bytes.size()) m_Bytes.resize(std::max(2 * m_Bytes.size(), m_Size + size));
    std::memcpy(m_Bytes.data() + m_Size, data, size);
    m_Size += size;
}

// Both halves count: 0x0000000100000003 folds to 3 ^ 1 = 2.
uint32_t StateDigest::Fold(uint64_t h) {
    return static_cast<uint32_t>(h ^ (h >> 32));
}

void StateDigest::AddObject(const engine::GameObject& go) {
    AddOwn(go);
    for (const auto& child : go.transform()->children()) AddObject(*child);
}

uint64_t StateDigest::Share(const engine::GameObject& go, bool trustMarks) {
    if (trustMarks && !go.treeChanged()) return go.treeSummary();
    const auto& children = go.transform()->children();
    // Children first, so that their bytes are gone from the buffer before this object's go in.
    for (const auto& child : children) Share(*child, trustMarks);
    // The buffer serves as a stack: this object's bytes sit above whatever Take has already
    // written, and resetting m_Size below removes them again.
    const size_t start = m_Size;
    AddOwn(go);
    // Read from the child, not from Share's return value, so each share must be stored even when
    // the marks are ignored.
    for (const auto& child : children) AddValue(child->treeSummary());
    const uint64_t share = XXH3_64bits(m_Bytes.data() + start, m_Size - start);
    m_Size = start;
    go.KeepTreeSummary(share);
    return share;
}

void StateDigest::AddOwn(const engine::GameObject& go) {
    Add(go.name());
    AddValue(go.activeSelf());
    const engine::Transform* t = go.transform();
    const engine::Vector3 p = t->localPosition();
    const engine::Quaternion q = t->localRotation();
    const engine::Vector3 s = t->localScale();
    // Hashed as raw bits, so 0.0 and -0.0 count as different.
    const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
    Add(values, sizeof(values));
    AddValue(go.components().size());
    for (const auto& c : go.components()) {
        if (!c->IsBehaviour()) continue;
        const auto* b = static_cast<const engine::Behaviour*>(c.get());
        AddValue(b->enabled());
        AddValue(b->RoutineCount());
    }
    AddValue(t->children().size());
}

uint32_t StateDigest::Compute(const engine::Scene& scene, Hash hash, bool withRecords) {
    return Take(scene, hash, withRecords, true);
}

uint32_t StateDigest::ComputeAfresh(const engine::Scene& scene, bool withRecords) {
    return Take(scene, Hash::Xxh3Tree, withRecords, false);
}

uint32_t StateDigest::Take(const engine::Scene& scene, Hash hash, bool withRecords,
                           bool trustMarks) {
    thread_local std::vector<char> bytes(1 << 16);
    StateDigest d(hash, bytes);
    d.AddValue(engine::Time::frameCount());
    d.AddValue(engine::Time::timeAsDouble());
    const engine::Random::State r = engine::Random::state();
    const uint32_t rs[] = {r.s0, r.s1, r.s2, r.s3};
    d.Add(rs, sizeof(rs));
    // A running wall clock differs between runs, so only a fixed one may enter the checksum.
    if (engine::Clock::IsFixed()) d.AddValue(engine::Clock::UtcNow().Ticks());
    if (const auto* player = withRecords ? Kavro::Pool::Peek<Kavro::PlayerSecret>() : nullptr) {
        nlohmann::ordered_json j;
        Kavro::WriteJson(j, *player);
        d.Add(j.dump());
    }
    d.AddValue(scene.roots().size());
    for (const auto& root : scene.roots()) {
        // Such a root still counts in the size above; only its contents are left out.
        if (root->destroyPending()) continue;
        if (hash == Hash::Xxh3Tree)
            d.AddValue(d.Share(*root, trustMarks));
        else
            d.AddObject(*root);
    }
    // The data pointer is fetched only now because Add may have moved the storage while growing
    // it.
    return Fold(hash == Hash::Fnv1a ? d.m_Fnv : XXH3_64bits(bytes.data(), d.m_Size));
}

}  // namespace app
