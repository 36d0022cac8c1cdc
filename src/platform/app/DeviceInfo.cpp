// Device model, operating system and local address, read from the system.
#include "platform/app/DeviceInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <fstream>

namespace engine {

namespace {

// Reads device facts from system files and calls, giving a fallback or an empty text when one
// fails. The address search walks the interface list once and remembers the first usable address
// of each family, so IPv4 wins even if IPv6 was listed earlier.
std::string FirstLine(const std::string& path) {
    std::string line;
    if (std::ifstream in(path); in) std::getline(in, line);
    return line;
}

// Wi-Fi and wired interfaces both report the Ethernet hardware type; tunnels, bridges to
// nowhere and the loopback do not.
bool IsEthernetOrWifi(const char* name) {
    return FirstLine(std::string("/sys/class/net/") + name + "/type") ==
           std::to_string(ARPHRD_ETHER);
}

}  // namespace

std::string DeviceInfo::deviceModel() {
    std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // An unreadable file also yields an empty line, so both cases fall through to the machine
    // type.
    if (!model.empty()) return model;
    utsname u{};
    if (uname(&u) == 0) return std::string(u.machine) + " PC";
    return "PC";
}

std::string DeviceInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Unknown";
    return std::string(u.sysname) + " " + u.release;
}

std::string DeviceInfo::LocalNetworkAddress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::string v4, v6;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface can be listed without an address, so the null test must come before the
        // family is read.
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        if (!IsEthernetOrWifi(a->ifa_name)) continue;
        char text[INET6_ADDRSTRLEN] = {};
        // The list has an entry per address, so one interface may appear several times; the empty
        // test keeps the first.
        if (a->ifa_addr->sa_family == AF_INET && v4.empty()) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            // The address is stored in network byte order, while the multicast test expects host
            // order.
            if (IN_MULTICAST(ntohl(in->sin_addr.s_addr))) continue;
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) v4 = text;
        } else if (a->ifa_addr->sa_family == AF_INET6 && v6.empty()) {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            // A link-local address means nothing to a server.
            if (IN6_IS_ADDR_LINKLOCAL(&in->sin6_addr) || IN6_IS_ADDR_MULTICAST(&in->sin6_addr))
                continue;
            if (inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text)) v6 = text;
        }
    }
    // The chosen addresses were copied into strings, so they outlive the list.
    freeifaddrs(list);
    return !v4.empty() ? v4 : v6;
}

}  // namespace engine
