// Where the saves and the cache go: the XDG variables when they name a folder,
// the usual folders under the home directory otherwise.
#include <gtest/gtest.h>

#include "engine/prefs/DataDirectory.h"
#include "support/ScopedEnv.h"

namespace {

TEST(DataDirectory, TheXdgFoldersWinAndTheHomeFoldersStandInForThem) {
    struct Case {
        std::optional<std::string> xdgData, xdgCache;
        const char* data;
        const char* cache;
    };
    const Case cases[] = {
        {"/x/data", "/x/cache", "/x/data/game", "/x/cache/game"},
        {std::nullopt, std::nullopt, "/home/p/.local/share/game", "/home/p/.cache/game"},
        {"", "", "/home/p/.local/share/game", "/home/p/.cache/game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cache);
        testing_support::ScopedEnv env;
        env.Set("HOME", "/home/p").Set("XDG_DATA_HOME", c.xdgData).Set("XDG_CACHE_HOME", c.xdgCache);
        EXPECT_EQ(engine::DefaultDataDirectory("game"), c.data);
        EXPECT_EQ(engine::DefaultCacheDirectory("game"), c.cache);
    }
}

}  // namespace
