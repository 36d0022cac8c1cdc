// The game's event parameters in the form the SDK stand-ins take.
#pragma once

#include "platform/sdk/SdkParameter.h"
#include "services/EventParams.h"

namespace Kavro {

// Every entry with its type kept: ints widen to 64 bits, floats to double.
engine::sdk::SdkParameters ToSdkParameters(const EventParams& params);

}  // namespace Kavro
