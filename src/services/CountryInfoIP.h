// The IP-location service's answer, read by member name.
#pragma once

#include <string>

namespace Kavro {

struct CountryInfoIP {
    std::string ipAddress;
    std::string countryCode;
    std::string countryName;
    std::string region;
};

}  // namespace Kavro
