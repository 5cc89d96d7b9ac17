/*
 * Builds the main menu, from the scrolling backdrop and floating ship to the title, the buttons
 * and the settings drawer. BuildMainMenuScene creates the StartingScript first; the helpers then
 * bind the buttons to its methods and fill its fields with the objects and sprites it works on.
 * Buttons are gathered in two sets while they are made, because their label sizes can be matched
 * only when each set is complete. The text scale the player chose holds for the whole build, and
 * closing the options with another scale loads the scene again.
 */
#include "content/scenes/MainMenuScene.h"

#include "content/art/Art.h"
#include "content/lang/Tr.h"
#include "content/prefabs/Parts.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/services/RatePrompt.h"
#include "content/services/ServiceClients.h"
#include "content/ui/LoadingOverlay.h"
#include "content/ui/MenuButton.h"
#include "content/ui/SettingsScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "game/frontend/SettingsPanel.h"
#include "game/frontend/StartingScript.h"
#include "game/services/PlayerSettings.h"

namespace content {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using game::StartingScript;
using namespace ui;

namespace {

const Color kTitle = Color::FromBytes(170, 220, 255);

// A press that reaches the menu's script, while it lives.
std::function<void()> Menu(const engine::Ref<StartingScript>& menu, void (StartingScript::*action)()) {
    // The closure keeps its own copy of the reference and tests it when pressed, not when built,
    // so a press after the script is gone does nothing.
    return [menu, action] {
        if (menu) (menu.get()->*action)();
    };
}

// The hero of the screen: the first ship, floating in front of a ringed planet.
void Scenery() {
    AddScenery("Planet", "PlanetRinged", {1.8f, 1.0f, 0}, 0.9f, order::kPlanet);
    GameObject& ship = AddScenery("Ship", "ShipFalcon", {0, 0.7f, 0}, 1.5f, order::kShip);
    auto bob = std::make_shared<AnimationClip>("Bob", 3, true);
    // The clip writes the local Y itself, so its first key repeats the 0.7 given to AddScenery;
    // change both together. The ship climbs to 0.85 at 1.5 s and is back at 0.7 at 3 s, the clip's
    // length, so the loop closes without a jump.
    bob->AddCurve("", AnimatedProperty::LocalPositionY, {{0, 0.7f}, {1.5f, 0.85f}, {3, 0.7f}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Bob", bob);
    ship.AddComponent<engine::Animator>().controller = c;
}

// A place in the row along the bottom, `x` in from the edge of `anchor`: Settings,
// Leaderboard and Quit, one size on one line.
Place BottomRow(engine::Vector2 anchor, float x) { return {anchor, {300, 110}, {x, 60}, {anchor.x, 0}}; }

// Closed, the drawer is out of sight; "Open" pops it out above its button.
std::shared_ptr<engine::AnimatorController> DrawerLooks() {
    auto closed = std::make_shared<AnimationClip>("Closed", 0, false);
    closed->AddCurve("Drawer", AnimatedProperty::Active, {{0, 0}});
    auto open = std::make_shared<AnimationClip>("Open", 0.2f, false);
    open->AddCurve("Drawer", AnimatedProperty::Active, {{0, 1}});
    // The scale overshoots for the pop: 0.6 at the start, 1.05 at 0.15 s, then 1 when the clip
    // ends at 0.2 s. Closed has no scale curve, so the drawer disappears at once.
    open->AddCurve("Drawer", AnimatedProperty::LocalScale, {{0, 0.6f}, {0.15f, 1.05f}, {0.2f, 1}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("Open").AddTrigger("Close");
    c->AddState("Closed", closed);
    c->AddState("Open", open);
    // Each trigger is answered from one state only, "Open" from Closed and "Close" from Open.
    c->AddTransition("Closed", "Open").When(engine::AnimatorCondition::Trigger("Open"));
    c->AddTransition("Open", "Closed").When(engine::AnimatorCondition::Trigger("Close"));
    return c;
}

engine::Button& Settings(GameObject& canvas, StartingScript& menu) {
    engine::Ref<StartingScript> m(menu);
    // BottomRow also uses the anchor's x as the pivot, so 50 is the gap from the screen's left
    // edge to the button's left edge. Quit passes -50 and hangs by its right edge in the same way.
    engine::Button& open = AddMenuButton(canvas, "SettingsButton", BottomRow(kBottomLeft, 50), ArtSprite("Button"),
                                         Tr("settings"), Menu(m, &StartingScript::OpenSettings), 44);
    // Above its button, below the column, where it covers no other button.
    GameObject& drawer = Element(open.gameObject(), "Drawer", {{0.5f, 1}, {300, 130}, {0, 10}, {0.5f, 0}});
    AddImage(drawer, ArtSprite("Panel"));
    // The toggles are 110 wide and stand 70 to either side of the middle, which leaves 30 between
    // them and 25 to each edge of the 300 wide drawer.
    menu.MusicButton = AddMenuButton(drawer, "MusicButton", {kCentre, {110, 110}, {-70, 0}}, ArtSprite("MusicOn"), "",
                                     Menu(m, &StartingScript::SwitchMusic))
                           .gameObject();
    menu.SoundButton = AddMenuButton(drawer, "SoundButton", {kCentre, {110, 110}, {70, 0}}, ArtSprite("SoundOn"), "",
                                     Menu(m, &StartingScript::SwitchSound))
                           .gameObject();
    // Matches the Closed state from the start, so the drawer does not show before the animator has
    // run.
    drawer.SetActive(false);
    // The animator sits on the button because the drawer itself gets switched off. Its curves find
    // the child by the name "Drawer", so that name and the parent must stay as they are.
    open.gameObject().AddComponent<engine::Animator>().controller = DrawerLooks();
    menu.SettingsButton = open.gameObject();
    // Both buttons are built with the On picture without looking at the saved settings; the script
    // receives both pictures of each.
    menu.MusicOnSprite = ArtSprite("MusicOn");
    menu.MusicOffSprite = ArtSprite("MusicOff");
    menu.SoundOnSprite = ArtSprite("SoundOn");
    menu.SoundOffSprite = ArtSprite("SoundOff");
    return open;
}

// The buttons that stand together, each set with one size of label.
struct ButtonSets {
    // Pointers to buttons that belong to the scene, held only while the menu is being built.
    std::vector<engine::Button*> column, bottomRow;
};

// Play is in neither set, as it is larger and keeps its own label size of 68.
ButtonSets Buttons(GameObject& canvas, StartingScript& menu) {
    engine::Ref<StartingScript> m(menu);
    engine::Button& play = AddMenuButton(canvas, "PlayButton", {kCentre, {640, 170}, {0, -175}}, ArtSprite("Button"),
                                         Tr("start"), Menu(m, &StartingScript::LoadMainScene), 68);
    menu.playButton = play.gameObject();
    menu.textPlayButton = &LabelOf(play);
    menu.loadingButtonSprite = ArtSprite("ButtonPressed");
    ButtonSets sets;
    // The column steps by 130, the height of its buttons: Hangar at -325, Credits at -455, and
    // MenuOptions puts its own at -585. Play ends at -260, just where Hangar begins, so moving one
    // means moving the rest.
    sets.column.push_back(&AddMenuButton(canvas, "HangarButton", {kCentre, {520, 130}, {0, -325}}, ArtSprite("Button"),
                                         Tr("hangar"), Menu(m, &StartingScript::OpenHangar)));
    sets.column.push_back(&AddMenuButton(canvas, "CreditsButton", {kCentre, {520, 130}, {0, -455}}, ArtSprite("Button"),
                                         Tr("credits"), Menu(m, &StartingScript::OpenCredits)));
    // Where the application cannot end itself there is no Quit button, and the row shares its
    // label size between the other two.
    if (engine::Application::CanQuit())
        sets.bottomRow.push_back(&AddMenuButton(canvas, "QuitButton", BottomRow(kBottomRight, -50), ArtSprite("Button"),
                                                Tr("quit"), Menu(m, &StartingScript::Quit), 44));
    // Without a game-services client the leaderboard shows, but cannot be opened.
    const bool online = BoundServiceClients().games != nullptr;
    engine::Button& board =
        AddMenuButton(canvas, "LeaderboardButton", BottomRow(kBottom, 0), ArtSprite("Button"),
                      Tr(online ? "leaderboard" : "leaderboardoff"), Menu(m, &StartingScript::OpenLeaderboard), 44);
    // Follows the same flag as the label, so text and state agree. The flag is read once, so a
    // client bound later shows only when the menu is next built.
    board.interactable = online;
    sets.bottomRow.push_back(&board);
    return sets;
}

// The settings screen, over the menu. A new text size shows at once: the menu
// is built again with it.
engine::Button& MenuOptions(GameObject& canvas) {
    // No action is given yet, because the panel it opens is created on the next line; the listener
    // is added after that.
    engine::Button& open = AddMenuButton(canvas, "OptionsButton", {kCentre, {520, 130}, {0, -585}}, ArtSprite("Button"),
                                         Tr("options"), {});
    game::SettingsPanel& options = AddSettingsScreen(canvas);
    engine::Ref<game::SettingsPanel> panel(options);
    open.onClick.AddListener(Clicking([panel] {
        if (panel) panel->Open();
    }));
    // Kept by value as the scale this menu was built with. Built at 1 and closed at 1.2, the scene
    // reloads; closed at 1, the menu stays as it is.
    const float builtWith = game::PlayerSettings::MenuTextScale();
    options.onClosed.AddListener([builtWith] {
        if (game::PlayerSettings::MenuTextScale() != builtWith)
            engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
    });
    return open;
}

}  // namespace

void BuildMainMenuScene() {
    // Works by scope: it covers the labels built below, except the title, whose inner block sets a
    // scale of 1 and gives this one back at its end.
    const TextScale textSize(game::PlayerSettings::MenuTextScale());
    BuildMenuBackdrop();
    Scenery();
    GameObject& canvas = CanvasRoot("Canvas", 0);
    {
        // The name already fills the width: larger, it would break over the subtitle.
        const TextScale asDrawn(1);
        Display(Label(canvas, "Title", {kTop, {1040, 300}, {0, -270}}, Tr("title"), 104, TextAnchor::MiddleCentre,
                      kTitle, true));
    }
    Label(canvas, "Subtitle", {kTop, {1000, 80}, {0, -470}}, Tr("subtitle"), 42, TextAnchor::MiddleCentre,
          Color::FromBytes(200, 215, 240));
    GameObject& go = engine::CreateObject("StartingScript");
    auto& menu = go.AddComponent<StartingScript>();
    ButtonSets sets = Buttons(canvas, menu);
    // Both late buttons must join their sets before ShareLabelSize runs, or they would keep a
    // label size of their own.
    sets.bottomRow.push_back(&Settings(canvas, menu));
    sets.column.push_back(&MenuOptions(canvas));
    ShareLabelSize(sets.column);
    ShareLabelSize(sets.bottomRow);
    OnBackButton(Menu(engine::Ref<StartingScript>(menu), &StartingScript::Back));
    AddRatePrompt();
    AddLoadingOverlay();
}

}  // namespace content
