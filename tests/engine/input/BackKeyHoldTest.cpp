// Two layers over the screen, each holding the back key while it shows: the
// screen under them sees the key only once both let it go, and a layer that
// shows or hides twice in a row holds or lets go once.
#include "engine/input/BackKeyHold.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

namespace {

bool ScreenSeesBack(engine::Runtime& rt) {
    engine::Input::PressBack();
    rt.Step();
    return engine::Input::GetBackDown();
}

TEST(BackKeyHolds, HoldsOnceAndLetsGoOnce) {
    engine::Runtime rt;
    engine::BackKeyHold panel, card;
    panel.Set(true);
    panel.Set(true);
    card.Set(true);
    EXPECT_FALSE(ScreenSeesBack(rt));
    card.Set(false);
    card.Set(false);
    EXPECT_FALSE(ScreenSeesBack(rt)) << "the panel still shows";
    panel.Set(false);
    EXPECT_TRUE(ScreenSeesBack(rt));
    EXPECT_FALSE(panel.held());
}

}  // namespace
