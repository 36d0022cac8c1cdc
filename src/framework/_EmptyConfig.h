// The configuration template that new configuration assets copy.
#pragma once

#include "framework/BaseConfig.h"

namespace Kavro {

class _EmptyConfig : public BaseConfig {
public:
    int configData = 0;
};

}  // namespace Kavro
