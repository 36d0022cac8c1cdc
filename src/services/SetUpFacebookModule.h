// Start-up of the social SDK; its completion reaches the game through the main-thread
// dispatcher.
#pragma once

#include <functional>
#include <memory>

#include "services/ISetUpSdkService.h"

namespace Kavro {

class SetUpFacebookModule : public ISetUpSdkService {
public:
    void Init(std::function<void(bool)> callback) override;
    SdkState GetState() override { return m_State; }
    bool IsReady() override;

private:
    SdkState m_State = SdkState::NotInit;
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

}  // namespace Kavro
