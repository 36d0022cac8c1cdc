// The selector of the win screen's multiplier wheel: while it runs it enlarges one label after
// another, sweeping back and forth, so the label enlarged at any moment is the selection.
#pragma once

#include <string>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

namespace Kavro {

class MultiplierWheel : public _BaseBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> labels;
    float stepSeconds = 0.09f;  // to grow, and again to shrink back
    float enlargedScale = 1.35f;

    void Play();
    // Freezes the sweep where it is: the label enlarged now stays enlarged.
    void Stop();
    bool IsRunning() const { return m_Running; }
    void OnDisable() override;

private:
    std::string AnimId() const;
    bool m_Running = false;
};

}  // namespace Kavro
