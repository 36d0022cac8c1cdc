// What the device says about itself to outside services: its model, its operating system and
// the address it is reached at on the local network.
#pragma once

#include <string>

namespace engine {

class DeviceInfo {
public:
    // The machine's model as the system reports it ("x86_64 PC" without a better name).
    static std::string deviceModel();
    // The operating system's name and release ("Linux 6.1.0-18-amd64").
    static std::string operatingSystem();
    // The first IPv4 address, else the first routable IPv6 one, of an interface that is up and
    // is Ethernet or Wi-Fi; empty when there is none.
    static std::string LocalNetworkAddress();
};

}  // namespace engine
