// Remembers the sounds asked for.
#include "ui/SoundController.h"

#include "framework/Pool.h"

namespace Kavro {

void SoundController::LocateGroup() {
    Pool::Set<SoundController>(this);
}

void SoundController::PlaySound(std::string_view key) {
    if (m_Played.size() >= kHistory) m_Played.erase(m_Played.begin());
    m_Played.emplace_back(key);
}

void SoundController::StopSound(std::string_view /*key*/) {}

}  // namespace Kavro
