// Level select (build index 3, "MenuScene"): the world's backdrop and clouds,
// its title and the total score at the top, a window onto the strip of level
// pages in the middle, the page dots between two arrows, and continue at the
// bottom.
#include "content/scenes/LevelSelectScene.h"

#include <algorithm>

#include "content/art/Art.h"
#include "content/art/WorldLook.h"
#include "content/lang/Tr.h"
#include "content/levels/LevelLibrary.h"
#include "content/scenes/MenuAnimations.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/ui/LoadingOverlay.h"
#include "content/ui/MenuButton.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "game/frontend/LevelMenu.h"
#include "game/frontend/MenuButton.h"
#include "game/frontend/PracticeChooser.h"
#include "game/frontend/SwipeHandler.h"
#include "game/frontend/Worlds.h"
#include "game/services/PlayerSettings.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using game::LevelMenu;
using namespace ui;

namespace {

// Side of a level button in canvas units. The button and the page's grid cell both use it, so they
// stay the same size.
constexpr float kTile = 240;

// Builds what the level buttons have in common. The number is left blank, the badge has no sprite
// and the full stars are off; these parts are handed over through the MenuButton fields, to be set
// for each level.
void BuildLevelButton(GameObject& go) {
    const TextScale textSize(game::PlayerSettings::MenuTextScale());  // made after the scene is built
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kTile, kTile};
    AddImage(go, ArtSprite("LevelTile"));
    engine::Button& button = go.AddComponent<engine::Button>();
    AddClickBurst(button);
    auto& mb = go.AddComponent<game::MenuButton>();

    GameObject& halo = Element(go, "Halo", {kCentre, {kTile + 26, kTile + 26}});
    // The halo reaches 13 units past the tile on each side, so as a touch target it would catch
    // presses outside the button.
    AddImage(halo, ArtSprite("LevelHalo")).raycastTarget = false;
    halo.AddComponent<engine::Animator>().controller = animations::LevelHalo();
    halo.SetActive(false);
    mb.ButtonVfx = halo;

    mb.text =
        Label(go, "Number", {kCentre, {kTile, 120}, {0, 24}}, "", 92, TextAnchor::MiddleCentre, Color::White(), true);
    button.labelGraphic = mb.text;  // a level waiting to be won in practice is dimmed, number and all
    GameObject& stars = Element(go, "Stars", {kBottom, {kTile, 70}, {0, 50}});
    for (int i = 0; i < 3; ++i) {
        // The slots sit at x = -64, 0 and 64, the middle one raised by 8.
        const float x = (static_cast<float>(i) - 1) * 64;
        GameObject& slot = Element(stars, "Slot" + std::to_string(i), {kCentre, {60, 60}, {x, i == 1 ? 8.0f : 0.0f}});
        AddImage(slot, ArtSprite("StarEmpty")).raycastTarget = false;
        engine::Image& star = AddImage(Fill(slot, "Star"), ArtSprite("StarFull"));
        star.raycastTarget = false;
        // Only the full star's image is switched off, so the empty star beneath it shows.
        // startList keeps the stars from left to right.
        star.SetEnabled(false);
        mb.startList.emplace_back(star);
    }
    engine::Image& lock = AddImage(Element(go, "Lock", {kCentre, {90, 100}, {0, 20}}), ArtSprite("Padlock"));
    lock.raycastTarget = false;
    mb.locked = lock;
    GameObject& special = Element(go, "Special", {kTopRight, {84, 84}, {-18, -18}});
    engine::Image& badge = AddImage(special, nullptr);
    badge.raycastTarget = false;
    // The mini-boss and boss badges come from the list filled in Strip; whichever is shown keeps
    // its proportions inside the 84-unit square.
    badge.preserveAspect = true;
    special.SetActive(false);
    mb.imgSpecial = badge;
}

void BuildPage(GameObject& go) {
    go.AddComponent<engine::RectTransform>().Stretch();
    auto& grid = go.AddComponent<engine::GridLayoutGroup>();
    // Three columns take 3 * 240 + 2 * 48 = 816 units. Four rows take 4 * 240 + 3 * 44 = 1092,
    // which fits the 1180-unit window made in Strip; a fifth row would not.
    grid.cellSize = {kTile, kTile};
    grid.spacing = {48, 44};
    grid.columns = 3;
    grid.childAlignment = TextAnchor::MiddleCentre;
}

void BuildDot(GameObject& go) {
    go.AddComponent<engine::RectTransform>().sizeDelta = {36, 36};
    AddImage(go, ArtSprite("PageDot"));
    // The dot is drawn 36 wide but pressed through this invisible 72-unit square. Paging sets the
    // dots 70 apart, so the squares leave no gap between them. The Button is on this child, not on
    // the dot itself.
    GameObject& hit = Element(go, "Hit", {kCentre, {72, 72}});
    AddImage(hit, nullptr, Color::Clear());
    AddClickBurst(hit.AddComponent<engine::Button>());
}

const engine::Prefab& LevelButtonPrefab() {
    // Made on the first call and kept until the program ends. The menu stores the address of this
    // prefab and of the two below, so they must outlive the scene.
    static const engine::Prefab prefab("LevelButton", BuildLevelButton);
    return prefab;
}
const engine::Prefab& PagePrefab() {
    static const engine::Prefab prefab("Page", BuildPage);
    return prefab;
}
const engine::Prefab& DotPrefab() {
    static const engine::Prefab prefab("dot", BuildDot);
    return prefab;
}

// A press that reaches the level menu, if it is still there.
std::function<void()> Menu(const engine::Ref<LevelMenu>& menu, void (LevelMenu::*action)()) {
    // The Ref and the member pointer are copied, because the closure is kept by a button long
    // after this call returns. The Ref is tested at each press.
    return [menu, action] {
        if (menu) (menu.get()->*action)();
    };
}

void Backdrop(GameObject& canvas, LevelMenu& menu) {
    // No sprite yet: the menu gets this image together with one background per world, collected
    // below.
    menu.imageWorldBackground = AddImage(Fill(canvas, "Background"), nullptr, kMenuBackdropDim);
    const std::pair<const char*, Place> clouds[] = {
        {"CloudA", {kTopLeft, {1300, 1300}, {120, -260}}},
        {"CloudB", {kBottomRight, {1400, 1400}, {-80, 420}}},
    };
    for (const auto& [art, place] : clouds) {
        engine::Image& cloud = AddImage(Element(canvas, art, place), ArtSprite(art));
        cloud.raycastTarget = false;
        menu.imagesNebulosa.emplace_back(cloud);
    }
    // Four lists run in parallel, so entry w must describe the same world in each of them. The
    // lists count from 0 while WorldLookOf counts from 1, hence w + 1.
    for (int w = 0; w < game::worlds::kCount; ++w) {
        const WorldLook& world = WorldLookOf(w + 1);
        menu.namesWorld.emplace_back(game::worlds::kNameKeys[w]);
        menu.colorText.push_back(world.title);
        menu.imagesBackground.push_back(ArtSprite(world.selectBackground));
        menu.colorNebulosa.push_back(world.selectNebula);
    }
}

void Header(GameObject& canvas, LevelMenu& menu, const engine::Ref<LevelMenu>& self) {
    AddMenuButton(canvas, "Back", {kTopLeft, {128, 128}, {100, -100}}, ArtSprite("BackIcon"), "",
                  Menu(self, &LevelMenu::backMain));
    // One line each, smaller if they must (a long world's name, large menu text):
    // two would run into each other.
    menu.textNameWorld = Label(canvas, "WorldName", {kTop, {800, 130}, {0, -105}}, "", 66, TextAnchor::MiddleCentre,
                               Color::White(), true);
    OneLine(*menu.textNameWorld);
    GameObject& score = Element(canvas, "Score", {kTop, {900, 80}, {0, -215}});
    menu.scoreLine = score;
    // Across the row, the label's box spans -450 to -10, the star 8 to 72 and the total 80 to 380.
    // The label is aligned right and the total left, so both hug the star whatever their length.
    OneLine(Label(score, "Label", {kCentre, {440, 80}, {-230, 0}}, Tr("totalscore"), 46, TextAnchor::MiddleRight,
                  Color::White()));
    AddImage(Element(score, "Star", {kCentre, {64, 64}, {40, 0}}), ArtSprite("StarFull")).raycastTarget = false;
    menu.TotalScore =
        Label(score, "TotalScore", {kCentre, {300, 80}, {230, 0}}, "0", 60, TextAnchor::MiddleLeft, kGold, true);
    // Takes the same place as the score line, so only one of them should show at a time. The hint
    // starts hidden, and the menu holds both.
    engine::Text& hint = Label(canvas, "PracticeHint", {kTop, {1000, 80}, {0, -215}}, Tr("practicehint"), 46,
                               TextAnchor::MiddleCentre, Color::Lerp(kPracticeTint, Color::White(), 0.5f));
    OneLine(hint);
    hint.gameObject().SetActive(false);
    menu.practiceHint = hint.gameObject();
}

void Strip(GameObject& canvas, LevelMenu& menu) {
    // Width 0 is relative to the anchors: once they are spread across the canvas below, it means
    // the full width with no margin.
    GameObject& window = Element(canvas, "bg", {kCentre, {0, 1180}, {0, 60}});
    auto& rect = *window.GetComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0.5f};
    rect.anchorMax = {1, 0.5f};  // as wide as the screen: one page across
    // Cuts off the pages lying to either side of the one in the window.
    window.AddComponent<engine::RectMask2D>();
    menu.bg = rect;
    GameObject& strip = Fill(window, "mainContainer");
    menu.mainContainer = strip;
    // The pages and buttons are not made here; the menu gets the prefabs to make them from.
    menu.pageContainer = &PagePrefab();
    menu.levelButton = &LevelButtonPrefab();
    // Each world brings its mini-boss halfway and its boss last.
    for (int first = 1; first <= game::worlds::kLevelCount; first += game::worlds::kLevelsPerWorld) {
        // Levels count from 1 here, and the halving rounds down. If a world had 12 levels, the
        // second would run from 13 to 24, with its mini-boss at (13 + 24) / 2 = 18 and its boss at
        // 24.
        const int last = first + game::worlds::kLevelsPerWorld - 1;
        menu.destacarBotones.push_back(
            {(first + last) / 2, ArtSprite("MiniBossBadge"), Color::White(), Color::FromBytes(255, 228, 200)});
        menu.destacarBotones.push_back({last, ArtSprite("BossBadge"), Color::White(), Color::FromBytes(255, 205, 190)});
    }
}

void Paging(GameObject& canvas, LevelMenu& menu, const engine::Ref<LevelMenu>& self) {
    GameObject& row = Element(canvas, "Paging", {kCentre, {1000, 130}, {0, -610}});
    menu.ButtonLeft = AddMenuButton(row, "Left", {kCentre, {116, 116}, {-330, 0}}, ArtSprite("ArrowLeft"), "",
                                    Menu(self, &LevelMenu::GoLeft));
    menu.ButtonRight = AddMenuButton(row, "Right", {kCentre, {116, 116}, {330, 0}}, ArtSprite("ArrowRight"), "",
                                     Menu(self, &LevelMenu::GoRight));
    GameObject& dots = Element(row, "Dots", {kCentre, {520, 72}});
    auto& grid = dots.AddComponent<engine::GridLayoutGroup>();
    // Seven dots need 7 * 36 + 6 * 34 = 456 of the 520 units; eight would need 526. The box ends
    // at 260 on each side, just short of the arrows, which begin at 272.
    grid.cellSize = {36, 36};
    grid.spacing = {34, 0};
    grid.childAlignment = TextAnchor::MiddleCentre;
    menu.dot = &DotPrefab();
    menu.dotRow = dots;
}

// The practice switch: teal while it is on.
engine::Button& PracticeSwitch(GameObject& canvas, LevelMenu& menu, const engine::Ref<LevelMenu>& self) {
    // The caption is left empty here and added after the mark, since later children are drawn on
    // top and the teal would cover it.
    engine::Button& button = AddMenuButton(canvas, "Practice", {kBottom, {450, 160}, {250, 190}}, ArtSprite("Button"),
                                           "", Menu(self, &LevelMenu::TogglePractice));
    GameObject& on = Fill(button.gameObject(), "On");
    AddImage(on, ArtSprite("Button"), kPracticeTint).raycastTarget = false;
    on.SetActive(false);
    AddButtonLabel(button, Tr("practice"), 56);  // over the mark
    menu.ButtonPractice = button;
    menu.practiceOnMark = on;
    return button;
}

void Footer(GameObject& canvas, LevelMenu& menu, const engine::Ref<LevelMenu>& self) {
    engine::Button& play = AddMenuButton(canvas, "Continue", {kBottom, {450, 160}, {-250, 190}}, ArtSprite("Button"),
                                         Tr("continue"), Menu(self, &LevelMenu::continueLevel));
    menu.ButtonContinue = play;
    menu.TextContinue = &LabelOf(play);
    // The switch is built inside this call, after Continue and before the mask, so the fade lies
    // over both. Each button is 450 wide and centred 250 from the middle, which leaves 50 between
    // them.
    ShareLabelSize({&play, &PracticeSwitch(canvas, menu, self)});
    GameObject& mask = Fill(canvas, "Mask");
    engine::Image& black = AddImage(mask, nullptr, Color::Black());
    black.raycastTarget = false;  // the fade is for the eye: a quick tap still counts
    menu.mask = black;
}

// Where each level can start in practice: its waves before its boss, and the boss.
std::vector<LevelMenu::PracticeStarts> PracticeStartsOf(const LevelLibrary& levels, int count) {
    std::vector<LevelMenu::PracticeStarts> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const LevelData* level = levels.data(i);
        // Such a level keeps the default entry, so out still has one entry per level index. The
        // test for empty must come before back() below, which needs at least one wave.
        if (!level || level->waves.empty()) continue;
        const bool bossLast = level->waves.back().boss;
        // Only a boss in the last wave is taken off. Ten waves ending in a boss give 9 starts and
        // a boss; with the boss in wave 5 instead, they give 10 starts and a boss.
        out[i].waves = static_cast<int>(level->waves.size()) - (bossLast ? 1 : 0);
        out[i].boss = std::any_of(level->waves.begin(), level->waves.end(), [](const auto& w) { return w.boss; });
    }
    return out;
}

// The practice chooser: over the whole screen, a window with the level's name,
// a button for each wave it can start at, one for its boss, and one that closes
// it. The chooser sets the window's height to what the level offers.
void Chooser(GameObject& canvas, LevelMenu& menu) {
    // Canvas units: the grid's top below the window's, the gap below the grid,
    // Close's middle above the window's bottom, the boss's row above Close, and
    // the height of a button.
    constexpr float kWavesTop = 260, kWavesGap = 97, kCloseY = 120, kBossRow = 175, kButton = 150;
    // One set of wave buttons serves every level, so it is sized for the level with the most
    // starts. This reads practiceStarts, which must be filled before Chooser is called.
    int most = 0;
    for (const auto& starts : menu.practiceStarts) most = std::max(most, starts.waves);
    GameObject& shade = Fill(canvas, "PracticeChooser");
    AddImage(shade, nullptr, {0, 0, 0.06f, 0.82f});  // dims level select; catches touches below
    auto& chooser = shade.AddComponent<game::PracticeChooser>();
    const engine::Ref<game::PracticeChooser> self(chooser);
    GameObject& panel = Element(shade, "Panel", {kCentre, {940, 1180}, {0, 40}});
    AddImage(panel, ArtSprite("Panel"));
    chooser.panel = *panel.GetComponent<engine::RectTransform>();
    // 260 + 97 + 120 + 75 = 552: everything but the grid, down to the window's bottom, with
    // kButton / 2 reaching from Close's middle to its top edge. A change to the layout below must
    // go through these constants or the sum no longer fits.
    chooser.heightAroundWaves = kWavesTop + kWavesGap + kCloseY + kButton / 2;
    chooser.bossRowHeight = kBossRow;
    chooser.title = Display(
        Label(panel, "Title", {kTop, {860, 130}, {0, -100}}, "", 80, TextAnchor::MiddleCentre, Color::White(), true));
    Label(panel, "From", {kTop, {860, 80}, {0, -200}}, Tr("startatwave"), 46, TextAnchor::MiddleCentre, kSky);
    // The pivot is at the top middle, so the grid hangs from its upper edge and a change of height
    // moves only the lower one. 498 is three rows: 3 * 150 + 2 * 24.
    GameObject& waves = Element(panel, "Waves", {kTop, {860, 498}, {0, -kWavesTop}, {0.5f, 1}});
    auto& grid = waves.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {180, 150};
    grid.spacing = {24, 24};
    grid.columns = 4;
    grid.childAlignment = TextAnchor::MiddleCentre;
    chooser.waveGrid = grid;
    for (int wave = 1; wave <= most; ++wave) {
        // The place is left empty because the grid sets position and size. Each button captures
        // its own wave number, counted from 1, so wave n is at n - 1 in waveButtons.
        engine::Button& button = AddMenuButton(
            waves, "Wave", {}, ArtSprite("Button"), std::to_string(wave),
            [self, wave] {
                if (self) self->StartAtWave(wave);
            },
            64);
        chooser.waveButtons.emplace_back(button.gameObject());
    }
    // Its middle is 120 + 175 = 295 above the bottom, so it spans 220 to 370 and clears Close,
    // which ends at 195.
    engine::Button& boss = AddMenuButton(panel, "Boss", {kBottom, {560, kButton}, {0, kCloseY + kBossRow}},
                                         ArtSprite("Button"), Tr("boss"), [self] {
                                             if (self) self->StartAtBoss();
                                         });
    chooser.bossButton = boss.gameObject();
    engine::Button& close = AddMenuButton(panel, "Close", {kBottom, {560, kButton}, {0, kCloseY}}, ArtSprite("Button"),
                                          Tr("close"), [self] {
                                              if (self) self->Close();
                                          });
    ShareLabelSize({&boss, &close});
    shade.SetActive(false);
    menu.practiceChooser = chooser;
}

}  // namespace

// Creates the menu first, so that each part can hand over its objects and bind its presses to it,
// then adds the parts from back to front: the backdrop lies lowest and the chooser over the rest
// of the canvas. The text scale is set before any label is made.
void BuildLevelSelectScene() {
    const TextScale textSize(game::PlayerSettings::MenuTextScale());
    AddMenuCamera();

    GameObject& canvas = CanvasRoot("Canvas", 0);
    auto& menu = canvas.AddComponent<LevelMenu>();
    const engine::Ref<LevelMenu> self(menu);
    menu.levelCount = game::worlds::kLevelCount;
    menu.perpage = game::worlds::kLevelsPerWorld;
    const LevelLibrary& levels = LevelLibrary::Game();
    // Indexed from 0, like practiceStarts, while the badge list in Strip numbers levels from 1.
    for (int i = 0; i < menu.levelCount; ++i) menu.levelPlayable.push_back(levels.playable(i));
    menu.practiceStarts = PracticeStartsOf(levels, menu.levelCount);
    Backdrop(canvas, menu);
    Header(canvas, menu, self);
    Strip(canvas, menu);
    Paging(canvas, menu, self);
    Footer(canvas, menu, self);
    Chooser(canvas, menu);
    engine::CreateObject("SwipeHandler").AddComponent<game::SwipeHandler>();
    // The back button calls Back, whereas the arrow in the header calls backMain, so a change to
    // one does not reach the other from here.
    OnBackButton(Menu(self, &LevelMenu::Back));
    AddLoadingOverlay();
}

}  // namespace content
