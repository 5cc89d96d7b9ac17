// Level select as the game builds it: pages and dots for the sixty levels, stars
// and locks from the saved progress, paging by arrows, dots and drags, and the
// way on to the hangar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/levels/LevelLibrary.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelMenu.h"
#include "game/frontend/MenuButton.h"
#include "game/frontend/PracticeChooser.h"
#include "support/MenuFixture.h"

using namespace engine;
using game::LevelMenu;
using game::MenuButton;

namespace {

constexpr int kLevelSelect = 3, kHangar = 4;
constexpr float kPageWidth = 1080;  // the screen's width in canvas units

// Tests open level select over values put in the store, act by taps, drags or the menu's own
// methods, let enough time run for the moves to end, and then read the buttons, the page strip and
// the active scene. Levels are counted from 0 throughout, while the numbers shown to the player
// start at 1.
class LevelSelect : public testing_support::MenuFixture {
protected:
    // Level select over the stored progress, with the shipped levels; or, with
    // `playable` above 0, with all sixty levels of the worlds and content for
    // the first `playable` of them.
    LevelMenu& OpenLevelSelect(int playable = 0) {
        // Open comes first because the menu object must exist to be set up. The level count and
        // the playable list then have to be in place before time runs, since the pages are built
        // from them in the frames that follow.
        Open(kLevelSelect);
        LevelMenu& m = menu();
        if (playable > 0) {
            progress().TOTAL_LEVEL = 60;
            m.levelPlayable.assign(60, false);
            // Marks the first `playable` entries of a list of 60, so `playable` must not be above
            // 60, or the fill would run past its end.
            std::fill_n(m.levelPlayable.begin(), playable, true);
        } else {
            progress().TOTAL_LEVEL = content::LevelLibrary::Game().count();
        }
        rt.RunFor(LevelMenu::kFadeSeconds + 0.1);  // built, on its page, the fade gone
        return m;
    }
    // A finger that goes down on `b`, wanders off and back, and lifts over it.
    void PressDragAndLift(const MenuButton& b) {
        const Vector2 at = b.button->GetComponent<RectTransform>()->screenRect().centre();
        Input::Press(0, at);
        rt.Step();
        // Goes 40 to the left and comes back to 0, so the finger lifts exactly where it went down
        // and only the path between tells this from a tap. The step after each move lets the menu
        // see every position.
        for (float dx : {-20.0f, -40.0f, -20.0f, 0.0f}) {
            Input::MoveTo(0, {at.x + dx, at.y});
            rt.Step();
        }
        Input::Release(0);
        rt.Step();
    }
    static LevelMenu& menu() { return *FindObjectOfType<LevelMenu>(); }
    static MenuButton& Level(int index) {
        const LevelMenu& m = menu();
        // The quotient picks the page and the remainder the place on it: with 12 to a page, level
        // 13 is at place 1 of page 1. An index beyond the built pages makes at() throw.
        return *m.gContainer.at(index / m.perpage)->child(index % m.perpage).GetComponent<MenuButton>();
    }
    static int StarsLit(const MenuButton& b) {
        int lit = 0;
        for (const auto& star : b.startList) lit += star->enabled() ? 1 : 0;
        return lit;
    }
    static bool IsOpen(const MenuButton& b) { return b.button->GetComponent<Button>()->interactable; }
    // The pages sit side by side on one strip that moves as a whole, so page p is in view when
    // this is -p times the page width, for example -1080 for page 1.
    static float StripX() { return menu().mainContainer->transform().localPosition().x; }
    static const Text& Title() { return *menu().textNameWorld; }
};

TEST_F(LevelSelect, SixtyLevelsMakeFivePagesOfTwelveWithFiveNamedDots) {
    LevelMenu& m = OpenLevelSelect();
    EXPECT_EQ(m.pages, 4) << "the index of the last page";
    // The two sizes are asserted because the loop below indexes both lists up to 4.
    ASSERT_EQ(m.gContainer.size(), 5u);
    ASSERT_EQ(m.pageDots.size(), 5u);
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(m.pageDots[p]->name(), "dot_" + std::to_string(p));
        EXPECT_EQ(m.gContainer[p]->childCount(), 12u);
        EXPECT_FLOAT_EQ(m.gContainer[p]->transform().localPosition().x, kPageWidth * static_cast<float>(p));
    }
    EXPECT_EQ(Level(12).level, 12) << "level 13 sits first on the second page";
    EXPECT_EQ(Level(12).text->text, "13");
}

TEST_F(LevelSelect, ALevelCountThatIsNoWholeNumberOfPagesEndsOnAShortPage) {
    struct Case {
        int levels, containers;
        std::size_t onLastPage;
    };
    // The page count rounds up: 13 levels need a second page for the last one, 12 fill one page
    // without an empty one after it, and a single level still gets a page.
    for (const Case& c : {Case{13, 2, 1}, Case{12, 1, 12}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.levels);
        Open(kLevelSelect);
        // Set after Open and before the first step, which is when the pages are built.
        menu().levelCount = c.levels;
        rt.Step();
        EXPECT_EQ(menu().gContainer.size(), static_cast<std::size_t>(c.containers));
        EXPECT_EQ(menu().pageDots.size(), static_cast<std::size_t>(c.containers));
        EXPECT_EQ(menu().gContainer.back()->childCount(), c.onLastPage);
    }
}

TEST_F(LevelSelect, StarsLocksAndTheHighlightFollowTheSavedProgress) {
    // levelPassed 2 means that levels 0 and 1 are won and level 2 is open. The two scores give the
    // total checked at the end, 900 + 400 = 1300.
    Store({{"levelPassed", 2}, {"levelStar_0", 3}, {"levelStar_1", 2}, {"levelScore_0", 900}, {"levelScore_1", 400}});
    OpenLevelSelect();
    struct Case {
        int level;
        bool open;
        int stars;
        bool highlighted;
    };
    const Case cases[] = {
        {0, true, 3, false},   {1, true, 2, false}, {2, true, 0, true},  // the furthest unlocked: where continue goes
        {3, false, 0, false},   // no content yet: locked, however far the player came
        {59, false, 0, false},  // the last level of the last world
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level + 1);
        const MenuButton& b = Level(c.level);
        EXPECT_EQ(IsOpen(b), c.open);
        EXPECT_EQ(b.locked->gameObject().activeSelf(), !c.open);
        EXPECT_EQ(b.text->gameObject().activeSelf(), c.open) << "a locked level hides its number";
        EXPECT_EQ(StarsLit(b), c.stars);
        EXPECT_EQ(b.ButtonVfx->activeSelf(), c.highlighted);
    }
    EXPECT_EQ(Level(2).button->name(), "level3");
    EXPECT_EQ(menu().TotalScore->text, "1300") << "the total of the best scores";
}

TEST_F(LevelSelect, OpensOnThePageOfTheFurthestLevelWithItsWorldsLook) {
    // Level 13 lies on page 1, as 13 / 12 is 1. All sixty levels have content here, so level 14 is
    // locked by progress alone.
    Store({{"levelPassed", 13}});
    LevelMenu& m = OpenLevelSelect(60);
    EXPECT_EQ(progress().cLevel, 13);
    EXPECT_EQ(m.page, 1);
    EXPECT_FLOAT_EQ(StripX(), -kPageWidth);
    EXPECT_TRUE(Level(13).ButtonVfx->activeSelf());
    EXPECT_TRUE(IsOpen(Level(13)));
    EXPECT_FALSE(IsOpen(Level(14)));
    EXPECT_EQ(Title().color(), m.colorText[1]);
    EXPECT_EQ(m.pageDots[1]->GetComponent<Image>()->color(), Color::White());
    EXPECT_EQ(m.pageDots[0]->GetComponent<Image>()->color(), Color::White().WithAlpha(0.5f));
}

TEST_F(LevelSelect, ArrowsTurnOnePageWithinTheWorldsAndDotsJump) {
    LevelMenu& m = OpenLevelSelect(60);
    const int scrolls = Plays("UI", "scroll_ui");
    m.GoLeft();
    rt.RunFor(0.4);
    EXPECT_EQ(m.page, 0);
    EXPECT_EQ(Plays("UI", "scroll_ui"), scrolls) << "nothing to the left of the first page, not even a sound";

    m.GoRight();
    m.GoRight();  // ignored: the first move is still under way
    // A little more than one page move. Had the second press been queued instead of dropped, the
    // menu would be on its way to page 2 and the sound would have played twice.
    rt.RunFor(LevelMenu::kPageMoveSeconds + 0.05);
    EXPECT_EQ(m.page, 1);
    EXPECT_FLOAT_EQ(StripX(), -kPageWidth);
    EXPECT_EQ(Plays("UI", "scroll_ui"), scrolls + 1);
    EXPECT_EQ(Title().color(), m.colorText[1]);

    // A jump over three pages, from 1 to 4, is expected to be over in the same 0.4 seconds as a
    // move to the next page.
    Tap(*m.pageDots[4]);
    rt.RunFor(0.4);
    EXPECT_EQ(m.page, 4);
    EXPECT_FLOAT_EQ(StripX(), -4 * kPageWidth);
    m.GoRight();
    rt.RunFor(0.4);
    EXPECT_EQ(m.page, 4) << "the last page stays";
}

TEST_F(LevelSelect, ADragTurnsThePageOnlyPastItsThresholdOrWhenFlicked) {
    struct Case {
        const char* what;
        float dx;
        double seconds;
        int page;
    };
    // A quarter of the 1080 wide screen is 270, which 250 misses and 300 passes. Speed is the
    // other way through: 120 in 0.2 seconds is 600 a second against about 83 for the slow 250. The
    // last case is just as brief as the flick, but covers only 10, or 50 a second, and must not
    // turn the page.
    const Case cases[] = {
        {"slow, a little less than a quarter screen to the left", -250, 3, 0},
        {"slow, past a quarter screen to the left", -300, 3, 1},
        {"a quick flick to the left", -120, 0.2, 1},
        {"slow, to the right of the first page", 600, 4, 0},
        {"a finger that barely moves", -10, 0.2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelMenu& m = OpenLevelSelect(60);
        Drag(c.dx, c.seconds);
        rt.RunFor(0.4);
        EXPECT_EQ(m.page, c.page);
        // A page's place on the strip and the strip's own shift cancel out when that page is in
        // view: 1080 - 1080 = 0 for page 1. One unit of leeway is left for rounding.
        EXPECT_NEAR(StripX() + m.gContainer[c.page]->transform().localPosition().x, 0, 1) << "the page lands in place";
        EXPECT_FALSE(m.isMoving);
    }
}

TEST_F(LevelSelect, ATapStartsALevelButADragReleasedOverItDoesNot) {
    // Opens levels 0 to 2, so the level pressed below could be started and only the drag can be
    // what stops it.
    Store({{"levelPassed", 2}});
    OpenLevelSelect();
    const int clicks = Plays("UI", "clic_ui");
    PressDragAndLift(Level(1));
    // Time enough for a wrongly started move to the hangar to show.
    rt.RunFor(1.5);
    EXPECT_EQ(ActiveScene(), kLevelSelect);
    EXPECT_EQ(Plays("UI", "clic_ui"), clicks + 1) << "a press that ends a drag still clicks";

    // The same button, now tapped, has to work: the drag before it must leave nothing behind that
    // blocks it.
    Tap(*Level(1).button);
    EXPECT_EQ(progress().cLevel, 1);
    EXPECT_TRUE(RunUntilScene(kHangar));
}

TEST_F(LevelSelect, ALockedLevelCannotBeStarted) {
    OpenLevelSelect();
    // Nothing is stored, so only level 0 is open, and cLevel must stay at 0.
    Tap(*Level(5).button);
    rt.RunFor(1.5);
    EXPECT_EQ(ActiveScene(), kLevelSelect);
    EXPECT_EQ(progress().cLevel, 0);
}

TEST_F(LevelSelect, TheBackButtonLeadsToTheMainMenu) {
    OpenLevelSelect();
    Input::PressBack();
    EXPECT_TRUE(RunUntilScene(2));
}

TEST_F(LevelSelect, ContinueStartsTheFurthestLevelThatCanBePlayed) {
    struct Case {
        const char* what;
        int passed, playable;
        int level;
    };
    // The level expected is the lower of the furthest unlocked and the last with content: 7
    // unlocked with 3 playable gives 2, while 13 unlocked with 60 playable gives 13. A playable of
    // 0 stands for the shipped levels.
    const Case cases[] = {
        {"a new player", 0, 0, 0},
        {"the second level unlocked", 1, 0, 1},
        {"unlocked beyond the levels with content", 7, 3, 2},
        {"in the second world", 13, 60, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt.prefs().SetInt("levelPassed", c.passed);
        LevelMenu& m = OpenLevelSelect(c.playable);
        m.continueLevel();
        EXPECT_EQ(progress().cLevel, c.level);
        EXPECT_TRUE(RunUntilScene(kHangar));
    }
}

TEST_F(LevelSelect, PracticeIsOfferedForTheWonLevelsOnly) {
    struct Case {
        const char* what;
        std::map<std::string, int> stored;
        std::set<int> practisable;
    };
    // Every level below levelPassed counts as won. Winning the last level with content cannot
    // raise that number, so its stored best score is the only sign of the win, which is why
    // levelScore_2 adds level 2 to the set.
    const Case cases[] = {
        {"a new player", {}, {}},
        {"two levels won, the third open", {{"levelPassed", 2}}, {0, 1}},
        {"the last level won too, which unlocks nothing", {{"levelPassed", 2}, {"levelScore_2", 300}}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.stored);
        LevelMenu& m = OpenLevelSelect();
        // Asserted because the taps that follow rely on the switch being usable.
        ASSERT_EQ(m.ButtonPractice->interactable, !c.practisable.empty()) << "the switch waits for a first win";
        if (c.practisable.empty()) continue;
        Tap(m.ButtonPractice->gameObject());
        ASSERT_TRUE(m.practice);
        EXPECT_TRUE(m.practiceOnMark->activeSelf());
        EXPECT_TRUE(m.practiceHint->activeSelf());
        EXPECT_FALSE(m.scoreLine->activeSelf()) << "the hint takes the score line's place";
        EXPECT_FALSE(m.ButtonContinue->interactable) << "continue would start a real run";
        // Levels 0 to 3 cover the kinds that matter: won, open but perhaps not won, and without
        // content.
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE(level + 1);
            EXPECT_EQ(IsOpen(Level(level)), c.practisable.count(level) == 1);
            EXPECT_FALSE(Level(level).ButtonVfx->activeSelf()) << "practice has no current level to frame";
            EXPECT_EQ(Level(level).text->drawnColor().a == 1, c.practisable.count(level) == 1)
                << "a level waiting to be won is dimmed, its number too";
        }

        // Both cases that get this far have levelPassed 2, so level 2 is the current level again
        // once practice is off.
        Tap(m.ButtonPractice->gameObject());
        EXPECT_FALSE(m.practice);
        EXPECT_TRUE(IsOpen(Level(2))) << "switched off, an open level plays as before";
        EXPECT_TRUE(Level(2).ButtonVfx->activeSelf()) << "and the current level is framed again";
        EXPECT_EQ(Level(2).text->drawnColor().a, 1);
        EXPECT_TRUE(m.ButtonContinue->interactable);
        // Clears what this case stored, so that a score or an unlock cannot carry over into the
        // next.
        rt.prefs().DeleteAll();
    }
}

TEST_F(LevelSelect, AWonLevelOpensTheChooserWhichTheBackKeyCloses) {
    Store({{"levelPassed", 2}});
    LevelMenu& m = OpenLevelSelect();
    Tap(m.ButtonPractice->gameObject());
    // In practice mode a tap on a won level opens the chooser instead of leading to the hangar.
    Tap(*Level(1).button);
    game::PracticeChooser& open = *m.practiceChooser;
    ASSERT_TRUE(open.IsOpen());
    EXPECT_EQ(open.level(), 1);
    EXPECT_EQ(open.title->text, "Level 2");
    EXPECT_TRUE(open.waveButtons.at(0)->activeSelf()) << "the calm levels have one wave and no boss";
    EXPECT_FALSE(open.bossButton->activeSelf());
    // 400 is past the quarter screen and quick besides, so this drag would turn the page if the
    // chooser were not open.
    Drag(-400, 0.3);
    rt.RunFor(0.4);
    EXPECT_EQ(m.page, 0) << "the pages stay put under the chooser";

    Input::PressBack();
    rt.RunFor(1.5);
    EXPECT_FALSE(open.IsOpen());
    EXPECT_EQ(ActiveScene(), kLevelSelect) << "the back key closed the chooser, and only that";
    // With the chooser closed, the same key goes back to its usual meaning and leaves for the main
    // menu.
    Input::PressBack();
    EXPECT_TRUE(RunUntilScene(2));
}

TEST_F(LevelSelect, TheLevelNumbersTakeTheMenuTextSize) {
    OpenLevelSelect();
    // Measured with no size stored, as the base for the comparison. The scene is then opened again
    // so that its buttons are built with the new setting.
    const int normal = Level(0).text->fontSize;
    rt.prefs().SetFloat("TextSize", 1.3f);
    OpenLevelSelect();
    // Font sizes are whole numbers, so the scaled size is expected rounded to the nearest one, not
    // cut off.
    EXPECT_EQ(Level(0).text->fontSize, std::lround(static_cast<float>(normal) * 1.3f));
}

}  // namespace
