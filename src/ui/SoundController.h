// The sound player as the board and the game flow call it: sounds by key. This holds only
// what those callers need (the keys asked for, for tests and the log); clips, channels and the
// sound switches come with the screens and sound work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

class SoundController : public _BaseBehaviour, public IGroup {
public:
    void LocateGroup() override;
    void PlaySound(std::string_view key);
    void StopSound(std::string_view key);
    // The keys played since the last Clear, oldest first (at most kHistory).
    static constexpr size_t kHistory = 256;
    const std::vector<std::string>& played() const { return m_Played; }
    void ClearPlayed() { m_Played.clear(); }

private:
    std::vector<std::string> m_Played;
};

}  // namespace Kavro
