// Start-up wrapper of one outside SDK.
#pragma once

#include <functional>

#include "services/SdkState.h"

namespace Kavro {

class ISetUpSdkService {
public:
    virtual ~ISetUpSdkService() = default;
    // The callback learns whether the SDK is ready.
    virtual void Init(std::function<void(bool)> callback) = 0;
    virtual SdkState GetState() = 0;
    virtual bool IsReady() = 0;
};

}  // namespace Kavro
