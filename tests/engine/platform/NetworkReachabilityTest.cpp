/*
 * Checks which interfaces count as a connection, judged by flags and address, and that a Runtime's
 * network option fixes the answer while it lives. The first test passes made-up values to Counts,
 * so the machine's own interfaces don't matter; the second reads static state that the Runtime
 * sets and puts back.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/platform/NetworkReachability.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

sockaddr_storage Address(const char* text) {
    sockaddr_storage s{};
    // inet_pton returns 1 only when the whole text parses, so "fe80::1" fails as IPv4 and falls
    // through to IPv6. The family must be set by hand, as it tells a reader of the plain sockaddr
    // which type it holds.
    if (auto* v4 = reinterpret_cast<sockaddr_in*>(&s); inet_pton(AF_INET, text, &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
    } else {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&s);
        EXPECT_EQ(inet_pton(AF_INET6, text, &v6->sin6_addr), 1) << text;
        v6->sin6_family = AF_INET6;
    }
    return s;
}

TEST(NetworkReachability, OnlyARunningInterfaceWithARoutableAddressCounts) {
    constexpr unsigned live = IFF_UP | IFF_RUNNING;
    const struct {
        unsigned flags;
        const char* address;
        bool counts;
    } cases[] = {
        {live, "192.168.1.20", true},
        {live, "2001:db8::5", true},
        {live | IFF_LOOPBACK, "127.0.0.1", false},
        {live | IFF_LOOPBACK, "::1", false},
        {IFF_UP, "192.168.1.20", false},       // cable out
        {IFF_RUNNING, "192.168.1.20", false},  // switched off
        {live, "169.254.10.1", false},         // no address handed out
        {live, "fe80::1", false},
    };
    for (const auto& c : cases) {
        const sockaddr_storage a = Address(c.address);
        EXPECT_EQ(NetworkReachability::Counts(c.flags, reinterpret_cast<const sockaddr*>(&a)), c.counts) << c.address;
    }
    EXPECT_FALSE(NetworkReachability::Counts(live, nullptr)) << "an interface without an address";
}

TEST(NetworkReachability, TheRuntimeForcesTheAnswerAndPutsItBack) {
    for (auto [mode, reachable] : {std::pair{NetworkMode::On, true}, {NetworkMode::Off, false}}) {
        RuntimeOptions options;
        options.network = mode;
        {
            Runtime rt(std::move(options));
            EXPECT_EQ(NetworkReachability::IsReachable(), reachable);
        }
        // Checked after the inner scope, since it is the Runtime's destruction that restores the
        // mode.
        EXPECT_EQ(NetworkReachability::mode(), NetworkMode::Auto);
    }
}

}  // namespace
