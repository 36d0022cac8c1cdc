// Stand-in for the platform's advertising-id client: the id of this install (a random UUID
// made on first use and kept in `advertising_id` in the data folder, as a device keeps its
// own), answered later on the main thread through MainThreadDispatcher. The id identifies the
// player to ad networks: show it only masked (Masked) outside the support log.
#pragma once

#include <functional>
#include <string>

namespace engine::sdk {

class AdvertisingIdClient {
public:
    struct Script {
        bool fails = false;
    };
    static void set_script(Script script);
    static void Reset();

    // callback(id, ok); the id is empty when !ok.
    static void GetAdvertisingIdInfo(std::function<void(const std::string&, bool)> callback);
    // The first four characters and the length: "1a2b… (36 characters)".
    static std::string Masked(const std::string& id);
};

}  // namespace engine::sdk
