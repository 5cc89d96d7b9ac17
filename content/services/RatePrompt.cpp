#include "content/services/RatePrompt.h"

#include "content/art/Art.h"
#include "content/lang/Tr.h"
#include "content/ui/MenuButton.h"
#include "engine/core/Core.h"
#include "game/services/RateMe.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using game::RateMe;
using namespace ui;

namespace {

constexpr int kPromptOrder = 860;  // over the menu and the leaderboard, under an ad
// The store's page of the game: account values, set where the game is published.
constexpr const char* kAppId = "net.nebulavanguard.game";
constexpr const char* kRateURL = "https://example.com/nebula-vanguard/store?id=";

}  // namespace

void AddRatePrompt() {
    GameObject& root = CanvasRoot("RateMe", kPromptOrder);
    root.SetActive(false);
    // Hidden from the start: a second copy, which removes itself, never shows.
    root.GetComponent<engine::Canvas>()->SetEnabled(false);
    AddImage(Fill(root, "Shade"), {}, Color::FromBytes(4, 6, 18, 200));
    GameObject& panel = Element(root, "Panel", {kCentre, {920, 900}});
    AddImage(panel, ArtSprite("Panel"));

    auto& rate = root.AddComponent<RateMe>();
    rate.appId = kAppId;
    rate.rateURL = kRateURL;
    rate.titleText = Display(Label(panel, "Title", {kTop, {800, 130}, {0, -100}}, Tr("rateTitle"), 70,
                                   TextAnchor::MiddleCentre, kGold, true));
    OneLine(*rate.titleText);  // two lines would run into the question below
    rate.descriptionText = Label(panel, "Description", {kTop, {800, 220}, {0, -280}}, Tr("rateContext"), 44);
    engine::Ref<RateMe> self(rate);
    const auto press = [self](void (RateMe::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };
    rate.rateButtonText =
        LabelOf(AddMenuButton(panel, "RateButton", {kBottom, {600, 140}, {0, 330}}, ArtSprite("Button"), Tr("rateYes"),
                              press(&RateMe::btnRatingRateIt), 56));
    engine::Button& later = AddMenuButton(panel, "LaterButton", {kBottom, {380, 120}, {-200, 150}}, ArtSprite("Button"),
                                          Tr("rateLater"), press(&RateMe::btnRatingRemindMeLater), 44);
    engine::Button& no = AddMenuButton(panel, "NoButton", {kBottom, {380, 120}, {200, 150}}, ArtSprite("Button"),
                                       Tr("rateNo"), press(&RateMe::btnRatingNoThanks), 44);
    rate.laterButtonText = LabelOf(later);
    rate.noButtonText = LabelOf(no);
    ShareLabelSize({&later, &no});
    root.SetActive(true);
}

}  // namespace content
