// The hangar (build index 4, "Tienda"): the backdrop of the world about to be
// played; at the top the way back, the level and the coins and energy owned;
// in the middle the ship on its pad with its name, price and handling, between
// two arrows; below, the four boosters and the launch button; and the windows
// that say what is missing or what a video paid.
#include "content/scenes/HangarScene.h"

#include <algorithm>

#include "content/art/Art.h"
#include "content/art/WorldLook.h"
#include "content/lang/Tr.h"
#include "content/scenes/MenuAnimations.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/PlayerShips.h"
#include "content/ui/LoadingOverlay.h"
#include "content/ui/MenuButton.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/TextSizeGroup.h"
#include "game/frontend/BoosterButtonAccess.h"
#include "game/frontend/MenuTiendaController.h"
#include "game/frontend/SelectorNaveEventAnimator.h"
#include "game/frontend/Worlds.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/PlayerSettings.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::TextAnchor;
using game::MenuTiendaController;
using namespace ui;

namespace {

using Shop = MenuTiendaController;

const Color kGreen = Color::FromBytes(140, 255, 170);

// What the boosters cost, in the order of the buttons.
constexpr int kPowerUpCost = 150, kShieldCost = 100, kLaserCost = 200, kBotCost = 250;
constexpr float kShipsY = 170;  // the middle of the ship's stand above the screen's

// The callback copies the Ref and tests it on each press, so a button that outlives the shop does
// nothing. The action is a pointer to a method, which lets one helper serve the buttons whose
// action takes no argument.
std::function<void()> Press(const Ref<Shop>& shop, void (Shop::*action)()) {
    return [shop, action] {
        if (shop) (shop.get()->*action)();
    };
}

// As Press, for actions that need to know which window they were pressed in. Both the shop and the
// window must still exist, or the press is ignored.
std::function<void()> PressWith(const Ref<Shop>& shop, void (Shop::*action)(GameObject&),
                                const Ref<GameObject>& popup) {
    return [shop, action, popup] {
        if (shop && popup) (shop.get()->*action)(*popup);
    };
}

// The index counts from 0, and a missing progress object counts as the first level, so the title
// and the backdrop can still be chosen.
int LevelIndex() {
    const game::GalaxyManager* progress = game::GalaxyManager::instance.get();
    return progress ? progress->cLevel : 0;
}

// The look of the world the chosen level is in.
const WorldLook& World() { return WorldLookOf(game::worlds::WorldOf(LevelIndex()) + 1); }

void Backdrop(GameObject& canvas) {
    // World() adds 1 because WorldOf counts worlds from 0 and WorldLookOf from 1. The level title
    // in Top uses the same look, so backdrop and title colour agree.
    const WorldLook& world = World();
    AddImage(Fill(canvas, "Background"), ArtSprite(world.selectBackground), kMenuBackdropDim);
    AddImage(Element(canvas, "Cloud", {kTop, {1500, 1500}, {0, -300}}), ArtSprite("CloudA"), world.selectNebula)
        .raycastTarget = false;
}

// An icon and a number, with a "+" that asks for a video.
GameObject& Counter(GameObject& parent, const std::string& name, float x, const char* icon, Color colour,
                    Ref<engine::Text>& number, void (Shop::*offer)(), const Ref<Shop>& shop) {
    // Hands back two things: the number through the `number` reference, which is a field of the
    // shop, and the "+" button as the result. The group is pinned by its right edge, so with a
    // width of 300 the counters at -360 and -40 are 20 apart.
    GameObject& group = Element(parent, name, {kTopRight, {300, 100}, {x, -100}, {1, 0.5f}});
    AddImage(Element(group, "Icon", {{0, 0.5f}, {76, 76}, {40, 0}}), ArtSprite(icon)).preserveAspect = true;
    number =
        Label(group, "Text", {{0, 0.5f}, {150, 90}, {86, 0}, {0, 0.5f}}, "0", 56, TextAnchor::MiddleLeft, colour, true);
    engine::Button& plus =
        AddMenuButton(group, "Offer", {{1, 0.5f}, {76, 76}, {-38, 0}}, ArtSprite("PlusButton"), "", Press(shop, offer));
    plus.gameObject().SetActive(false);  // until a video is ready
    return plus.gameObject();
}

// Fills the shop's fields for the counters, the price and the owned mark while building them.
// `shop` is used for that wiring now, and `self` is what the buttons keep for later.
void Top(GameObject& controls, Shop& shop, const Ref<Shop>& self) {
    GameObject& top = Fill(controls, "Top");
    AddMenuButton(top, "Back", {kTopLeft, {128, 128}, {100, -100}}, ArtSprite("BackIcon"), "",
                  Press(self, &Shop::BackMain));
    shop.ButtonGetEnergy =
        Counter(top, "Energy", -360, "EnergyIcon", kGreen, shop.energyText, &Shop::GetEnergyButton, self);
    shop.ButtonGetCoins = Counter(top, "Coins", -40, "CoinIcon", kGold, shop.coinsText, &Shop::GetCoinsButton, self);
    // The price of the ship shown, or that it is owned, under its name.
    GameObject& tag = Element(top, "Price", {kCentre, {300, 84}, {0, kShipsY + 262}});
    AddImage(Element(tag, "Icon", {{0, 0.5f}, {64, 64}, {70, 0}}), ArtSprite("CoinIcon")).preserveAspect = true;
    shop.costCoinText =
        Label(tag, "Cost", {{0, 0.5f}, {170, 84}, {112, 0}, {0, 0.5f}}, "0", 56, TextAnchor::MiddleLeft, kGold, true);
    // Stands on the same spot as the price, so the shop should show one of the two at a time. The
    // spot is 262 above the ship's middle, and the name on the card is 340 above it, so the tag is
    // centred 78 below the name.
    shop.ownedTag = Label(top, "Owned", {kCentre, {500, 84}, {0, kShipsY + 262}}, Tr("owned"), 46,
                          TextAnchor::MiddleCentre, kGreen, true)
                        .gameObject();
    Label(top, "Level", {kTop, {900, 110}, {0, -250}}, Tr(game::worlds::LevelTitleKey(LevelIndex())), 72,
          TextAnchor::MiddleCentre, World().title, true);
}

// How a ship compares with the others, for its bars: 0.3 for the least, 1 for the most.
float Rank(float value, float least, float most) {
    // Speeds of 10, 15 and 20 give 0.3, 0.65 and 1. The lowest ship keeps a visible piece of bar
    // instead of an empty one. If all ships are equal the result is 1, which also avoids dividing
    // by zero.
    return most > least ? 0.3f + 0.7f * (value - least) / (most - least) : 1;
}

float Firepower(const ShipLook& s) { return s.laserRate / 5 + s.swirlRate / 2.5f + s.rocketRate / 1.5f; }

// Returns the label so that the caller can size it together with the other bar's. The label takes
// 420 of the row's 800 from the left and the bar 340 from the right, which leaves 40 between them.
engine::Text& StatBar(GameObject& parent, const std::string& name, float y, const std::string& label, float fill) {
    GameObject& row = Element(parent, name, {kCentre, {800, 54}, {0, y}});
    // A long name (Spanish, large menu text) is set smaller rather than broken
    // over the row above.
    engine::Text& text =
        Label(row, "Label", {{0, 0.5f}, {420, 54}, {0, 0}, {0, 0.5f}}, label, 40, TextAnchor::MiddleRight, kSky);
    text.shrinkToFit = true;
    GameObject& bar = Element(row, "Bar", {{1, 0.5f}, {340, 36}, {0, 0}, {1, 0.5f}});
    AddImage(bar, ArtSprite("BarFrame"));
    engine::Image& level = AddImage(Fill(bar, "Fill", 5), ArtSprite("BarFill"), Color::FromBytes(120, 220, 255));
    // fillAmount has an effect only on a Filled image, which then draws that fraction of itself.
    level.type = engine::Image::Type::Filled;
    level.fillAmount = fill;
    return text;
}

// Children are drawn in the order they are added: the pad first, then the craft over it. `speed`
// and `firepower` are already fractions from Rank, not the ship's raw values.
GameObject& ShipCard(GameObject& ships, const ShipLook& look, float speed, float firepower) {
    GameObject& card = Fill(ships, look.name);
    GameObject& info = Fill(card, "Info");
    Label(info, "Name", {kCentre, {700, 100}, {0, 340}}, Tr(look.nameKey), 76, TextAnchor::MiddleCentre, look.flash,
          true);
    AddImage(Element(card, "Pad", {kCentre, {560, 135}, {0, -200}}), ArtSprite("HangarPad")).raycastTarget = false;
    GameObject& craft = Element(card, "Craft", {kCentre, {360, 360}, {0, 0}});
    // Its pivot is the top edge, so the flame hangs down from 150 below the craft's middle. The
    // craft ends at 180 below, so the top 30 of the flame lie behind the hull, which is added
    // later and drawn over it.
    GameObject& flame = Element(craft, "Flame", {kCentre, {110, 220}, {0, -150}, {0.5f, 1}});
    AddImage(flame, ArtSprite("Thruster")).raycastTarget = false;
    engine::Image& hull = AddImage(Fill(craft, "Hull"), ArtSprite(look.art));
    hull.preserveAspect = true;
    hull.raycastTarget = false;
    // Both labels get one common size, so a long word in one bar does not leave the two looking
    // uneven.
    engine::TextSizeGroup::Join({&StatBar(info, "Speed", -300, Tr("speed"), speed),
                                 &StatBar(info, "Firepower", -365, Tr("firepower"), firepower)});
    card.AddComponent<game::SelectorNaveEventAnimator>();
    card.AddComponent<engine::Animator>().controller = animations::HangarShip();
    return card;
}

void Ships(GameObject& canvas, Shop& shop) {
    GameObject& ships = Element(canvas, "Ships", {kCentre, {1080, 800}, {0, kShipsY}});
    // Kept in a local because the iterators found below point into it and are used throughout the
    // loop. They are dereferenced inside the loop alone, so an empty list builds no cards and
    // reads nothing.
    const auto looks = ShipLooks();
    auto [slow, fast] = std::minmax_element(looks.begin(), looks.end(), [](const ShipLook& a, const ShipLook& b) {
        return a.pointerSpeed < b.pointerSpeed;
    });
    auto [weak, strong] = std::minmax_element(
        looks.begin(), looks.end(), [](const ShipLook& a, const ShipLook& b) { return Firepower(a) < Firepower(b); });
    for (const ShipLook& look : looks) {
        GameObject& card = ShipCard(ships, look, Rank(look.pointerSpeed, slow->pointerSpeed, fast->pointerSpeed),
                                    Rank(Firepower(look), Firepower(*weak), Firepower(*strong)));
        // All cards overlap in the same place, so they start hidden and the shop shows the chosen
        // one. ListPlayer keeps the order of ShipLooks, and the arrows step through the ships by
        // -1 and 1.
        card.SetActive(false);
        shop.ListPlayer.emplace_back(card);
    }
}

// `cost` is used here just for the text of the price. Bottom gives the shop's cost fields the same
// constants, so the price shown and the price the shop holds agree as long as both use them.
GameObject& BoosterCard(GameObject& row, const std::string& name, float x, const char* icon, const char* legendKey,
                        int cost, void (Shop::*buy)(), const Ref<Shop>& shop) {
    engine::Button& button =
        AddMenuButton(row, name, {kCentre, {232, 310}, {x, 0}}, ArtSprite("BoosterCard"), "", Press(shop, buy));
    GameObject& card = button.gameObject();
    AddImage(Element(card, "Icon", {kCentre, {124, 124}, {0, 80}}), ArtSprite(icon)).raycastTarget = false;
    // Collects the parts of the card that change later, so the shop can reach them from the card
    // object instead of searching its children by name.
    auto& access = card.AddComponent<game::BoosterButtonAccess>();
    access.LeyendaText = Label(card, "Legend", {kCentre, {196, 90}, {0, -22}}, Tr(legendKey), 34,
                               TextAnchor::MiddleCentre, Color::White(), true);
    access.LeyendaText->shrinkToFit = true;  // two lines between the icon and the price, clear of the rim
    GameObject& price = Element(card, "Price", {kCentre, {200, 64}, {0, -112}});
    AddImage(Element(price, "Icon", {{0, 0.5f}, {50, 50}, {36, 0}}), ArtSprite("CoinIcon")).preserveAspect = true;
    access.priceText = Label(price, "Text", {{0, 0.5f}, {130, 64}, {68, 0}, {0, 0.5f}}, std::to_string(cost), 46,
                             TextAnchor::MiddleLeft, kGold, true);
    access.priceObject = price;
    // Takes the place of the price at -112, so the two are meant to be swapped: the card starts
    // with the price showing and the check hidden.
    GameObject& check = Element(card, "Check", {kCentre, {70, 70}, {0, -112}});
    AddImage(check, ArtSprite("CheckMark")).raycastTarget = false;
    check.SetActive(false);
    access.check = check;
    return card;
}

void Bottom(GameObject& controls, Shop& shop, const Ref<Shop>& self) {
    GameObject& bottom = Fill(controls, "Bottom");
    // The arrows need their own lambdas because ChangePlayer takes a step. Their height of 170 is
    // the same as kShipsY, which keeps them level with the ship; move both together.
    AddMenuButton(bottom, "Previous", {kCentre, {120, 120}, {-440, 170}}, ArtSprite("ArrowLeft"), "", [self] {
        if (self) self->ChangePlayer(-1);
    });
    AddMenuButton(bottom, "Next", {kCentre, {120, 120}, {440, 170}}, ArtSprite("ArrowRight"), "", [self] {
        if (self) self->ChangePlayer(1);
    });

    // The four cards stand 260 apart and are 232 wide, so 28 remain between them. The outer edges
    // reach 390 + 116 = 506 on either side, inside the row's half width of 520.
    GameObject& row = Element(bottom, "Boosters", {kBottom, {1040, 310}, {0, 470}});
    shop.boosterPowerUpCost = kPowerUpCost;
    shop.boosterShieldCost = kShieldCost;
    shop.boosterLaserCost = kLaserCost;
    shop.boosterBotCost = kBotCost;
    shop.ButtonPowerUp = BoosterCard(row, "PowerUp", -390, "BoosterPowerIcon", "disparo", kPowerUpCost,
                                     &Shop::ButtonBoosterPowerUp, self);
    shop.ButtonShield =
        BoosterCard(row, "Shield", -130, "BoosterShieldIcon", "escudo", kShieldCost, &Shop::ButtonBoosterShield, self);
    shop.ButtonLaser =
        BoosterCard(row, "Laser", 130, "BoosterLaserIcon", "laser", kLaserCost, &Shop::ButtonBoosterLaser, self);
    shop.ButtonBot =
        BoosterCard(row, "Bot", 390, "BoosterBotIcon", "ayudante", kBotCost, &Shop::ButtonBoosterBot, self);
    // The plain card comes first and the bought one second; code that picks by index relies on
    // this order.
    shop.ButtonBoosterSprite = {ArtSprite("BoosterCard"), ArtSprite("BoosterCardBought")};
    std::vector<engine::Text*> legends;
    // Reads the cards back from the shop's fields, so it must follow the four assignments above.
    // The size is shared last, when all the legends exist.
    for (const Ref<GameObject>& card : {shop.ButtonPowerUp, shop.ButtonShield, shop.ButtonLaser, shop.ButtonBot})
        legends.push_back(card->GetComponent<game::BoosterButtonAccess>()->LeyendaText.get());
    engine::TextSizeGroup::Join(legends);  // one row, one size

    engine::Button& launch = AddMenuButton(bottom, "TakeOff", {kBottom, {720, 170}, {0, 185}}, ArtSprite("Button"),
                                           Tr("takeoff"), Press(self, &Shop::StartRun), 64);
    shop.despegar = LabelOf(launch);
    // The label keeps to the left of the energy the flight costs.
    auto& label = *shop.despegar->gameObject().GetComponent<engine::RectTransform>();
    // The negative width counts from the button's own size, given a label stretched over it: 720 -
    // 170 leaves 550. Moving it 55 to the left puts most of the freed room on the right, where the
    // cost stands.
    label.sizeDelta = {-170, 0};
    label.SetAnchoredPosition({-55, 0});
    shop.ButtonStartRun = launch.gameObject();
    GameObject& cost = Element(launch.gameObject(), "Cost", {{1, 0.5f}, {130, 80}, {-40, 0}, {1, 0.5f}});
    // The amount is read once, while building; changing energyStartRun later would not update this
    // text.
    Label(cost, "Amount", {{0, 0.5f}, {56, 80}, {0, 0}, {0, 0.5f}}, std::to_string(shop.energyStartRun), 48,
          TextAnchor::MiddleRight, Color::White(), true);
    AddImage(Element(cost, "Icon", {{1, 0.5f}, {64, 64}, {-32, 0}}), ArtSprite("EnergyIcon")).preserveAspect = true;
}

// A window over a dimmed screen: its title, its message, and buttons below.
struct Window {
    // Plain pointers to objects that belong to the scene, for use while the windows are being
    // built. What the shop needs later is copied into its Ref fields.
    GameObject* shade;
    GameObject* panel;
    engine::Text* title;
    engine::Text* message;
};

// Leaving out messageKey gives an empty message, which is still created so that a Window has all
// its parts. The shade is hidden at the end, and it is the object to show or hide, since the panel
// is inside it.
Window Popup(GameObject& canvas, const std::string& name, const char* titleKey, const char* messageKey = nullptr) {
    GameObject& shade = Fill(canvas, name);
    AddImage(shade, nullptr, {0, 0, 0.06f, 0.7f});  // catches the touches meant for what is below
    GameObject& panel = Element(shade, "Panel", {kCentre, {880, 800}, {0, 40}});
    AddImage(panel, ArtSprite("Panel"));
    engine::Text& title =
        Label(panel, "Title", {kTop, {800, 130}, {0, -110}}, Tr(titleKey), 68, TextAnchor::MiddleCentre, kGold, true);
    engine::Text& message = Label(panel, "Message", {kCentre, {760, 240}, {0, 110}}, messageKey ? Tr(messageKey) : "",
                                  48, TextAnchor::MiddleCentre, Color::White());
    shade.SetActive(false);
    return {&shade, &panel, &title, &message};
}

// `y` counts up from the panel's bottom edge to the button's middle. Close at 130 and Video at 300
// are 170 apart, which leaves 20 between two buttons 150 high.
engine::Button& WindowButton(const Window& w, const std::string& name, float y, const std::string& label,
                             std::function<void()> onClick) {
    return AddMenuButton(*w.panel, name, {kBottom, {720, 150}, {0, y}}, ArtSprite("Button"), label, std::move(onClick),
                         46);
}

// Passes its own shade along, so one ClosePopup method can serve all the windows.
engine::Button& CloseButton(const Window& w, const Ref<Shop>& self) {
    return WindowButton(w, "Close", 130, Tr("close"), PressWith(self, &Shop::ClosePopup, *w.shade));
}

// The windows that offer a video, and where the hangar keeps their parts. The
// video button of a window that says what is short is shown only while a video
// is ready.
struct OfferWindow {
    const char* name;
    const char* titleKey;
    const char* messageKey;
    const char* buttonKey;
    void (Shop::*ask)(GameObject&);
    // From here on the entries are pointers to fields of the shop: a row of the table says where
    // its window's parts are to be stored, and Windows does the storing. The last two may be null.
    Ref<GameObject> Shop::*window;
    Ref<engine::Text> Shop::*title;
    Ref<engine::Text> Shop::*message;
    Ref<engine::Text> Shop::*buttonLabel;     // none: the button keeps its label
    Ref<GameObject> Shop::*shortOfferButton;  // none: the button is the window's purpose
};

// The values follow the order of OfferWindow's fields. The coin windows share one request method
// and the energy windows another; what differs is that the two "NoEnough" rows also store the
// button and its label. A new offer window needs a row here and the fields it names.
const OfferWindow kOfferWindows[] = {
    {"NoEnoughCoins", "needcoins", "notenoughmoney", "getcoins", &Shop::RewardedVideoCoinsPopup,
     &Shop::windowNoEnoughCoins, &Shop::noCoinsTitle, &Shop::noCoinsMessaje, &Shop::noCoinsButtonVideo,
     &Shop::ButtonGetCoinsNoEnoughPanel},
    {"NoEnoughEnergy", "nedenergy", "notenoughenergy", "getenergy", &Shop::RewardedVideoEnergyPopup,
     &Shop::windowNoEnoughButtonEnergy, &Shop::noEnergyTitle, &Shop::noEnergyMessaje, &Shop::noEnergyButtonVideo,
     &Shop::ButtonGetCoinsGetEnergyPanel},
    {"GetCoins", "getcoin", "getcoinsmessaje", "watchvideo", &Shop::RewardedVideoCoinsPopup, &Shop::windowGetCoins,
     &Shop::getCoinsTitle, &Shop::getCoinsMessaje, nullptr, nullptr},
    {"GetEnergy", "getenergytitle", "getenergymessaje", "watchvideo", &Shop::RewardedVideoEnergyPopup,
     &Shop::windowGetEnergy, &Shop::getEnergyTitle, &Shop::getEnergyMessaje, nullptr, nullptr},
};

void Windows(GameObject& canvas, Shop& shop, const Ref<Shop>& self) {
    for (const OfferWindow& o : kOfferWindows) {
        const Window w = Popup(canvas, o.name, o.titleKey, o.messageKey);
        // The shade goes to the request method as its argument, so the shop knows which window the
        // video was asked from.
        engine::Button& video = WindowButton(w, "Video", 300, Tr(o.buttonKey), PressWith(self, o.ask, *w.shade));
        ShareLabelSize({&video, &CloseButton(w, self)});
        shop.*o.window = *w.shade;
        shop.*o.title = w.title;
        shop.*o.message = w.message;
        // A null field pointer tests as false and must not be applied to the shop, hence the
        // checks here and for the button below.
        if (o.buttonLabel) shop.*o.buttonLabel = LabelOf(video);
        if (o.shortOfferButton) {
            shop.*o.shortOfferButton = video.gameObject();
            video.gameObject().SetActive(false);
        }
    }

    // This window reports a result instead of offering something: it has no message key and no
    // video button. Its unused message is switched off, and the amount takes the room below the
    // icon.
    Window w = Popup(canvas, "Obtained", "gotcoin");
    shop.windowObtainedCoinsOrEnergy = *w.shade;
    shop.obtainedTitle = w.title;
    w.message->gameObject().SetActive(false);
    GameObject& coin = Element(*w.panel, "Coin", {kCentre, {170, 170}, {0, 130}});
    AddImage(coin, ArtSprite("CoinIcon")).preserveAspect = true;
    GameObject& energy = Element(*w.panel, "Energy", {kCentre, {170, 170}, {0, 130}});
    AddImage(energy, ArtSprite("EnergyIcon")).preserveAspect = true;
    // Both icons sit on the same spot and are left active here, so the shop has to hide one before
    // the window is shown.
    shop.iconoMoneda = coin;
    shop.iconoEnergia = energy;
    shop.obtainedPanelMessaje =
        Label(*w.panel, "Amount", {kCentre, {600, 120}, {0, -30}}, "0", 96, TextAnchor::MiddleCentre, kGold, true);
    CloseButton(w, self);
}

}  // namespace

// The build order is the drawing order on the canvas: backdrop, ships, controls, then the windows
// over all of them. The shop component is created before any button, because the callbacks need a
// Ref to it.
void BuildHangarScene() {
    // Has to be a named object created before the first label: it lives until the function ends,
    // while an unnamed one would be gone at the end of this line.
    const TextScale textSize(game::PlayerSettings::MenuTextScale());
    AddMenuCamera();

    GameObject& canvas = CanvasRoot("Canvas", 0);
    auto& shop = canvas.AddComponent<Shop>();
    const Ref<Shop> self(shop);
    Backdrop(canvas);
    Ships(canvas, shop);
    // Top and Bottom share this parent so that one animator can move them together. The ships and
    // the windows are children of the canvas instead and do not move with it.
    GameObject& controls = Fill(canvas, "Controls");
    Top(controls, shop, self);
    Bottom(controls, shop, self);
    auto& slide = controls.AddComponent<engine::Animator>();
    slide.controller = animations::HangarMenu();
    shop.animMenu = slide;
    Windows(canvas, shop, self);
    OnBackButton(Press(self, &Shop::Back));
    AddLoadingOverlay();
}

}  // namespace content
