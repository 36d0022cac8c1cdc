// The consent screen of the start: while it is in the scene the dispatcher holds back every
// wake and start (see IConsentGate) and hands over to it. It asks the consent service whether
// the player already accepted; only when not does it show the panel, with the privacy-policy
// link and the accept button, which is the one way on. Acceptance is stored once.
#pragma once

#include <functional>
#include <memory>

#include "framework/IConsentGate.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Kavro {

class IConsentService;
class ServicesConfig;

class ConsentController : public engine::Behaviour, public IConsentGate {
public:
    // Tools and tests that play the game without a player to answer (`--accept-consent`):
    // the answer is taken as given, and stored, as if accept had been pressed.
    static inline bool s_AcceptForTools = false;
    // Degrees per second of unscaled time the waiting mark turns, clockwise as seen.
    static constexpr float kLoadingTurn = 150.0f;

    engine::Ref<engine::GameObject> canvasConsent;
    engine::Ref<engine::GameObject> loadingObj;
    engine::Ref<engine::GameObject> panelConsent;
    engine::Ref<engine::ui::Button> btnConsentURL;
    engine::Ref<engine::ui::Button> btnAccept;

    ConsentController();
    ~ConsentController() override;

    void ObtainConsent(std::function<void()> onComplete) override;
    // Settles consent for `config` (its privacy address), then calls `onGetDone` once.
    void StartGetConsent(std::shared_ptr<ServicesConfig> config, std::function<void()> onGetDone);
    void Update() override;

    // Whether the panel is waiting for the player.
    bool IsAsking() const;

private:
    void Accept();

    std::unique_ptr<IConsentService> m_ConsentService;
    std::shared_ptr<ServicesConfig> m_Config;
    std::function<void()> m_OnGetDone;
};

}  // namespace Kavro
