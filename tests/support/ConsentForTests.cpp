// Every test of the test program starts the game past the consent screen, as a player who
// accepted earlier would; the consent screen's own tests switch this off for their cases.
#include "services/ConsentController.h"

namespace {
const bool kAcceptedForTests = (Kavro::ConsentController::s_AcceptForTools = true);
}  // namespace
