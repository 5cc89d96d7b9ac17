/*
 * Checks which addresses IsOpenableURL accepts, then how OpenURL acts on that verdict: a refused
 * address is logged and goes no further, an accepted one goes to the bound UrlOpener, whose answer
 * is returned. NullUrlOpener stands in for the system and records what it is asked to open. The
 * binding is shared by all tests, so each one that binds an opener also unbinds it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/NullUrlOpener.h"
#include "engine/platform/OpenURL.h"

using namespace engine;

namespace {

TEST(OpenURL, OnlyWebAndStoreAddressesAreOpenable) {
    for (const char* ok : {"https://example.com/app?id=com.studio.game", "http://example.com", "HTTPS://EXAMPLE.COM/",
                           "market://details?id=com.studio.game", "http://[2001:db8::1]/", "https://a.b/%20x"})
        EXPECT_TRUE(IsOpenableURL(ok)) << ok;
    // 20 + 2048 = 2068 characters, all of them legal, so length alone is the reason to refuse it.
    const std::string tooLong = "https://example.com/" + std::string(2048, 'a');
    for (const std::string& bad :
         {std::string(""), std::string("file:///etc/passwd"), std::string("javascript:alert(1)"),
          std::string("ftp://example.com"), std::string("https://"), std::string("https:///x"),
          std::string("https://-x"), std::string("example.com"), std::string("mailto:a@b.c"),
          std::string("https://exa mple.com"), std::string("https://example.com/\n; rm -rf ~"),
          std::string("https://example.com/$(reboot)\t"), std::string("https://ex\xc3\xa1mple.com"),
          std::string("https://example.com\0/x", 22), std::string(" https://example.com"), tooLong})
        EXPECT_FALSE(IsOpenableURL(bad)) << bad;
}

TEST(OpenURL, ARefusedAddressIsLoggedSafelyAndNotOpened) {
    NullUrlOpener system;
    UrlOpener::Bind(&system);
    log::Capture logs;
    EXPECT_FALSE(OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(logs.Contains("refused to open 'file:///etc/passwd'"));
    EXPECT_FALSE(OpenURL("javascript:x\n[info] forged line"));
    EXPECT_TRUE(logs.Contains("'javascript:x?[info] forged line'")) << "control characters never reach the log";
    EXPECT_TRUE(system.opened().empty()) << "nothing refused reaches the system";
    // The opener is a local, so the binding must go before it does.
    UrlOpener::Bind(nullptr);
}

// An address that may be opened goes to the running game's opener, which says
// whether it opened; with none, nothing is opened.
TEST(OpenURL, AnOpenableAddressGoesToTheBoundOpener) {
    const std::string page = "https://example.com/app?id=com.studio.game";
    EXPECT_FALSE(OpenURL(page)) << "no opener bound";
    NullUrlOpener system;
    UrlOpener::Bind(&system);
    EXPECT_TRUE(OpenURL(page));
    system.opens = false;
    EXPECT_FALSE(OpenURL(page)) << "the system's refusal is no success";
    // The opener records an address even when it reports failure, hence two entries; the call made
    // before binding left none.
    EXPECT_EQ(system.opened(), (std::vector<std::string>{page, page}));
    UrlOpener::Bind(nullptr);
}

}  // namespace
