// Where the player is, from the public IP address: country and world region.
#pragma once

#include <functional>
#include <string>

namespace Kavro {

class IUserLocation {
public:
    virtual ~IUserLocation() = default;
    virtual void RequestInfo(std::function<void(bool)> callback) = 0;
    virtual std::string GetAddressInfo() = 0;
    virtual std::string GetCountryName() = 0;
    virtual std::string GetCountryCode() = 0;
    // The first region of the table holding the country, or empty.
    virtual std::string GetRegion() = 0;
    virtual bool IsRegionGDPR() = 0;
    virtual bool IsHasInfo() = 0;
};

}  // namespace Kavro
