// Every button of every screen, pressed as a finger would, headless: each lands
// where the table below says (another scene, or the same screen changed), and
// each press clicks on the interface channel. A button that the table does not
// name fails the test: give it its landing here.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "content/services/LocalGameServices.h"
#include "content/services/ServiceClients.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/LevelMenu.h"
#include "game/frontend/SceneList.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"

using namespace engine;
namespace scenes = game::scenes;

namespace {

// Below zero, so that they can share the `lands` column with build indices and not be taken for
// one.
constexpr int kStays = -1, kQuits = -2;

// A screen: a scene, and what brings up the part of it that holds the buttons.
struct Screen {
    // The key that ties a screen to its rows in kLandings. It is compared as text, so a screen
    // renamed here has to be renamed in each of its rows.
    const char* name;
    int scene;
    // Called by Open once the scene is up and its overlay has cleared. It may press buttons or
    // load scenes of its own.
    std::function<void(Runtime&)> bringUp;
};

// Valid only while a level is loaded: the instance is not checked here.
game::GameController& Run() { return *game::GameController::instance; }

// One frame passes with the finger down and one after it is lifted. Without the step between, the
// press and the release would fall in the same frame.
void PressAt(Runtime& rt, Vector2 at) {
    Input::Press(0, at);
    rt.Step();
    Input::Release(0);
    rt.Step();
}

// Goes in as pointer input at the centre of the button, the same point that Pressable asks the
// router about, and not as a direct call on the button.
void Press(Runtime& rt, const Button& button) {
    PressAt(rt, button.gameObject().GetComponent<RectTransform>()->screenRect().centre());
}

// Takes the first button of that name, whether or not a finger could reach it. A name that is not
// there fails the test, so a bringUp cannot miss its screen silently.
void Press(Runtime& rt, const std::string& name) {
    for (Button* b : FindObjectsOfType<Button>())
        if (b->gameObject().name() == name) return Press(rt, *b);
    ADD_FAILURE() << "no button " << name;
}

void PlayUntilPausable(Runtime& rt) {
    // The instance is tested first, because Run() would dereference a null until the level has its
    // controller.
    rt.RunUntil([] { return game::GameController::instance && Run().pauseButton->activeSelf(); }, 5);
}

// Level select again, level 1 won: practice is offered.
void WinLevelOne(Runtime& rt) {
    // Written before the scene is loaded, so that the new level select finds level 1 won. Scores
    // are numbered from 0: level 1 has levelScore_0.
    Prefs::SetInt("levelPassed", 1);
    Prefs::SetInt("levelScore_0", 500);
    rt.LoadScene(scenes::kLevelSelect);
    rt.RunFor(1.2);
}

// The level again, in practice.
void Practise(Runtime& rt) {
    // Set ahead of the load, so that the level that comes up is a practice run.
    game::GalaxyManager::instance->nextRun = {.practice = true};
    rt.LoadScene(scenes::kGame);
    PlayUntilPausable(rt);
}

// A run brought up by `Start`, then won, or lost, with its panel open.
template <void (*Start)(Runtime&)>
void Won(Runtime& rt) {
    // `Start` is a template argument so that Won<Practise> is itself a plain function of a
    // Runtime, which fits bringUp without a lambda around it.
    Start(rt);
    Run().GameWin();
    rt.RunFor(1);
}
// Same shape as Won, ended by GameOver.
template <void (*Start)(Runtime&)>
void Lost(Runtime& rt) {
    Start(rt);
    Run().GameOver();
    rt.RunFor(1);
}

const std::vector<Screen>& Screens() {
    // Built once, on the first call. The test walks the screens in this order, but no screen
    // relies on an earlier one, since Open starts a new game for each.
    static const std::vector<Screen> screens{
        {"intro", scenes::kIntro, [](Runtime&) {}},
        {"main menu", scenes::kMainMenu, [](Runtime&) {}},
        {"main menu, settings open", scenes::kMainMenu, [](Runtime& rt) { Press(rt, "SettingsButton"); }},
        {"main menu, leaderboard open", scenes::kMainMenu, [](Runtime& rt) { Press(rt, "LeaderboardButton"); }},
        {"main menu, options open", scenes::kMainMenu, [](Runtime& rt) { Press(rt, "OptionsButton"); }},
        {"credits", scenes::kCredits, [](Runtime&) {}},
        {"level select", scenes::kLevelSelect, [](Runtime&) {}},
        {"level select, last page", scenes::kLevelSelect,
         [](Runtime& rt) {
             // Four turns lead from the first page to the last, each given time to slide. The
             // count follows the number of pages: one page more and this would stop short, on a
             // page with a "Right" that the table does not list for this screen.
             for (int page = 1; page <= 4; ++page) {
                 Press(rt, "Right");
                 rt.RunFor(0.4);
             }
         }},
        {"level select, practice on", scenes::kLevelSelect,
         [](Runtime& rt) {
             WinLevelOne(rt);
             Press(rt, "Practice");
             rt.RunFor(0.4);  // a tap's release snaps the page back in place
         }},
        {"level select, practice chooser", scenes::kLevelSelect,
         [](Runtime& rt) {
             WinLevelOne(rt);
             Press(rt, "Practice");
             // With practice on, "level1" opens the chooser over the same screen instead of
             // leaving for the hangar.
             Press(rt, "level1");
             rt.RunFor(0.4);
         }},
        {"hangar", scenes::kHangar, [](Runtime&) {}},
        {"hangar, short of coins", scenes::kHangar,
         [](Runtime& rt) {
             // After "Next", "TakeOff" meets a choice that a fresh game cannot pay for, and opens
             // the window whose "Close" is tested. Without "Next" it would start the level.
             Press(rt, "Next");
             Press(rt, "TakeOff");
         }},
        {"level", scenes::kGame, PlayUntilPausable},
        {"level, paused", scenes::kGame,
         [](Runtime& rt) {
             PlayUntilPausable(rt);
             // Opened by a direct call: the press on the pause button has its own row under
             // "level".
             Run().OpenPauseMenu();
             rt.RunFor(0.5);
         }},
        {"level, paused, options open", scenes::kGame,
         [](Runtime& rt) {
             PlayUntilPausable(rt);
             Run().OpenPauseMenu();
             rt.RunFor(0.5);
             Press(rt, "Options");
         }},
        {"level won", scenes::kGame, Won<PlayUntilPausable>},
        {"last level won", scenes::kGame,
         [](Runtime& rt) {
             // Levels are counted from 0 here, so with 10 levels the last would be 9. It is set
             // before GameWin, whose panel then offers "Credits" in place of "Next".
             game::GalaxyManager::instance->cLevel = game::GalaxyManager::instance->TOTAL_LEVEL - 1;
             PlayUntilPausable(rt);
             Run().GameWin();
             rt.RunFor(1);
         }},
        {"level lost", scenes::kGame, Lost<PlayUntilPausable>},
        {"practice", scenes::kGame, Practise},
        {"practice won", scenes::kGame, Won<Practise>},
        {"practice lost", scenes::kGame, Lost<Practise>},
    };
    return screens;
}

// One row for each pair of screen and button name. Buttons that share a name on a screen, such as
// the page dots, share the row and must land alike.
struct Landing {
    const char* screen;
    const char* button;
    int lands;  // a build index, kStays or kQuits
};

// Held to both ways by the test: a button found on a screen needs a row, and a row whose button
// was never found fails at the end.
const Landing kLandings[] = {
    {"intro", "TapAnywhere", scenes::kMainMenu},
    {"main menu", "PlayButton", scenes::kLevelSelect},
    {"main menu", "HangarButton", scenes::kHangar},
    {"main menu", "CreditsButton", scenes::kCredits},
    {"main menu", "SettingsButton", kStays},
    {"main menu", "QuitButton", kQuits},
    {"main menu", "LeaderboardButton", kStays},
    {"main menu, leaderboard open", "CloseButton", kStays},
    {"main menu", "OptionsButton", kStays},
    {"main menu, options open", "Less", kStays},  // the first row's arrows: the rows share their names
    {"main menu, options open", "More", kStays},
    {"main menu, options open", "Close", kStays},
    {"main menu, settings open", "PlayButton", scenes::kLevelSelect},
    {"main menu, settings open", "HangarButton", scenes::kHangar},
    {"main menu, settings open", "CreditsButton", scenes::kCredits},
    {"main menu, settings open", "SettingsButton", kStays},
    {"main menu, settings open", "MusicButton", kStays},
    {"main menu, settings open", "SoundButton", kStays},
    {"main menu, settings open", "QuitButton", kQuits},
    {"main menu, settings open", "LeaderboardButton", kStays},
    {"main menu, settings open", "OptionsButton", kStays},
    {"credits", "TapAnywhere", scenes::kMainMenu},
    {"level select", "Back", scenes::kMainMenu},
    {"level select", "Right", kStays},
    {"level select", "Hit", kStays},  // a page dot
    {"level select", "level1", scenes::kHangar},
    {"level select", "Continue", scenes::kHangar},
    {"level select, last page", "Back", scenes::kMainMenu},
    {"level select, last page", "Left", kStays},
    {"level select, last page", "Hit", kStays},
    {"level select, last page", "Continue", scenes::kHangar},
    {"level select, practice on", "Back", scenes::kMainMenu},
    {"level select, practice on", "Right", kStays},
    {"level select, practice on", "Hit", kStays},
    {"level select, practice on", "level1", kStays},  // the chooser
    {"level select, practice on", "Practice", kStays},
    {"level select, practice chooser", "Wave", scenes::kGame},
    {"level select, practice chooser", "Close", kStays},
    {"hangar", "Back", scenes::kLevelSelect},
    {"hangar", "Previous", kStays},
    {"hangar", "Next", kStays},
    {"hangar", "PowerUp", kStays},  // the boosters: bought, or the window that says coins are short
    {"hangar", "Shield", kStays},
    {"hangar", "Laser", kStays},
    {"hangar", "Bot", kStays},
    {"hangar", "TakeOff", scenes::kGame},
    {"hangar, short of coins", "Close", kStays},
    {"level", "PauseButton", kStays},
    {"level, paused", "MusicIcon", kStays},
    {"level, paused", "SoundIcon", kStays},
    {"level, paused", "Continue", kStays},
    {"level, paused", "Restart", scenes::kGame},
    {"level, paused", "Levels", scenes::kLevelSelect},
    {"level, paused", "Options", kStays},
    {"level, paused, options open", "Less", kStays},
    {"level, paused, options open", "More", kStays},
    {"level, paused, options open", "Close", kStays},
    {"level won", "Next", scenes::kGame},
    {"level won", "Restart", scenes::kGame},
    {"level won", "Levels", scenes::kLevelSelect},
    {"level won", "Hangar", scenes::kHangar},
    {"last level won", "Credits", scenes::kCredits},
    {"last level won", "Restart", scenes::kGame},
    {"last level won", "Levels", scenes::kLevelSelect},
    {"last level won", "Hangar", scenes::kHangar},
    {"level lost", "Restart", scenes::kGame},
    {"level lost", "Levels", scenes::kLevelSelect},
    {"level lost", "Hangar", scenes::kHangar},
    {"practice", "PauseButton", kStays},
    {"practice won", "Restart", scenes::kGame},
    {"practice won", "Levels", scenes::kLevelSelect},
    {"practice lost", "Restart", scenes::kGame},
    {"practice lost", "Levels", scenes::kLevelSelect},
};

// A std::string stands on one side of each comparison, so the text is compared and not the
// pointers. Null means that the table has no such row, which the caller reports as a failure.
const Landing* LandingOf(const std::string& screen, const std::string& button) {
    for (const Landing& l : kLandings)
        if (screen == l.screen && button == l.button) return &l;
    return nullptr;
}

class EveryButton : public ::testing::Test {
protected:
    content::LocalGameServices games;  // the leaderboard opens; it outlives every game
    // Declared after `games`, so it is destroyed before it even if TearDown did not reset it.
    std::unique_ptr<Runtime> rt;

    void SetUp() override { content::UseServiceClients({nullptr, &games}); }
    void TearDown() override {
        // The game goes first, then the services it may be using; the pointer to `games` is
        // withdrawn before the fixture is destroyed.
        rt.reset();
        content::UseServiceClients({});
    }

    // The screen as a player reaches it, from a fresh launch (whose intro was
    // seen, unless it is the intro).
    void Open(const Screen& screen) {
        // Needed before the assignment below, which builds the new runtime before it deletes the
        // one it replaces: two would be alive for a moment.
        rt.reset();  // one game at a time
        rt = std::make_unique<Runtime>();
        rt->SetBuildList(content::BuildList());
        // Has to be in place before the scene is started on the next line.
        if (screen.scene != scenes::kIntro) Prefs::SetInt("IntroVista", 1);
        ASSERT_TRUE(content::StartInScene(*rt, screen.scene));
        rt->RunFor(0.6);  // past the overlay's reveal
        screen.bringUp(*rt);
        // Made last, because some bringUps load a scene themselves and would take the marker with
        // it.
        CreateObject("ScreenMarker");  // gone once another scene, or the same one again, is loaded
    }

    // The buttons a finger can press now, in hierarchy order: not those under
    // a window that covers them.
    static std::vector<Button*> Pressable() {
        std::vector<Button*> out;
        for (Button* b : FindObjectsOfType<Button>()) {
            if (!b->interactable || !b->isActiveAndEnabled()) continue;
            const Vector2 centre = b->gameObject().GetComponent<RectTransform>()->screenRect().centre();
            // The router names the button that a touch at this point would reach. A button under a
            // window, or with its centre covered by another, is answered with something else and
            // left out.
            if (PointerRouter::ButtonAt(centre) == b) out.push_back(b);
        }
        return out;
    }

    // Counts from the start of the runtime's records, clicks made by bringUp included, so only the
    // difference between two calls tells what a press did.
    int UiClicks() const {
        int n = 0;
        for (const auto& r : dynamic_cast<NullAudioBackend&>(rt->audio()).records())
            n += r.source == "UI" && r.action == AudioRecord::Action::PlayOneShot;
        return n;
    }
};

TEST_F(EveryButton, LandsWhereItShouldAndClicks) {
    std::set<std::pair<std::string, std::string>> walked;
    for (const Screen& screen : Screens()) {
        Open(screen);
        std::vector<std::string> buttons;
        // Names are copied and the pointers dropped, because the next Open destroys this runtime
        // and its buttons.
        for (const Button* b : Pressable()) buttons.push_back(b->gameObject().name());
        EXPECT_FALSE(buttons.empty()) << screen.name;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const std::string& name = buttons[i];
            SCOPED_TRACE(std::string(screen.name) + " / " + name);
            const Landing* landing = LandingOf(screen.name, name);
            if (!landing) {
                ADD_FAILURE() << "no landing for this button in kLandings";
                continue;
            }
            walked.insert({screen.name, name});
            // A new game for each button, so that no press sees what the one before it changed.
            Open(screen);
            // Started after Open, so that it holds only what is logged from the press on.
            log::Capture logs;
            const int clicksBefore = UiClicks();
            const std::vector<Button*> now = Pressable();
            // The button is chosen by its position, since names repeat: each page dot is a "Hit".
            // Equal counts keep the index within range and the positions comparable.
            ASSERT_EQ(now.size(), buttons.size()) << "the screen opens the same way each time";
            Press(*rt, *now[i]);
            // Ends early when the screen is left or the game quits. A button that stays uses up
            // the whole 2.5 seconds, which gives a wrong scene change time to show.
            rt->RunUntil([] { return !Find("ScreenMarker") || Application::IsQuitting(); }, 2.5);
            EXPECT_GT(UiClicks(), clicksBefore) << "no click on the interface channel";
            const bool left = Find("ScreenMarker") == nullptr;
            if (landing->lands == kQuits) {
                EXPECT_TRUE(Application::IsQuitting());
            } else if (landing->lands == kStays) {
                EXPECT_FALSE(left) << "left for scene " << SceneManager::GetActiveScene().buildIndex;
            } else if (!SceneManager::HasScene(landing->lands)) {
                // Not built yet: the move is refused, said, and the screen stays usable.
                EXPECT_FALSE(left);
                // A build index without a scene is accepted as a landing as long as the refusal is
                // logged with that index.
                EXPECT_TRUE(logs.Contains("no scene " + std::to_string(landing->lands)));
            } else {
                // The index below is not enough alone: "Restart" on "level won" goes from kGame to
                // kGame, and only the lost marker shows that the scene was loaded again.
                EXPECT_TRUE(left) << "still on the screen";
                EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, landing->lands);
            }
        }
    }
    // The other direction: a row for a button that is gone, or with a misspelt screen or button
    // name, was never walked and fails here.
    for (const Landing& l : kLandings)
        EXPECT_TRUE(walked.count({l.screen, l.button})) << l.screen << " / " << l.button << " was not there to press";
}

}  // namespace
