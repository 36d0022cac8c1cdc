// Placing and starting the confetti bursts.
#include "ui/ConfettiGroup.h"

#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/time/Wait.h"

namespace Kavro {

// Starts the particle bursts of the child objects one per frame, at random points kept apart.
// ShowConfetti stops a running show, then starts ShowRoutine, which works through the children
// across frames. m_Showing tells both whether the stored routine handle is still live.
void ConfettiGroup::LocateGroup() {
    Pool::Set<ConfettiGroup>(this);
}

void ConfettiGroup::ShowConfetti() {
    StopConfetti();
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    // Set before the routine starts, because the routine itself clears it at its end.
    m_Showing = true;
    m_Show = StartRoutine(ShowRoutine());
}

engine::Routine ConfettiGroup::ShowRoutine() {
    std::vector<engine::Vector3> used;
    // By index: the children do not change while the show runs, but a frame passes between.
    for (size_t i = 0; i < transform()->children().size(); ++i) {
        engine::GameObject* child = transform()->children()[i].get();
        auto* burst = child->GetComponent<engine::ParticleSystem>();
        if (!burst) continue;
        engine::Vector3 point;
        // Ten tries at most; if all are too close, the last point is used anyway. With radius 250,
        // points 150 by 200 apart are exactly 250 away and pass.
        for (int attempt = 0; attempt < 10; ++attempt) {
            point = {engine::Random::Range(areaX.x, areaX.y),
                     engine::Random::Range(areaY.x, areaY.y), 5.0f};
            bool clear = true;
            for (const engine::Vector3& p : used)
                if (engine::Vector3::Distance(p, point) < radiusNoOverlap) clear = false;
            if (clear) break;
        }
        child->transform()->set_localPosition(point);
        child->SetActive(true);
        burst->Play();
        used.push_back(point);
        co_await engine::Wait::NextFrame();
    }
    m_Showing = false;
}

void ConfettiGroup::StopConfetti() {
    if (m_Showing) StopRoutine(m_Show);
    m_Showing = false;
    for (const auto& child : transform()->children())
        if (auto* burst = child->GetComponent<engine::ParticleSystem>()) burst->Stop();
}

}  // namespace Kavro
