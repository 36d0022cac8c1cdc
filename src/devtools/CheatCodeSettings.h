// The developer menu's settings (assets/settings/CheatCode.json): the offset of the day's
// code and the spreadsheet relay's address and token. They are data, never code, so that a
// build can change them and no secret sits in the program's source.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace _KavroModules {

struct CheatCodeSettings {
    static constexpr const char* kAssetName = "settings/CheatCode";

    // Added to the day's hour count before it seeds the day's code.
    uint32_t codeOffset = 0;
    // The packaged allowlist, a JSON array of advertising ids (assets/<name>.json).
    std::string allowlistResource = "PrebuildData";
    // The relay's scheme and host ("https://relay.example"); empty turns the remote check off.
    std::string relayHost;
    std::string relayToken;
    std::string sheetUrl;
    double relayTimeoutSeconds = 10.0;
    int32_t relayMaxBytes = 256 * 1024;

    // Whether the remote check has everything it needs.
    bool RelayConfigured() const {
        return !relayHost.empty() && !relayToken.empty() && !sheetUrl.empty();
    }

    // Reads the asset; a missing or broken file is logged and leaves the defaults (no relay).
    static std::shared_ptr<CheatCodeSettings> Load(const std::string& assetName = kAssetName);
};

}  // namespace _KavroModules
