// The hook through which a consent screen holds back the game's start-up.
//
// When the scene holds a behaviour implementing this interface, the dispatcher, right after
// discovery, deactivates its own object and calls ObtainConsent; every wake, start and event
// waits until `onComplete` runs (the registries are already filled, so accessors work during
// the consent screen). The gate fetches what it needs (the services configuration) through
// the registries itself.
#pragma once

#include <functional>

namespace Kavro {

class IConsentGate {
public:
    virtual ~IConsentGate() = default;
    // Must call `onComplete` exactly once, on the main thread, when the player has answered.
    virtual void ObtainConsent(std::function<void()> onComplete) = 0;
};

}  // namespace Kavro
