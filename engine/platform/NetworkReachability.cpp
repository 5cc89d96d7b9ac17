/*
 * Answers from the forced mode when there is one, and otherwise walks the interface list until one
 * entry passes Counts. The mode is atomic, so one thread can set it while another asks.
 */
#include "engine/platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::atomic<NetworkMode> forced{NetworkMode::Auto};

bool LinkLocal(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) >> 16) == 0xA9FE;  // 169.254/16
    }
    // Counts lets only AF_INET and AF_INET6 through, so what is not IPv4 here is IPv6.
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) || IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
}

bool AnyInterfaceCounts() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        log::Warn("platform: the network interfaces cannot be read; taking the network as unreachable");
        return false;
    }
    bool found = false;
    for (const ifaddrs* i = list; i && !found; i = i->ifa_next)
        found = NetworkReachability::Counts(i->ifa_flags, i->ifa_addr);
    freeifaddrs(list);
    return found;
}

}  // namespace

bool NetworkReachability::Counts(unsigned flags, const sockaddr* address) {
    // getifaddrs may list an entry with no address, or with one of another family, such as a
    // link-layer address.
    if (!address || (address->sa_family != AF_INET && address->sa_family != AF_INET6)) return false;
    const unsigned needed = IFF_UP | IFF_RUNNING;
    return (flags & needed) == needed && !(flags & IFF_LOOPBACK) && !LinkLocal(address);
}

bool NetworkReachability::IsReachable() {
    switch (forced.load()) {
        case NetworkMode::On:
            return true;
        case NetworkMode::Off:
            return false;
        case NetworkMode::Auto:
            break;
    }
    return AnyInterfaceCounts();
}

void NetworkReachability::SetMode(NetworkMode mode) { forced = mode; }
NetworkMode NetworkReachability::mode() { return forced.load(); }

}  // namespace engine
