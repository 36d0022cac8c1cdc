// Start-up of the analytics service: its dependency check, answered later on the main thread.
#pragma once

#include <functional>
#include <memory>

#include "services/ISetUpSdkService.h"

namespace Kavro {

class SetUpFirebaseModule : public ISetUpSdkService {
public:
    void Init(std::function<void(bool)> callback) override;
    SdkState GetState() override { return m_State; }
    bool IsReady() override { return m_State == SdkState::Initialized; }

private:
    SdkState m_State = SdkState::NotInit;
    std::function<void(bool)> m_CallBack;
    // The answer may come after this module is gone (a test ends, the hub is rebuilt).
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

}  // namespace Kavro
