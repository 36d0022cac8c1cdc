// The player's country from an IP-location web service (its address is a setting), mapped to
// a world region by the built-in table. The look-up runs through the program's web client and
// never holds a frame; a failed one leaves what was known before.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/CountryInfoIP.h"
#include "services/IUserLocation.h"

namespace Kavro {

class UserLocationIP : public IUserLocation {
public:
    // Region -> country code -> country name, in table order; the names are not read.
    using RegionTable = std::vector<std::pair<std::string, std::map<std::string, std::string>>>;
    static const char* const COUNTRY_REGION_DB;

    // `url`: the service's JSON address; empty, no look-up is made. `gdprRegion`: the region
    // name that counts as the data-protection region ("gdpr" in the table, any case).
    UserLocationIP(std::string url, std::string gdprRegion);
    ~UserLocationIP() override;

    void RequestInfo(std::function<void(bool)> callback) override;
    std::string GetAddressInfo() override { return m_Info.ipAddress; }
    std::string GetCountryName() override { return m_Info.countryName; }
    std::string GetCountryCode() override { return m_Info.countryCode; }
    std::string GetRegion() override;
    bool IsRegionGDPR() override;
    bool IsHasInfo() override { return m_IsHasInfo; }

    // Read from the table text on first use: nothing asks at start, so a start pays nothing.
    const RegionTable& regionDB();
    // The table text read; an entry it cannot read is logged and skipped.
    static RegionTable ParseRegionTable(const std::string& text);

private:
    std::string m_Url;
    std::string m_GdprRegion;
    CountryInfoIP m_Info;
    bool m_IsHasInfo = false;
    RegionTable m_RegionDB;
    bool m_RegionDBRead = false;
    uint64_t m_Request = 0;
};

}  // namespace Kavro
