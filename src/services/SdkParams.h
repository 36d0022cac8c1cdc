// The game's event parameters in the form the SDK stand-ins take.
#pragma once

#include "platform/sdk/SdkParameter.h"
#include "services/EventParams.h"

namespace Kavro {

// Every entry with its type kept: ints widen to 64 bits, floats to the double of their
// shortest text (0.1f is sent as 0.1, not 0.10000000149).
engine::sdk::SdkParameters ToSdkParameters(const EventParams& params);
double SdkNumber(float value);

}  // namespace Kavro
