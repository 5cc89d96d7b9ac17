// The rating prompt's launch schedule, its buttons and the back button, on a
// RateMe of its own in a bare game: each "launch" is a first RateMe starting.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/NullUrlOpener.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/services/RateMe.h"

using game::RateMe;

namespace {

// Drives RateMe through the launch counter it keeps in the preferences under RATEMEKEY. A test
// usually stores a counter, calls Launch to start a RateMe and learn whether it prompts, presses a
// button through RateMe::instance, and calls EndLaunch so that the next launch begins with a new
// object. Prompting chains such launches and lists those that showed the panel. The runtime, and
// with it the preferences and the URL opener, lasts for the whole test, so the counter carries
// over from launch to launch.
class RatePrompt : public ::testing::Test {
protected:
    engine::NullUrlOpener* system = nullptr;  // the runtime's: keeps what it was given
    // Must stay below system: Online() fills that pointer while rt is being initialised, and a
    // later nullptr initialiser would wipe it again.
    engine::Runtime rt{Online()};

    engine::RuntimeOptions Online() {
        engine::RuntimeOptions o;
        o.network = engine::NetworkMode::On;
        auto urls = std::make_unique<engine::NullUrlOpener>();
        // The raw pointer is taken before ownership moves into the options, so the test can still
        // read and steer the opener.
        system = urls.get();
        o.urls = std::move(urls);
        return o;
    }
    // One launch of the app: a RateMe starts, and is gone at the end of it.
    bool Launch() {
        engine::GameObject& go = engine::CreateObject("RateMe");
        go.AddComponent<engine::Canvas>();
        go.AddComponent<RateMe>().rateURL = "https://example.org/rate?id=";
        // The step gives the new RateMe its start, where it decides whether to prompt, so
        // IsShowing is asked only afterwards.
        rt.Step();
        const bool shown = RateMe::instance->IsShowing();
        EXPECT_EQ(go.GetComponent<engine::Canvas>()->enabled(), shown);
        return shown;
    }
    void EndLaunch() {
        if (RateMe::instance) engine::Destroy(RateMe::instance->gameObject());
        rt.Step();
    }
    // An absent key gives nullopt, which keeps it apart from a stored 0.
    std::optional<int> Counter() {
        if (!rt.prefs().HasKey(RateMe::RATEMEKEY)) return std::nullopt;
        return rt.prefs().GetInt(RateMe::RATEMEKEY, 0);
    }
    // Which of `launches` launches in a row prompt.
    std::vector<int> Prompting(int launches) {
        std::vector<int> at;
        for (int n = 1; n <= launches; ++n) {
            if (Launch()) at.push_back(n);
            EndLaunch();
        }
        return at;
    }
};

TEST_F(RatePrompt, FreshInstallPromptsOnTheSixthLaunchThenEveryFourth) {
    // Five launches count up to 5, and the sixth finds 5, prompts and stores 9. The next three
    // count 10, 11, 12, and the tenth finds 12, prompts and stores 9 again.
    EXPECT_EQ(Prompting(18), (std::vector<int>{6, 10, 14, 18}));
    EXPECT_EQ(Counter(), 9);
}

TEST_F(RatePrompt, StoredCountersAdvanceOrPrompt) {
    struct Case {
        int stored;
        bool prompts;
        int after;
    };
    // Below 12 only the 5 prompts here, while 12 and 100 both do. 1000 and 2000 neither prompt nor
    // move, unlike the other quiet values, which go up by one.
    const Case cases[] = {{4, false, 5},  {5, true, 9},    {8, false, 9},       {11, false, 12},    {12, true, 9},
                          {100, true, 9}, {-3, false, -2}, {1000, false, 1000}, {2000, false, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        rt.prefs().SetInt(RateMe::RATEMEKEY, c.stored);
        EXPECT_EQ(Launch(), c.prompts);
        EXPECT_EQ(Counter(), c.after);
        EndLaunch();
    }
}

using Button = void (RateMe::*)();

TEST_F(RatePrompt, RatingOrDecliningStopsItForGood) {
    const struct {
        Button button;
        std::vector<std::string> opened;
    } cases[] = {{&RateMe::btnRatingRateIt, {"https://example.org/rate?id=net.example.game"}},
                 {&RateMe::btnRatingNoThanks, {}}};
    for (const auto& c : cases) {
        // The opener's list keeps growing over the cases, so only the entries after this position
        // belong to the current one.
        const auto before = static_cast<std::ptrdiff_t>(system->opened().size());
        rt.prefs().SetInt(RateMe::RATEMEKEY, 5);
        ASSERT_TRUE(Launch());
        // Set after the launch, yet expected in the opened address: the address is put together
        // when the button is pressed, not at the start.
        RateMe::instance->appId = "net.example.game";
        (RateMe::instance.get()->*c.button)();
        EXPECT_FALSE(RateMe::instance->IsShowing());
        EXPECT_EQ(std::vector<std::string>(system->opened().begin() + before, system->opened().end()), c.opened)
            << "only rating opens the store page";
        EndLaunch();
        // Twelve launches are enough to tell a stop from a delay, since a counter left at 9 would
        // prompt on the fourth.
        EXPECT_TRUE(Prompting(12).empty());
    }
}

// "Later", and "Rate it" when the store page does not open (an address that is
// refused, or one the system fails to open), close the panel and bring it back
// on the fourth launch after.
TEST_F(RatePrompt, LaterOrAFailedRatingBringsItBackOnTheFourthLaunchAfter) {
    const struct {
        const char* what;
        Button button;
        std::string rateURL;
        bool systemOpens;
        // Addresses that reach the system opener: a refused one is held back before it (0), while
        // one the system fails to open has already been passed on and recorded (1).
        std::size_t handedOn;
    } cases[] = {{"later", &RateMe::btnRatingRemindMeLater, "https://example.org/rate?id=", true, 0},
                 {"refused address", &RateMe::btnRatingRateIt, "file:///etc/passwd?id=", true, 0},
                 {"the system fails", &RateMe::btnRatingRateIt, "https://example.org/rate?id=", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = system->opened().size();
        system->opens = c.systemOpens;
        rt.prefs().SetInt(RateMe::RATEMEKEY, 5);
        ASSERT_TRUE(Launch());
        RateMe::instance->rateURL = c.rateURL;
        (RateMe::instance.get()->*c.button)();
        EXPECT_FALSE(RateMe::instance->IsShowing());
        EXPECT_EQ(Counter(), 9) << "not stored as rated";
        EXPECT_EQ(system->opened().size() - before, c.handedOn);
        EndLaunch();
        // From 9 three launches count to 12, and the fourth prompts.
        EXPECT_EQ(Prompting(4), (std::vector<int>{4}));
    }
}

TEST_F(RatePrompt, OfflineTheCounterMovesOnButNothingShows) {
    engine::NetworkReachability::SetMode(engine::NetworkMode::Off);
    rt.prefs().SetInt(RateMe::RATEMEKEY, 5);
    EXPECT_FALSE(Launch());
    // The same 9 as after a shown prompt, so a missed prompt is not made up at the next launch but
    // waits its full turn.
    EXPECT_EQ(Counter(), 9);
}

TEST_F(RatePrompt, WhileShownItTakesTheBackButtonAndBackMeansLater) {
    rt.prefs().SetInt(RateMe::RATEMEKEY, 5);
    ASSERT_TRUE(Launch());
    engine::Input::PressBack();
    rt.Step();
    EXPECT_FALSE(engine::Input::GetBackDown()) << "the screen under the panel saw the back button";
    EXPECT_FALSE(RateMe::instance->IsShowing());
    // The counter already became 9 when the panel appeared, and going back leaves it there.
    EXPECT_EQ(Counter(), 9) << "later";
    engine::Input::PressBack();
    rt.Step();
    EXPECT_TRUE(engine::Input::GetBackDown()) << "the hidden panel let the back button go";
}

TEST_F(RatePrompt, TheStoreAddressIsThePrefixAndTheAppId) {
    // No step runs here, so the address depends on the two fields alone and not on anything done
    // at the start.
    RateMe& rate = engine::CreateObject("RateMe").AddComponent<RateMe>();
    rate.rateURL = "https://example.org/details?id=";
    rate.appId = "net.example.game";
    EXPECT_EQ(rate.getRateURL(), "https://example.org/details?id=net.example.game");
}

}  // namespace
