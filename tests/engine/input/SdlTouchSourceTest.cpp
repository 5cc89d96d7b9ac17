// Window events into touches: the mouse as finger 0 and real fingers, both
// mapped into the letterboxed view.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/input/SdlTouchSource.h"
#include "engine/render/backend/SdlRenderBackend.h"
#include "engine/runtime/Runtime.h"
#include "support/XvfbDisplay.h"

using namespace engine;

namespace {

// SDL keeps motion and button events in different members of one union, so the type decides which
// fields carry the position. Coordinates are window pixels with y down.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    SDL_PushEvent(&e);
}

// A 720 x 960 window: a 540 x 960 view between 90-pixel bars.
class WindowEvents : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the source goes before the runtime whose trackers
    // and window it was built on.
    std::unique_ptr<Runtime> rt;
    SdlRenderBackend* view = nullptr;
    std::unique_ptr<SdlTouchSource> source;

    void SetUp() override {
        std::string why;
        // A skip in SetUp also keeps the test body from running, so the bodies can use the runtime
        // and source without checking them.
        if (!testing_support::XvfbDisplay::ForThisRun(why)) GTEST_SKIP() << "no X server for the window test: " << why;
        // SDL reads this hint when a renderer is created, so it has to be set before the window is
        // made.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        WindowOptions wo;
        wo.width = 720;
        wo.height = 960;
        wo.vsync = false;
        wo.hidden = true;
        auto window = SdlRenderBackend::Create(wo);
        ASSERT_TRUE(window);
        // The runtime takes ownership of the window just below; this plain pointer is kept for the
        // touch source and must not be deleted.
        view = window.get();
        RuntimeOptions ro;
        ro.renderer = std::move(window);
        rt = std::make_unique<Runtime>(std::move(ro));
        source = std::make_unique<SdlTouchSource>(rt->touches(), rt->backKey(), rt->focus(), *view);
        SDL_PumpEvents();
        // Opening a window queues events of its own, such as those for focus. They are gathered
        // and dropped so that a test polls only what it pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
};

}  // namespace

TEST_F(WindowEvents, MouseIsFingerZeroAndFingersGetTheirOwnIdsInsideTheLetterbox) {
    Runtime& rt = *this->rt;
    SdlTouchSource& source = *this->source;

    // Window x 190 less the 90-pixel bar is 100 in the view, and y 760 from the top is 200 from
    // the bottom.
    PushMouse(SDL_MOUSEBUTTONDOWN, 90 + 100, 960 - 200);
    // Half of 720 is 360, less the bar 270; a quarter of 960 is 240 from the top, so 720 from the
    // bottom. SDL's id 77 becomes finger 1, as 0 belongs to the mouse.
    PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    ASSERT_TRUE(source.Poll());
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200)) << "view pixels, y up";
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(270, 720));

    PushMouse(SDL_MOUSEMOTION, 90 + 150, 960 - 200);
    PushFinger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    source.Poll();
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    // Window x 10 lies 80 pixels left of the view, and the position is passed on as negative
    // instead of being held to the edge.
    PushMouse(SDL_MOUSEBUTTONUP, 10, 10);  // released over the left bar
    source.Poll();
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_LT(Input::GetTouch(0).position.x, 0) << "outside the view";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Poll returns false once a quit event is read, which is how a main loop learns to stop.
    EXPECT_FALSE(source.Poll());
}

TEST_F(WindowEvents, EscapeAndThePhonesBackKeyPressBackForOneFrame) {
    for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        PushKey(key);
        source->Poll();
        rt->Step();
        EXPECT_TRUE(Input::GetBackDown()) << SDL_GetScancodeName(key);
        rt->Step();
        EXPECT_FALSE(Input::GetBackDown()) << "only the frame after the press";
    }
}

TEST_F(WindowEvents, LeavingTheWindowTakesTheFocusAwayAndSilencesTheGameUntilItComesBack) {
    // The cast to a reference throws if the runtime was given some other audio backend, so the
    // test cannot go on with the wrong one.
    auto& audio = dynamic_cast<NullAudioBackend&>(rt->audio());
    const auto window = [](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    };
    const auto app = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    const struct {
        const char* what;
        SDL_Event away, back;
    } cases[] = {
        {"focus", window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {"minimised", window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)},
        {"hidden", window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN)},
        {"phone background", app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERFOREGROUND)},
    };
    for (const auto& c : cases) {
        // Puts a finger down first, so that losing the focus has a touch to cancel.
        PushMouse(SDL_MOUSEBUTTONDOWN, 300, 300);
        source->Poll();
        rt->Step();
        // SDL_PushEvent takes a pointer to a non-const event, and the table is const, so a copy is
        // pushed.
        SDL_Event away = c.away;
        SDL_PushEvent(&away);
        source->Poll();
        rt->Step();
        EXPECT_FALSE(Input::HasFocus()) << c.what;
        EXPECT_TRUE(Input::FocusChanged()) << c.what;
        EXPECT_TRUE(audio.muted()) << c.what;
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled) << c.what << ": the finger is let go";
        rt->Step();
        EXPECT_FALSE(Input::FocusChanged()) << c.what << ": only the frame of the change";
        SDL_Event back = c.back;
        SDL_PushEvent(&back);
        source->Poll();
        rt->Step();
        EXPECT_TRUE(Input::HasFocus()) << c.what;
        EXPECT_TRUE(Input::FocusChanged()) << c.what;
        EXPECT_FALSE(audio.muted()) << c.what;
        // Runs one more frame so that the change of focus just seen is over before the next case
        // begins.
        rt->Step();
    }
}
