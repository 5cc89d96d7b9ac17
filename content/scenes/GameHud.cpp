// The game scene's interface: the HUD, the start overlay, and the pause, game-over
// and win panels, with their buttons bound to the level run and their widgets handed to it.
#include "content/scenes/GameHud.h"

#include "content/art/Art.h"
#include "content/lang/Tr.h"
#include "content/scenes/GameAnimations.h"
#include "content/ui/HudBand.h"
#include "content/ui/MenuButton.h"
#include "content/ui/SettingsScreen.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/frontend/BackButton.h"
#include "game/frontend/SettingsPanel.h"
#include "game/frontend/Worlds.h"
#include "game/levelrun/GameController.h"
#include "game/levelrun/MostrarEstrellasPanel.h"
#include "game/levelrun/PanelEventAnimator.h"
#include "game/levelrun/ProgressBar.h"
#include "game/levelrun/ResumeCountdown.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/Tags.h"
#include "game/services/Settings.h"
#include "game/services/SoundManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using game::GameController;
using namespace ui;

namespace {

// A button press that reaches the run, if there is one.
std::function<void()> Run(void (GameController::*action)()) {
    // The press looks up GameController::instance when it happens, not when the button is built,
    // so a button pressed while no run exists does nothing. Actions that take an argument don't
    // fit this signature; the laser button writes its own lambda for that reason.
    return Clicking([action] {
        if (GameController* run = GameController::instance.get()) (run->*action)();
    });
}

// Returns the shade, not the panel inside it. Callers keep the shade to show or hide the whole
// window and reach the panel with GetChild(0), so "Panel" has to stay the shade's first child. The
// window is built hidden, so a caller has nothing to switch off.
GameObject& PanelBase(GameObject& canvas, const std::string& name, Vector2 size) {
    GameObject& shade = Fill(canvas, name);
    AddImage(shade, nullptr, {0, 0, 0.06f, 0.55f});  // dims the field; catches touches below
    GameObject& panel = Element(shade, "Panel", {kCentre, size, {0, 40}});
    AddImage(panel, ArtSprite("Panel"));
    shade.SetActive(false);
    return shade;
}

// The height is fixed at 150 and `y` is the offset from the parent's centre, so the distance
// between two neighbouring values less 150 is the gap. The pause panel's -70, -240 and -410 are
// 170 apart and leave 20 between buttons.
engine::Button& PanelButton(GameObject& parent, const std::string& name, float y, const std::string& label,
                            std::function<void()> onClick, float width = 560) {
    return AddButton(parent, name, {kCentre, {width, 150}, {0, y}}, ArtSprite("Button"), label, std::move(onClick));
}

// Two buttons side by side, each half a row wide; `side` is -1 (left) or 1 (right).
engine::Button& HalfButton(GameObject& row, const std::string& name, float side, const std::string& label,
                           std::function<void()> onClick) {
    // The centres lie 195 to either side and each button is 370 wide, so the right one spans 10 to
    // 380 and the left one mirrors it. That leaves a gap of 20 and fills 760 in all, the width the
    // callers give their rows outside the game-over grid.
    return AddButton(row, name, {kCentre, {370, 150}, {side * 195, 0}}, ArtSprite("Button"), label, std::move(onClick));
}

// The ways out of a finished run: level select and the hangar, added to the panel's `set`.
void LeaveRow(GameObject& parent, const Place& place, std::vector<engine::Button*>& set) {
    // Call this before ShareLabelSize: the two buttons are appended to `set` so that their labels
    // are sized together with the rest of the panel's.
    GameObject& row = Element(parent, "LeaveRow", place);
    set.push_back(&HalfButton(row, "Levels", -1, Tr("levels"), Run(&GameController::OpenMenuScreen)));
    set.push_back(&HalfButton(row, "Hangar", 1, Tr("hangar"), Run(&GameController::OpenTiendaScreen)));
}

// Where a practice run started: "Wave 3", "Boss".
std::string PracticeStart() {
    // A boss start takes precedence, and the wave number is then ignored. Otherwise the number is
    // shown as stored: wave 3 gives the translated word, a space and "3". The callers ask for this
    // text only in a practice run.
    const game::RunStart& start = game::GalaxyManager::instance->nextRun;
    return start.boss ? Tr("boss") : Tr("wave") + " " + std::to_string(start.wave);
}

// The number is marked by its tag and not stored in a field of the run, as are the score, the
// lives and the power indicator in Hud. Removing a tag here would cut the widget off from any code
// that finds it that way.
void CoinCounter(GameObject& canvas) {
    GameObject& coins = Element(canvas, "Coins", {kTopRight, {330, 90}, {-40, -40}, {1, 1}});
    AddImage(Element(coins, "Icon", {{0, 0.5f}, {70, 70}, {35, 0}}), ArtSprite("CoinIcon"));
    GameObject& coinText = Element(coins, "CoinsText", {{1, 0.5f}, {240, 90}, {0, 0}, {1, 0.5f}});
    coinText.SetTag(game::tags::kCoinsText);
    Display(AddText(coinText, "0", 60, TextAnchor::MiddleRight, kGold, true));
}

// In the coins' place, since practice pays none: the mark that this run is practice.
void PracticeMark(GameObject& canvas) {
    // It borrows the button picture but is no button, so the image is taken out of touch handling.
    // The place nearly matches that of the coin counter, which is why Hud builds one or the other.
    GameObject& mark = Element(canvas, "PracticeMark", {kTopRight, {330, 96}, {-40, -38}, {1, 1}});
    AddImage(mark, ArtSprite("Button"), kPracticeTint).raycastTarget = false;
    Display(AddText(Fill(mark, "Label", 8), Tr("practice"), 48, TextAnchor::MiddleCentre, Color::White(), true));
}

// Runs before the other builders of the canvas because later siblings are drawn over earlier ones:
// the overlay and the panels must cover the HUD. Widgets that the run shows, hides or fills are
// stored in its fields right after they are built.
void Hud(GameObject& canvas, GameController& run) {
    // First, so that everything of the HUD is drawn over it.
    AddImage(Element(canvas, "HudBand", {kTop, {1080, kHudBandHeight}, {0, 0}, {0.5f, 1}}), ArtSprite("HudShade"))
        .raycastTarget = false;
    GameObject& score = Element(canvas, "ScoreText", {kTopLeft, {520, 90}, {40, -40}, {0, 1}});
    score.SetTag(game::tags::kScore);
    Display(AddText(score, "0", 64, TextAnchor::MiddleLeft, Color::White(), true));

    GameObject& lives = Element(canvas, "Health", {kTopLeft, {260, 80}, {40, -140}, {0, 1}});
    lives.SetTag(game::tags::kHealth);
    AddImage(lives, ArtSprite("LivesIcon3")).preserveAspect = true;

    // In practice no object tagged kCoinsText is built here, so code that looks for that tag has
    // to accept finding none.
    if (run.Practice())
        PracticeMark(canvas);
    else
        CoinCounter(canvas);

    GameObject& power = Element(canvas, "PowerIndicatorUI", {kTopRight, {260, 70}, {-40, -145}, {1, 1}});
    power.SetTag(game::tags::kPowerIndicator);
    AddImage(power, ArtSprite("Power1")).preserveAspect = true;

    engine::Button& pause = AddButton(canvas, "PauseButton", {kTop, {120, 120}, {0, -95}}, ArtSprite("PauseIcon"), "",
                                      Run(&GameController::OpenPauseMenu));
    // Starts hidden, and the run receives the object so that it can show the button when pausing
    // makes sense. Nothing in this builder turns it on.
    pause.gameObject().SetActive(false);
    run.pauseButton = pause.gameObject();

    run.instruction = Label(canvas, "Instruction", {kBottom, {1000, 120}, {0, 130}}, Tr("tutorial"), 44,
                            TextAnchor::MiddleCentre, kSky);

    // Written out instead of using Run because ActivateLaser takes a bool, which a pointer to a
    // method without parameters can't carry. The check for a live run is the same.
    engine::Button& laser = AddButton(canvas, "LaserButton", {kBottomRight, {190, 190}, {-140, 200}},
                                      ArtSprite("LaserButton"), "", Clicking([] {
                                          if (GameController* current = GameController::instance.get())
                                              current->ActivateLaser(true);
                                      }));
    // The bar is a child of the button, so hiding the button hides the countdown with it. The
    // negative offset hangs it just below the button's bottom edge.
    GameObject& bar = Element(laser.gameObject(), "Countdown", {kBottom, {190, 26}, {0, -30}});
    AddImage(bar, ArtSprite("BarFrame"));
    engine::Image& mask = AddImage(Fill(bar, "Fill", 4), ArtSprite("BarFill"));
    // Filled makes the image draw just a fraction of itself, which is what lets the bar run down
    // without being resized. The same image then serves as both the mask and the fill of the
    // ProgressBar.
    mask.type = engine::Image::Type::Filled;
    auto& countdown = bar.AddComponent<game::ProgressBar>();
    countdown.mask = mask;
    countdown.fill = mask;
    countdown.color = Color::FromBytes(120, 255, 170);
    laser.gameObject().SetActive(false);
    run.LaserButtom = laser.gameObject();
    run.progressBarLaser = countdown;
}

// The title the overlay shows when no translation replaces it: the level about to start.
std::string LevelTitle() {
    // Without a progress object the title falls back to that of level 0, so the interface can
    // still be built. cLevel counts from 0.
    const game::GalaxyManager* progress = game::GalaxyManager::instance.get();
    return Tr(game::worlds::LevelTitleKey(progress ? progress->cLevel : 0));
}

// Unlike the panels, the overlay is left active, so its animation plays as soon as the scene runs.
// After 2.2 seconds the controller fires FinAnimacionInicio and hides the object. The
// PanelEventAnimator sits on the same object as the Animator, as it does in the panels; keep the
// two together if either moves.
void StartOverlay(GameObject& canvas, GameController& run) {
    GameObject& overlay = Element(canvas, "StartOverlay", {kCentre, {900, 420}, {0, 160}});
    AddImage(overlay, ArtSprite("Panel"));
    run.LevelText = Display(Label(overlay, "LevelText", {kTop, {860, 150}, {0, -120}}, LevelTitle(), 96,
                                  TextAnchor::MiddleCentre, Color::White(), true));
    // A practice run shows the mark and its starting point joined by a middle dot, for example the
    // words for practice and wave followed by "3". A normal run shows the "getready" text instead.
    const std::string ready = run.Practice() ? Tr("practice") + " \u00b7 " + PracticeStart() : Tr("getready");
    Label(overlay, "Ready", {kBottom, {860, 120}, {0, 110}}, ready, 60, TextAnchor::MiddleCentre, kSky);
    overlay.AddComponent<game::PanelEventAnimator>();
    overlay.AddComponent<engine::Animator>().controller = animations::StartOverlay(2.2f);
}

// Both pictures are built active, one over the other, and the controller decides which is seen. It
// finds them by the child names "On" and "Off", so renaming either one here would break the
// switch. `x` places the icon; the height is the same for both icons.
GameObject& SwitchIcon(GameObject& parent, const std::string& name, float x, const char* on, const char* off) {
    GameObject& icon = Element(parent, name, {kCentre, {150, 150}, {x, 110}});
    AddImage(Fill(icon, "On"), ArtSprite(on));
    AddImage(Fill(icon, "Off"), ArtSprite(off));
    auto& animator = icon.AddComponent<engine::Animator>();
    animator.controller = animations::SwitchIcon();
    animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;  // the pause freezes game time
    return icon;
}

// Returns its buttons, which the settings screen's button joins.
std::vector<engine::Button*> PausePanel(GameObject& canvas, GameController& run) {
    // The labels of this panel are not sized here, because the set is still one button short:
    // PauseOptions adds the settings button later and needs the returned list to size them all
    // together.
    GameObject& shade = PanelBase(canvas, "PausePanel", {860, 1060});
    GameObject& panel = shade.transform().GetChild(0).gameObject();
    run.titlePanelPause = Display(Label(panel, "Title", {kTop, {800, 140}, {0, -110}}, Tr("pause"), 88,
                                        TextAnchor::MiddleCentre, Color::White(), true));
    run.musicText = Label(panel, "MusicText", {kCentre, {300, 70}, {-170, 240}}, Tr("music"), 48);
    run.soundText = Label(panel, "SoundText", {kCentre, {300, 70}, {170, 240}}, Tr("sound"), 48);
    GameObject& music = SwitchIcon(panel, "MusicIcon", -170, "MusicOn", "MusicOff");
    GameObject& sound = SwitchIcon(panel, "SoundIcon", 170, "SoundOn", "SoundOff");
    auto& settings = panel.AddComponent<game::Settings>();
    settings.musicIcon = music;
    settings.soundIcon = sound;
    // The click handlers outlive this function, so they copy a Ref and test it on every press
    // instead of holding the local reference.
    engine::Ref<game::Settings> s(settings);
    music.AddComponent<engine::Button>().onClick.AddListener(Clicking([s] {
        if (s) s->MusicButtonPush();
    }));
    sound.AddComponent<engine::Button>().onClick.AddListener(Clicking([s] {
        if (s) s->SoundButtonPush();
    }));
    // This row takes the middle slot of the button column: Continue is at -70 above it, and
    // PauseOptions puts its button at -410 below.
    GameObject& row = Element(panel, "Row", {kCentre, {760, 150}, {0, -240}});
    std::vector<engine::Button*> buttons{
        &PanelButton(panel, "Continue", -70, Tr("resume"), Run(&GameController::ContinueLevel)),
        &HalfButton(row, "Restart", -1, Tr("restart"), Run(&GameController::Restart)),
        &HalfButton(row, "Levels", 1, Tr("levels"), Run(&GameController::OpenMenuScreen))};
    panel.AddComponent<game::PanelEventAnimator>();
    panel.AddComponent<engine::Animator>().controller = animations::PanelOpen("FinAnimacionPausePanel");
    // PauseOptions later reads this field to find the panel, so it must be set before that
    // function is called.
    run.pausePanel = shade;
    return buttons;
}

void GameOverPanel(GameObject& canvas, GameController& run) {
    // The order of the rows in the grid below is the order they are created in: revival, restart,
    // then the ways out. Hiding one moves the others together instead of leaving a hole.
    GameObject& shade = PanelBase(canvas, "GameOverPanel", {860, 1100});
    GameObject& panel = shade.transform().GetChild(0).gameObject();
    run.gameOverTitleText = Display(Label(panel, "Title", {kTop, {800, 150}, {0, -120}}, Tr("gameover"), 92,
                                          TextAnchor::MiddleCentre, Color::FromBytes(255, 120, 120), true));
    run.finalScoreText = Display(Label(panel, "FinalScore", {kCentre, {800, 100}, {0, 250}}, Tr("Score"), 64));
    run.bestScoreText =
        Label(panel, "BestScore", {kCentre, {800, 80}, {0, 165}}, Tr("bestscore"), 48, TextAnchor::MiddleCentre, kGold);
    // One row a button, closed up when the revival row is hidden (no video ready).
    GameObject& rows = Element(panel, "Buttons", {kCentre, {800, 500}, {0, -190}});
    // One column of cells 150 high with 25 between them: three rows need 3 * 150 + 2 * 25 = 500,
    // exactly the height of the "Buttons" area. A fourth row would need a taller area.
    auto& column = rows.AddComponent<engine::GridLayoutGroup>();
    column.columns = 1;
    column.cellSize = {800, 150};
    column.spacing = {0, 25};
    column.childAlignment = TextAnchor::MiddleCentre;
    // The place is left empty because the grid sets the position and size of its children. The
    // button sits inside this row, so it keeps its own width of 560 while the cell is 800 wide.
    GameObject& reviveRow = Element(rows, "ReviveRow", {});
    engine::Button& revive =
        PanelButton(reviveRow, "Revive", 0, Tr("revivir"), Run(&GameController::RewardedVideoRevivir));
    // The run gets the row and not the button: hiding just the button would leave an empty cell in
    // the column.
    run.ButtonRevivirGameOver = reviveRow;
    run.TextButtonRevivirGameOver = &LabelOf(revive);
    std::vector<engine::Button*> buttons{&revive, &PanelButton(Element(rows, "RestartRow", {}), "Restart", 0,
                                                               Tr("tryagain"), Run(&GameController::Restart))};
    // Practice offers level select alone, in one full row. A normal run gets the pair of half
    // buttons, so both cases fill three rows.
    if (run.Practice())
        buttons.push_back(&PanelButton(Element(rows, "LevelsRow", {}), "Levels", 0, Tr("levels"),
                                       Run(&GameController::OpenMenuScreen)));
    else
        LeaveRow(rows, {}, buttons);
    // Comes after the branch so that the list holds the buttons of either case, the revival button
    // included even if its row is later hidden.
    ShareLabelSize(buttons);
    panel.AddComponent<engine::Animator>().controller = animations::PanelOpen("FinAnimacionGamOverPanel");
    panel.AddComponent<game::PanelEventAnimator>();
    run.gameOverScreen = shade;
}

// Practice won: what the run scored, that it paid nothing, and the ways on: again, or level select.
void PracticeWinPanel(GameObject& canvas, GameController& run) {
    // Fills the same run fields as WinPanel for the title, the score and the panel itself, so the
    // run can open either one alike. The fields for stars, coins, energy, Next and Credits stay
    // unset, and code that uses them must allow for that.
    GameObject& shade = PanelBase(canvas, "WinPanel", {880, 1000});
    GameObject& panel = shade.transform().GetChild(0).gameObject();
    run.titlePanelWin = Display(Label(panel, "Title", {kTop, {820, 150}, {0, -110}}, Tr("practicedone"), 80,
                                      TextAnchor::MiddleCentre, kGold, true));
    Label(panel, "From", {kCentre, {800, 80}, {0, 270}}, LevelTitle() + " \u00b7 " + PracticeStart(), 48,
          TextAnchor::MiddleCentre, kSky);
    run.ScorePanelWin = Label(panel, "Score", {kCentre, {800, 90}, {0, 140}}, Tr("score"), 56);
    Label(panel, "Note", {kCentre, {760, 110}, {0, 25}}, Tr("practicenote"), 38, TextAnchor::MiddleCentre, kSky);
    ShareLabelSize({&PanelButton(panel, "Restart", -140, Tr("playagain"), Run(&GameController::Restart)),
                    &PanelButton(panel, "Levels", -320, Tr("levels"), Run(&GameController::OpenMenuScreen))});
    // The plain opening animation is used in place of the win animation, so no stars are called
    // for and no rewards are handed over. Its end event is the same one the game-over panel fires.
    panel.AddComponent<engine::Animator>().controller = animations::PanelOpen("FinAnimacionGamOverPanel");
    panel.AddComponent<game::PanelEventAnimator>();
    run.levelCompletePanel = shade;
}

void WinPanel(GameObject& canvas, GameController& run) {
    GameObject& shade = PanelBase(canvas, "WinPanel", {880, 1350});
    GameObject& panel = shade.transform().GetChild(0).gameObject();
    run.titlePanelWin = Display(
        Label(panel, "Title", {kTop, {820, 150}, {0, -110}}, Tr("levelup"), 84, TextAnchor::MiddleCentre, kGold, true));
    // The name "Stars" and the children "Star0" to "Star2" form the path that the win controller
    // animates. Names, loop count and the arguments of animations::WinPanel below must change
    // together.
    GameObject& stars = Element(panel, "Stars", {kTop, {700, 200}, {0, -330}});
    auto& shower = panel.AddComponent<game::MostrarEstrellasPanel>();
    for (int i = 0; i < 3; ++i) {
        // Gives -220, 0 and 220 for the three stars; the middle one is also raised by 20, which
        // makes a shallow arch.
        const float x = (static_cast<float>(i) - 1) * 220;
        AddImage(Element(stars, "Slot" + std::to_string(i), {kCentre, {170, 170}, {x, i == 1 ? 20.0f : 0.0f}}),
                 ArtSprite("StarEmpty"));
        GameObject& star =
            Element(stars, "Star" + std::to_string(i), {kCentre, {170, 170}, {x, i == 1 ? 20.0f : 0.0f}});
        // The image alone is switched off and the object stays active. Until the star is popped
        // the empty slot, built first and so drawn beneath it, is what shows.
        AddImage(star, ArtSprite("StarFull")).SetEnabled(false);
        // Stars are stored from left to right, so index i in the list is the object "Star" + i
        // that the controller animates.
        shower.star.emplace_back(star);
    }
    run.ScorePanelWin = Label(panel, "Score", {kCentre, {800, 90}, {0, 220}}, Tr("score"), 56);
    // What this run earned beside what is owned now, one row for coins, one for energy.
    Label(panel, "EarnedHeader", {kCentre, {300, 60}, {0, 135}}, Tr("earned"), 36, TextAnchor::MiddleCentre, kSky);
    Label(panel, "TotalHeader", {kCentre, {240, 60}, {270, 135}}, Tr("total"), 36, TextAnchor::MiddleCentre, kSky);
    // The two Ref parameters are the run's own fields, so a call both builds a row and wires it.
    // The numbers stand at x 0 and 270, under the two headers, and the rows at 55 and -35 are 90
    // apart, exactly one row height.
    const auto rewardRow = [&](const char* name, float y, const char* icon, Color colour,
                               engine::Ref<engine::Text>& earned, engine::Ref<engine::Text>& total) {
        GameObject& line = Element(panel, name, {kCentre, {800, 90}, {0, y}});
        AddImage(Element(line, "Icon", {kCentre, {70, 70}, {-280, 0}}), ArtSprite(icon));
        earned = Display(
            Label(line, "Earned", {kCentre, {260, 90}, {0, 0}}, "0", 56, TextAnchor::MiddleCentre, colour, true));
        total = Display(Label(line, "Total", {kCentre, {240, 90}, {270, 0}}, "0", 56, TextAnchor::MiddleCentre,
                              Color::White(), true));
    };
    rewardRow("CoinsLine", 55, "CoinIcon", kGold, run.CoinPanelWin, run.CoinTotalWin);
    rewardRow("EnergyLine", -35, "EnergyIcon", Color::FromBytes(140, 255, 170), run.EnergyPanelWin, run.EnergyTotalWin);

    // After the last level Credits stands where Next level would: the column stays whole.
    const Place nextPlace{kBottom, {560, 150}, {0, 455}};
    // This row holds Next alone, so the run can hide it without touching Restart or the ways out.
    // The slots are at 455, 285 and 115 above the panel's bottom, 170 apart.
    GameObject& row = Element(panel, "Buttons", nextPlace);
    std::vector<engine::Button*> buttons{
        &AddButton(row, "Next", {kCentre, {560, 150}}, ArtSprite("Button"), Tr("nextlevel"),
                   Run(&GameController::NextLevel)),
        &AddButton(panel, "Restart", {kBottom, {560, 150}, {0, 285}}, ArtSprite("Button"), Tr("playagain"),
                   Run(&GameController::Restart))};
    run.buttonsWindowWin = row;
    engine::Button& credits =
        AddButton(panel, "Credits", nextPlace, ArtSprite("Button"), Tr("credits"), Run(&GameController::GoCreditos));
    // Credits shares its place with Next, so one of the two has to be hidden at any time. It
    // starts hidden, yet joins the list so that its label matches when it appears.
    credits.gameObject().SetActive(false);
    run.creditos = credits.gameObject();
    buttons.push_back(&credits);
    LeaveRow(panel, {kBottom, {760, 150}, {0, 115}}, buttons);
    ShareLabelSize(buttons);

    auto& animator = panel.AddComponent<engine::Animator>();
    animator.controller = animations::WinPanel("Stars", 3);
    // The stars pop once the integer "Start" is set on this animator, so the component that holds
    // the stars is given it too.
    shower.anim = animator;
    panel.AddComponent<game::PanelEventAnimator>();
    run.levelCompletePanel = shade;
}

// The count back into play after the player left the game, over the frozen field.
void ResumeCountdown(GameObject& canvas) {
    // The component sits on the canvas and not on the label it drives. BuildGameHud creates it
    // after the pause panel and before the game-over and win panels, so the digits are drawn over
    // the first and under the others.
    auto& countdown = canvas.AddComponent<game::ResumeCountdown>();
    countdown.digits = Display(Label(canvas, "ResumeCountdown", {kCentre, {600, 420}, {0, 120}}, "3", 300,
                                     TextAnchor::MiddleCentre, kGold, true));
}

// The pause panel's way to the settings screen, built over every other panel;
// it joins the pause panel's `buttons`.
game::SettingsPanel& PauseOptions(GameObject& canvas, GameController& run, std::vector<engine::Button*> buttons) {
    // Built last of the panels, so it opens over the pause panel that leads to it.
    game::SettingsPanel& options = ui::AddSettingsScreen(canvas);
    engine::Ref<game::SettingsPanel> panel(options);
    buttons.push_back(&PanelButton(run.pausePanel->transform().GetChild(0).gameObject(), "Options", -410, Tr("options"),
                                   Clicking([panel] {
                                       if (panel) panel->Open();
                                   })));
    // The pause panel's set is complete only now; sizing it earlier would leave the Options label
    // out.
    ShareLabelSize(buttons);
    return options;
}

}  // namespace

// The order of the calls is the drawing order, and PauseOptions also depends on what PausePanel
// stored. Practice() is read while building, so the run's mode must be settled before this call;
// changing it afterwards would not swap the coin counter or the win panel.
game::SettingsPanel& BuildGameHud(GameController& run) {
    GameObject& canvas = CanvasRoot("Canvas", 0);
    Hud(canvas, run);
    StartOverlay(canvas, run);
    std::vector<engine::Button*> pauseButtons = PausePanel(canvas, run);
    ResumeCountdown(canvas);
    GameOverPanel(canvas, run);
    if (run.Practice())
        PracticeWinPanel(canvas, run);
    else
        WinPanel(canvas, run);
    canvas.AddComponent<game::BackButton>().onBack.AddListener(Run(&GameController::Back));
    return PauseOptions(canvas, run, std::move(pauseButtons));
}

}  // namespace content
