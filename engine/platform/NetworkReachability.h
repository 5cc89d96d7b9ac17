// Whether the device has a network, from a cheap local look at its interfaces
// (one that is up and running and has a routable address); it never waits on the
// network itself. The command line can force the answer.
#pragma once

#include <string_view>

struct sockaddr;

namespace engine {

enum class NetworkMode { Auto, On, Off };

class NetworkReachability {
public:
    static bool IsReachable();
    static void SetMode(NetworkMode mode);
    static NetworkMode mode();

    // Whether an interface with these flags (IFF_*) and this address counts:
    // up and running, no loopback, an IPv4 or IPv6 address that is not
    // link-local.
    static bool Counts(unsigned flags, const sockaddr* address);
};

}  // namespace engine
