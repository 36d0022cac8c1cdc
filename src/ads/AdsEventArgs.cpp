// The shared ad results.
#include "ads/AdsEventArgs.h"

namespace Kavro {

// Defines the shared results; FAIL and FAIL_NOT_LOADED hold equal values, as do DONE and
// DONE_SKIP, so their fields cannot tell them apart.
const AdsEventArgs AdsEventArgs::FAIL(false, "", true);
const AdsEventArgs AdsEventArgs::FAIL_NO_ID(false, "Empty ads ID", true);
const AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED(false, "", true);
const AdsEventArgs AdsEventArgs::DONE(true, "", true);
const AdsEventArgs AdsEventArgs::DONE_SKIP(true, "", true);
const AdsEventArgs AdsEventArgs::DONE_NO_SKIP(true, "", false);

}  // namespace Kavro
