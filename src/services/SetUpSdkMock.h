// The SDK wrapper used where no SDK is present: it never becomes ready.
#pragma once

#include "services/ISetUpSdkService.h"

namespace Kavro {

class SetUpSdkMock : public ISetUpSdkService {
public:
    void Init(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    SdkState GetState() override { return SdkState::FailInit; }
    bool IsReady() override { return false; }
};

}  // namespace Kavro
