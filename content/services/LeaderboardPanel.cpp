/*
 * Builds the leaderboard screen on a canvas of its own: a shade, a panel, the best totals, the
 * achievements and a close button. ShowLeaderboardPanel makes the frame and stacks the two lists:
 * TotalRows returns the height at which it stopped, and AchievementRows starts there. The
 * LeaderboardPanel component goes on the canvas root, and both the close button and the caller get
 * a reference to it; its Close comes from ModalLayer.
 */
#include "content/services/LeaderboardPanel.h"

#include "content/art/Art.h"
#include "content/lang/Tr.h"
#include "content/ui/MenuButton.h"
#include "engine/core/Core.h"
#include "engine/ui/TextSizeGroup.h"
#include "game/services/PlayerSettings.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace ui;

namespace {

constexpr int kPanelOrder = 850;  // over the menu, under an ad
const Color kPanelHeading = Color::FromBytes(170, 220, 255);
const Color kPanelDim = Color::FromBytes(140, 150, 175);

// The rows of best totals, from `top` down; the place of the next heading.
float TotalRows(GameObject& panel, const std::vector<int>& totals, float top) {
    // Heights run from the panel's top edge to the middle of a row, so going down means
    // subtracting: with top at -230 the heading is centred there and the first total at -310.
    Label(panel, "TotalsHeading", {kTop, {860, 70}, {0, top}}, Tr("leaderboardBest"), 50, TextAnchor::MiddleLeft,
          kPanelHeading, true);
    top -= 80;
    if (totals.empty()) {
        OneLine(Label(panel, "NoTotal", {kTop, {860, 60}, {0, top}}, Tr("leaderboardNone"), 40, TextAnchor::MiddleLeft,
                      kPanelDim));
        // An empty list still takes up the room of its one line: from -230 the next heading stands
        // at -230 - 80 - 90 = -400.
        return top - 90;
    }
    for (std::size_t i = 0; i < totals.size(); ++i, top -= 56) {
        const std::string row = "Total" + std::to_string(i + 1);
        // The rank and the total share one box, set against its left and right edges, so both stay
        // on the same line whatever the number of digits.
        Label(panel, row + "Rank", {kTop, {860, 56}, {0, top}}, std::to_string(i + 1) + ".", 42, TextAnchor::MiddleLeft,
              i == 0 ? kGold : Color::White(), i == 0);
        Display(Label(panel, row, {kTop, {860, 56}, {0, top}}, std::to_string(totals[i]), 44, TextAnchor::MiddleRight,
                      i == 0 ? kGold : Color::White(), i == 0));
    }
    // Ten totals starting at -310 leave top at -870 after the loop, which puts the next heading at
    // -910.
    return top - 40;
}

void AchievementRows(GameObject& panel, const std::vector<LeaderboardPanelRow>& rows, float top) {
    Label(panel, "AchievementsHeading", {kTop, {860, 70}, {0, top}}, Tr("achievements"), 50, TextAnchor::MiddleLeft,
          kPanelHeading, true);
    top -= 80;
    std::vector<engine::Text*> names, states;
    for (const LeaderboardPanelRow& row : rows) {
        GameObject& line = Element(panel, row.achievement, {kTop, {860, 62}, {0, top}});
        AddImage(Element(line, "Icon", {{0, 0.5f}, {50, 50}, {0, 0}, {0, 0.5f}}),
                 ArtSprite(row.unlocked ? "CheckMark" : "Padlock"))
            .preserveAspect = true;
        // One line each, the name ending where the state begins: a name broken
        // over two lines ran into the rows above and below. The column keeps one size.
        names.push_back(
            &OneLine(Label(line, "Name", {{0, 0.5f}, {560, 62}, {70, 0}, {0, 0.5f}}, Tr("ach" + row.achievement), 40,
                           TextAnchor::MiddleLeft, row.unlocked ? Color::White() : kPanelDim)));
        // The state box is 220 wide against the right edge of the 860-wide line, so it starts at
        // 640; the name box runs from 70 to 630, which leaves 10 units between them.
        states.push_back(&OneLine(Label(line, "State", {{1, 0.5f}, {220, 62}, {0, 0}, {1, 0.5f}},
                                        Tr(row.unlocked ? "achUnlocked" : "achLocked"), 36, TextAnchor::MiddleRight,
                                        row.unlocked ? kGold : kPanelDim)));
        top -= 64;
    }
    // Joined after the loop, once the texts of all rows exist. Names and states are separate
    // groups, so a long name does not shrink the states.
    engine::TextSizeGroup::Join(names);
    engine::TextSizeGroup::Join(states);
}

}  // namespace

engine::Ref<LeaderboardPanel> ShowLeaderboardPanel(const std::vector<int>& totals,
                                                   const std::vector<LeaderboardPanelRow>& achievements,
                                                   bool signedIn) {
    // Opened over a menu long after it was built: in the player's text size, as the menu is.
    const TextScale textSize(game::PlayerSettings::MenuTextScale());
    GameObject& root = CanvasRoot("LeaderboardPanel", kPanelOrder);
    // Inactive while it is built, so that the layer becomes active, and takes the back key, only
    // with its contents in place.
    root.SetActive(false);
    AddImage(Fill(root, "Shade"), {}, Color::FromBytes(4, 6, 18, 235));
    GameObject& panel = Element(root, "Panel", {kCentre, {980, 1700}});
    AddImage(panel, ArtSprite("Panel"));
    Display(Label(panel, "Title", {kTop, {900, 130}, {0, -90}}, Tr("leaderboard"), 80, TextAnchor::MiddleCentre, kGold,
                  true));
    // Both lists are shown to a signed-out player too; this line only adds the notice between the
    // title and the first heading.
    if (!signedIn)
        OneLine(Label(panel, "SignedOut", {kTop, {900, 60}, {0, -170}}, Tr("notSignedIn"), 38, TextAnchor::MiddleCentre,
                      kPanelDim));
    AchievementRows(panel, achievements, TotalRows(panel, totals, -230));

    auto& layer = root.AddComponent<LeaderboardPanel>();
    engine::Ref<LeaderboardPanel> self(layer);
    AddMenuButton(panel, "CloseButton", {kBottom, {520, 130}, {0, 90}}, ArtSprite("Button"), Tr("close"), [self] {
        if (self) self->Close();
    });
    root.SetActive(true);
    return layer;
}

}  // namespace content
