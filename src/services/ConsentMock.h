// The consent service of a desktop build: no ad SDK decides for the player here, so consent is
// given exactly when the player accepted it once; the answer is kept in the preference store.
#pragma once

#include "services/IConsentService.h"

namespace Kavro {

class ConsentMock : public IConsentService {
public:
    void CheckConsent(std::function<void(bool)> onConsentState) override;
    bool IsHaveConsent() override;
    void SetAcceptConsent() override;
};

}  // namespace Kavro
