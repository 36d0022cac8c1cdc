// The consent step of the start and its screen.
#include "services/ConsentController.h"

#include "framework/Controllers.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "services/ConsentMock.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace Kavro {

// Runs the consent step: it finds the settings, asks the consent service, and either finishes at
// once or shows the panel and waits for the accept button. Both ways end in Accept, which stores
// the answer and calls the completion callback. A non-empty m_OnGetDone means that the step is
// still open, and both Accept and IsAsking rely on it.
ConsentController::ConsentController() = default;
// Defined here because unique_ptr needs the complete service type to delete it, and the header
// only declares that type.
ConsentController::~ConsentController() = default;

void ConsentController::ObtainConsent(std::function<void()> onComplete) {
    // The registries are filled before the gate is asked, so the hub's settings are at hand.
    std::shared_ptr<ServicesConfig> config;
    if (ServicesController* hub = Controllers::Get<ServicesController>()) config = hub->config;
    // Without a hub, or with a hub that has no settings yet, the configuration is loaded directly.
    if (!config) config = ServicesConfig::Load();
    StartGetConsent(std::move(config), std::move(onComplete));
}

void ConsentController::StartGetConsent(std::shared_ptr<ServicesConfig> config,
                                        std::function<void()> onGetDone) {
    m_Config = std::move(config);
    m_OnGetDone = std::move(onGetDone);
    // The waiting mark shows first and the panel stays hidden until the service says that consent
    // is missing. Each scene reference may be unset, so each is tested.
    if (canvasConsent) canvasConsent->SetActive(true);
    if (loadingObj) loadingObj->SetActive(true);
    if (panelConsent) panelConsent->SetActive(false);
    m_ConsentService = std::make_unique<ConsentMock>();
    // Stored before the check, so CheckConsent then reports consent as given and the panel is not
    // shown.
    if (s_AcceptForTools && !m_ConsentService->IsHaveConsent()) {
        engine::Log::Info("Consent accepted for a tool run (--accept-consent)");
        m_ConsentService->SetAcceptConsent();
    }
    // ConsentMock answers before CheckConsent returns, so with stored consent the completion
    // callback runs inside this call. The members it uses must be set beforehand.
    m_ConsentService->CheckConsent([this](bool given) {
        if (given) {
            Accept();
            return;
        }
        if (panelConsent) panelConsent->SetActive(true);
        if (loadingObj) loadingObj->SetActive(false);
        if (btnConsentURL) {
            // Clearing the listeners keeps a repeated request from stacking handlers on the same
            // button.
            btnConsentURL->onClick.RemoveAllListeners();
            btnConsentURL->onClick.AddListener([this] {
                const std::string url = m_Config ? m_Config->privacyPolicy : std::string();
                // An empty or blank address gives npos, so OpenURL is not tried and only the
                // warning is logged.
                if (url.find_first_not_of(" \t") == std::string::npos ||
                    !engine::Application::OpenURL(url))
                    engine::Log::Warning("Consent: the privacy page could not be opened");
            });
        }
        if (btnAccept) {
            btnAccept->onClick.RemoveAllListeners();
            btnAccept->onClick.AddListener([this] { Accept(); });
        }
    });
}

void ConsentController::Accept() {
    if (!m_OnGetDone) return;  // answered already
    m_ConsentService->SetAcceptConsent();
    if (canvasConsent) canvasConsent->SetActive(false);
    // Cleared first: the callback wakes the whole game, which may ask again.
    std::function<void()> done = std::move(m_OnGetDone);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test at the top of Accept.
    m_OnGetDone = nullptr;
    done();
}

bool ConsentController::IsAsking() const {
    return m_OnGetDone && panelConsent && panelConsent->activeInHierarchy();
}

void ConsentController::Update() {
    if (!loadingObj || !loadingObj->activeInHierarchy()) return;
    // Unscaled time keeps the mark turning when the game's time scale is 0; a frame of 0.02 s
    // turns it 3 degrees.
    loadingObj->transform()->Rotate({0, 0, -kLoadingTurn * engine::Time::unscaledDeltaTime()});
}

}  // namespace Kavro
