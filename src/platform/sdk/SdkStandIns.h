// Puts every SDK stand-in back to its first state: not started, default scripts, nothing
// pending on the SDK thread. Tests call it between cases; the game never does.
#pragma once

namespace engine::sdk {

class SdkStandIns {
public:
    static void ResetAll();
};

}  // namespace engine::sdk
