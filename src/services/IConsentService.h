// Whether the player has accepted the data-use terms, and storing that they have.
#pragma once

#include <functional>

namespace Kavro {

class IConsentService {
public:
    // The key of the preference store whose presence means "accepted".
    static constexpr const char* IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";
    virtual ~IConsentService() = default;
    // Calls back with whether consent is given (or not needed).
    virtual void CheckConsent(std::function<void(bool)> onConsentState) = 0;
    virtual bool IsHaveConsent() = 0;
    virtual void SetAcceptConsent() = 0;
};

}  // namespace Kavro
