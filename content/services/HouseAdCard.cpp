/*
 * Chooses what the house ads show and runs the full-screen card. ShowHouseCard looks up the
 * picture, title and line for a creative, builds the card and activates it. From then on OnFrame
 * adds up the watched time, reports the reward and has Refresh bring the close button, hint and
 * countdown up to date, until Close reports the end. The banner strip takes its picture and title
 * from the same helpers.
 */
#include "content/services/HouseAdCard.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "content/art/Art.h"
#include "content/art/WorldLook.h"
#include "content/lang/Tr.h"
#include "content/scenes/PlayerShips.h"
#include "content/ui/MenuButton.h"
#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace ui;

namespace {

constexpr int kCardOrder = 900;  // over every screen and its windows

const ShipLook& ShipOf(const HouseCreative& c) {
    const auto ships = ShipLooks();
    // A negative index is raised to 0 before the cast, since as an unsigned value it would turn
    // huge and pick the last ship. With three ships, -1 gives 0 and 7 gives 2. The table must hold
    // at least one ship.
    return ships[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(c.index, 0)), 0, ships.size() - 1)];
}

struct Look {
    std::string backdrop, line;
    Color titleColour;
};

Look LookOf(const HouseCreative& c) {
    if (c.kind == HouseCreative::Kind::World) {
        const WorldLook& world = WorldLookOf(c.index);
        return {world.selectBackground, Tr("adWorldLine"), world.title};
    }
    // The position is worked out from the entry's address, so it is the index after clamping. With
    // three ships, index 9 gives 2, hence the backdrop of WorldLookOf(3) and the text adShipLine3.
    // This needs ShipLooks to return the same storage on each call.
    const int ship = static_cast<int>(&ShipOf(c) - ShipLooks().data());
    return {WorldLookOf(ship + 1).selectBackground, Tr("adShipLine" + std::to_string(ship + 1)),
            Color::FromBytes(170, 220, 255)};
}

}  // namespace

// Worlds and ships take turns while both last.
HouseCreative HouseCreativeAt(int served) {
    using K = HouseCreative::Kind;
    // World indexes start at 1 and ship indexes at 0. There are five worlds to three ships, so the
    // round of eight ends with two worlds in a row.
    static constexpr HouseCreative kOrder[] = {{K::World, 1}, {K::Ship, 0}, {K::World, 2}, {K::Ship, 1},
                                               {K::World, 3}, {K::Ship, 2}, {K::World, 4}, {K::World, 5}};
    constexpr int n = static_cast<int>(std::size(kOrder));
    // In C++ the remainder keeps the sign of the left side, so n is added and the remainder taken
    // again: 9 gives 1, and -3 gives -3, then 5. A counter that has wrapped below zero still lands
    // inside the table.
    return kOrder[((served % n) + n) % n];
}

std::string HeroSpriteOf(const HouseCreative& c) {
    // The world's list of planets must not be empty, as front() needs a first element.
    if (c.kind == HouseCreative::Kind::World) return WorldLookOf(c.index).planets.front();
    return ShipOf(c).art;
}

std::string TitleOf(const HouseCreative& c) {
    if (c.kind == HouseCreative::Kind::World) return Tr("world" + std::to_string(WorldLookOf(c.index).number));
    return Tr(ShipOf(c).nameKey);
}

// ---- the component ---------------------------------------------------------------

void HouseAdCard::OnActivated() {
    ModalLayer::OnActivated();
    // Sets the button, hint and countdown before the first frame, so an interstitial does not
    // start with its close button showing.
    Refresh();
}

// Real time: the card goes on whatever the game's clock does under it, but
// only while the player can see it: time away from the game is not watching.
void HouseAdCard::OnFrame() {
    if (engine::Input::HasFocus()) watched_ += engine::Time::unscaledDeltaTime();
    if (rewarded && !earned_ && watched_ >= rewardAfter) {
        // Set before the callback runs, so the reward is reported only once, even if the callback
        // leads back here.
        earned_ = true;
        if (onEarned) onEarned();
    }
    // Runs after the time is added and before the base class has its turn, so the button on screen
    // agrees with closable() by then.
    Refresh();
    ModalLayer::OnFrame();
}

// An interstitial waits for watched time, not elapsed time: it stays shut for as long as the game
// is out of focus.
bool HouseAdCard::closable() const { return rewarded || watched_ >= closableAfter; }

void HouseAdCard::Refresh() {
    if (closeButton) closeButton->SetActive(closable());
    if (noRewardHint) noRewardHint->SetActive(rewarded && !earned_);
    if (!countdownText) return;
    const float wait = rewarded ? rewardAfter : closableAfter;
    // Rounded up, so with 1.2 of 5 seconds watched the 3.8 left read as 4, and 0 comes only when
    // the wait is over. For a rewarded card earned_ is set by then, so its text changes without
    // showing a 0.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, wait - watched_)));
    if (rewarded)
        countdownText->text = earned_ ? Tr("adRewardEarned") : Tr("adRewardIn") + " " + std::to_string(left);
    else
        countdownText->text = left > 0 ? std::to_string(left) : "";
}

void HouseAdCard::Close() {
    // A second call does nothing, so onClosed is reported once; this relies on the base Close
    // making closed() true.
    if (closed()) return;
    ModalLayer::Close();
    if (onClosed) onClosed();
}

// ---- the card ------------------------------------------------------------------

engine::Ref<HouseAdCard> ShowHouseCard(const HouseCreative& creative, bool rewarded, std::function<void()> onEarned,
                                       std::function<void()> onClosed) {
    const Look look = LookOf(creative);
    GameObject& root = CanvasRoot("HouseAdCard", kCardOrder);
    root.GetComponent<engine::Canvas>()->overReservedStrip = true;
    root.MarkSurviveSceneLoad();
    // Kept inactive while it is built: activation calls Refresh, which reads rewarded and the
    // references to the button, hint and countdown, so these must be set first.
    root.SetActive(false);

    // The backdrop takes every touch: nothing under the card can be pressed.
    AddImage(Fill(root, "Shade"), {}, Color::FromBytes(4, 6, 18));
    AddImage(Fill(root, "Backdrop"), ArtSprite(look.backdrop), kMenuBackdropDim);
    GameObject& hero = Element(root, "Hero", {kCentre, {760, 760}, {0, 260}});
    AddImage(hero, ArtSprite(HeroSpriteOf(creative))).preserveAspect = true;
    Display(Label(root, "Title", {kCentre, {1000, 150}, {0, -210}}, TitleOf(creative), 100, TextAnchor::MiddleCentre,
                  look.titleColour, true));
    Label(root, "Line", {kCentre, {960, 200}, {0, -360}}, look.line, 50);
    Display(Label(root, "Call", {kCentre, {960, 110}, {0, -560}}, Tr("adPlayNow"), 64, TextAnchor::MiddleCentre, kGold,
                  true));

    GameObject& tag = Element(root, "Tag", {kTopLeft, {200, 80}, {40, -40}, {0, 1}});
    AddImage(tag, ArtSprite("Panel"));
    Label(tag, "Text", {kCentre, {200, 80}}, Tr("adTag"), 36, TextAnchor::MiddleCentre, kGold, true);

    auto& card = root.AddComponent<HouseAdCard>();
    card.rewarded = rewarded;
    card.onEarned = std::move(onEarned);
    card.onClosed = std::move(onClosed);
    card.countdownText = Label(root, "Countdown", {kTop, {540, 100}, {-20, -90}}, "", 44, TextAnchor::MiddleCentre,
                               Color::White(), true);
    // The button's handler holds this reference and tests it, so a press that arrives after the
    // card is gone does nothing.
    engine::Ref<HouseAdCard> self(card);
    card.closeButton =
        AddMenuButton(
            root, "CloseButton", {kTopRight, {240, 100}, {-40, -40}, {1, 1}}, ArtSprite("Button"), Tr("adClose"),
            [self] {
                if (self) self->Close();
            },
            44)
            .gameObject();
    // Built for both kinds of card; Refresh shows it only on a rewarded one whose reward is not
    // yet earned.
    card.noRewardHint = Label(root, "NoRewardHint", {kBottom, {1000, 90}, {0, 160}}, Tr("adNoReward"), 42,
                              TextAnchor::MiddleCentre, Color::FromBytes(200, 210, 230))
                            .gameObject();
    root.SetActive(true);
    return card;
}

}  // namespace content
