// Consent answered from the preference store.
#include "services/ConsentMock.h"

#include "platform/store/PlayerPrefs.h"

namespace Kavro {

void ConsentMock::CheckConsent(std::function<void(bool)> onConsentState) {
    if (onConsentState) onConsentState(IsHaveConsent());
}

bool ConsentMock::IsHaveConsent() {
    return engine::PlayerPrefs::HasKey(IS_ACCEPT_CONSENT);
}

void ConsentMock::SetAcceptConsent() {
    // Its presence is the answer: every later start would only write the same again.
    if (IsHaveConsent()) return;
    engine::PlayerPrefs::SetInt(IS_ACCEPT_CONSENT, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace Kavro
