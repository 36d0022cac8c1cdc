// Walks the scene and the engine's global state into a checksum.
#include "app/StateDigest.h"

#include <nlohmann/json.hpp>
#include <typeinfo>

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

namespace {

void AddObject(StateDigest& d, const engine::GameObject& go) {
    d.Add(go.name());
    d.AddValue(go.activeSelf());
    const engine::Transform* t = go.transform();
    const engine::Vector3 p = t->localPosition();
    const engine::Quaternion q = t->localRotation();
    const engine::Vector3 s = t->localScale();
    const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
    d.Add(values, sizeof(values));
    d.AddValue(go.components().size());
    for (const auto& c : go.components()) {
        if (!c->IsBehaviour()) continue;
        const auto* b = static_cast<const engine::Behaviour*>(c.get());
        d.AddValue(b->enabled());
        d.AddValue(b->RoutineCount());
    }
    d.AddValue(t->children().size());
    for (const auto& child : t->children()) AddObject(d, *child);
}

}  // namespace

void StateDigest::Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        m_Hash ^= bytes[i];
        m_Hash *= 1099511628211ull;
    }
}

uint32_t StateDigest::Compute(const engine::Scene& scene, bool withRecords) {
    StateDigest d;
    d.AddValue(engine::Time::frameCount());
    d.AddValue(engine::Time::timeAsDouble());
    const engine::Random::State r = engine::Random::state();
    const uint32_t rs[] = {r.s0, r.s1, r.s2, r.s3};
    d.Add(rs, sizeof(rs));
    if (engine::Clock::IsFixed()) d.AddValue(engine::Clock::UtcNow().Ticks());
    if (const auto* player = withRecords ? Kavro::Pool::Peek<Kavro::PlayerSecret>() : nullptr) {
        nlohmann::ordered_json j;
        Kavro::WriteJson(j, *player);
        d.Add(j.dump());
    }
    d.AddValue(scene.roots().size());
    for (const auto& root : scene.roots())
        if (!root->destroyPending()) AddObject(d, *root);
    return d.Value();
}

}  // namespace app
