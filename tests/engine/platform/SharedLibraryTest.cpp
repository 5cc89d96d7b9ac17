// Libraries loaded when first needed: a missing library or function is a
// reason to give, never a crash.
#include <gtest/gtest.h>

#include "engine/platform/SharedLibrary.h"

using engine::SharedLibrary;

TEST(SharedLibrary, BindsTheFunctionsOfAnInstalledLibraryAndNotOthers) {
    std::string error;
    const auto ttf = SharedLibrary::OpenSdlCompanion("SDL2_ttf", error);
    ASSERT_TRUE(ttf) << error;
    int (*init)() = nullptr;
    EXPECT_TRUE(ttf->Bind(init, "TTF_Init"));
    EXPECT_NE(init, nullptr);
    int (*missing)() = init;
    EXPECT_FALSE(ttf->Bind(missing, "TTF_NoSuchFunction"));
    EXPECT_EQ(missing, nullptr);
}

TEST(SharedLibrary, AMissingLibrarySaysWhy) {
    std::string error;
    EXPECT_FALSE(SharedLibrary::OpenSdlCompanion("SDL2_no_such_library", error));
    EXPECT_NE(error.find("SDL2_no_such_library"), std::string::npos) << error;
}
