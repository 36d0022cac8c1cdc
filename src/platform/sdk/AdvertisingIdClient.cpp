// The advertising-id stand-in.
#include "platform/sdk/AdvertisingIdClient.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/app/Application.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/SdkTimer.h"

namespace engine::sdk {

namespace {

// Answers requests for an install's id in two hops: a timer step reads or makes the id file, then
// the dispatcher runs the caller's callback. A shared script decides whether a request fails, in
// which case the file is left alone and the id is empty.
AdvertisingIdClient::Script& TheScript() {
    static AdvertisingIdClient::Script s;
    return s;
}

// Not engine::Random: the game's generator must not move for an outside service.
std::string NewUuid() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : id) {
        if (c == 'x') c = kHex[nibble(device)];
        // A digit put in for an x is never a y, so this sees only the template's own y, which
        // becomes 8, 9, a or b: a draw of 7 gives 8 + 3 = 11, the digit b.
        if (c == 'y') c = kHex[8 + nibble(device) % 4];
    }
    return id;
}

std::string ReadOrMake(const std::string& path) {
    std::string id;
    if (std::ifstream in(path); in) std::getline(in, id);
    if (id.size() == 36) return id;
    id = NewUuid();
    std::ofstream out(path, std::ios::trunc);
    out << id << "\n";
    return id;
}

}  // namespace

void AdvertisingIdClient::set_script(Script script) {
    TheScript() = script;
}

void AdvertisingIdClient::Reset() {
    TheScript() = {};
}

void AdvertisingIdClient::GetAdvertisingIdInfo(
    std::function<void(const std::string&, bool)> callback) {
    // Read now, not in the timer step, so a later script change does not alter a request already
    // made.
    const bool fails = TheScript().fails;
    const std::string path = Application::persistentDataPath() + "/advertising_id";
    SdkTimer::After(0.0, [callback = std::move(callback), fails, path] {
        const std::string id = fails ? "" : ReadOrMake(path);
        MainThreadDispatcher::Enqueue([callback, id, fails] {
            if (callback) callback(id, !fails);
        });
    });
}

std::string AdvertisingIdClient::Masked(const std::string& id) {
    if (id.empty()) return "(none)";
    return id.substr(0, 4) + "\xE2\x80\xA6 (" + std::to_string(id.size()) + " characters)";
}

}  // namespace engine::sdk
