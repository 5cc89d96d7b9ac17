/*
 * Runs the hangar, where the player picks a ship, buys boosters, asks for reward videos and
 * launches the run. OnFirstFrame draws the screen from the progress store; later spending and
 * rewards go through GalaxyManager, and the balances are then redrawn from it. naveIndex is the
 * ship on show, and launched_ is set once a launch is paid for: changing ship, buying boosters and
 * going back then stop working. A payment that fails opens a shortage window, which offers a video
 * when one is ready. ShowGetCoins and ShowGetEnergy credit the rewards.
 */
#include "game/frontend/MenuTiendaController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/BoosterButtonAccess.h"
#include "game/frontend/LevelChanger.h"
#include "game/frontend/MenuSound.h"
#include "game/frontend/MenuText.h"
#include "game/frontend/SceneList.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/Localization.h"
#include "game/services/MobileAdsScript.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

MobileAdsScript* Ads() { return MobileAdsScript::Instance.get(); }
bool CoinVideoReady() { return Ads() && Ads()->IsReadyRewardCoin(); }
bool EnergyVideoReady() { return Ads() && Ads()->IsReadyRewardEnergy(); }

}  // namespace

// One booster button: its price, the progress-store flag it sets, the key of its legend.
struct MenuTiendaController::Booster {
    // These are pointers to members, applied with this->* or gm->*, so that ShowBooster and
    // BuyBooster can serve every booster from its table row.
    engine::Ref<engine::GameObject> MenuTiendaController::*button;
    int MenuTiendaController::*cost;
    bool GalaxyManager::*flag;
    const char* legendKey;
};

// The ButtonBooster handlers pick rows by position, 0 to 3, so moving a row would make a button
// buy another booster.
const MenuTiendaController::Booster MenuTiendaController::kBoosters[4] = {
    {&MenuTiendaController::ButtonPowerUp, &MenuTiendaController::boosterPowerUpCost, &GalaxyManager::BoosterPowerUp,
     "disparo"},
    {&MenuTiendaController::ButtonShield, &MenuTiendaController::boosterShieldCost, &GalaxyManager::BoosterShield,
     "escudo"},
    {&MenuTiendaController::ButtonLaser, &MenuTiendaController::boosterLaserCost, &GalaxyManager::BoosterLaser,
     "laser"},
    {&MenuTiendaController::ButtonBot, &MenuTiendaController::boosterBotCost, &GalaxyManager::BoosterBot, "ayudante"},
};

void MenuTiendaController::OnFirstFrame() {
    const std::pair<engine::Ref<engine::Text> MenuTiendaController::*, const char*> labels[] = {
        {&MenuTiendaController::despegar, "takeoff"},
        {&MenuTiendaController::noCoinsTitle, "needcoins"},
        {&MenuTiendaController::noCoinsMessaje, "notenoughmoney"},
        {&MenuTiendaController::noCoinsButtonVideo, "getcoins"},
        {&MenuTiendaController::noEnergyTitle, "nedenergy"},
        {&MenuTiendaController::noEnergyMessaje, "notenoughenergy"},
        {&MenuTiendaController::noEnergyButtonVideo, "getenergy"},
        {&MenuTiendaController::obtainedTitle, "gotcoin"},
        {&MenuTiendaController::getCoinsTitle, "getcoin"},
        {&MenuTiendaController::getCoinsMessaje, "getcoinsmessaje"},
        {&MenuTiendaController::getEnergyTitle, "getenergytitle"},
        {&MenuTiendaController::getEnergyMessaje, "getenergymessaje"},
    };
    // obtainedTitle gets only a starting text here; ShowObtained sets it again to suit each
    // reward.
    for (const auto& [text, key] : labels) Localize(this->*text, key);

    GalaxyManager* gm = GalaxyManager::instance.get();
    ShowShip(gm ? gm->NaveIndex : 0);
    ShowCurrencies();
    // A booster already bought for the coming run (the player came back without
    // launching) shows as bought: it is not sold twice.
    for (const Booster& booster : kBoosters) ShowBooster(booster, gm && gm->*booster.flag);
    if (gm) gm->tiendaController = this;
    if (MobileAdsScript* ads = Ads()) ads->PerdirBannerBotton();
}

void MenuTiendaController::OnFrame() {
    // Video offers come and go with the ad network: never show a button that would do nothing.
    Show(ButtonGetCoins, !launched_ && CoinVideoReady());
    // After the launch both offers stay hidden, even if a video is ready.
    Show(ButtonGetEnergy, !launched_ && EnergyVideoReady());
}

void MenuTiendaController::OnDeactivated() {
    if (MobileAdsScript* ads = Ads()) ads->OcultarBanner();
}

// ---- ships ----------------------------------------------------------------------

int MenuTiendaController::ShipCount() const {
    const GalaxyManager* gm = GalaxyManager::instance.get();
    const int prices = gm ? static_cast<int>(gm->NaveCost.size()) : 0;
    // A ship needs both an entry in ListPlayer and a price: 5 entries with 4 prices give 4 ships,
    // and without a progress store there are none.
    return std::min(static_cast<int>(ListPlayer.size()), prices);
}

void MenuTiendaController::ShowShip(int index) {
    // The row stops at its ends and does not wrap: with 4 ships, index 4 shows ship 3 and -1 shows
    // ship 0. With no ships the inner max keeps the upper bound at 0, as std::clamp needs it no
    // lower than the lower bound.
    naveIndex = std::clamp(index, 0, std::max(0, ShipCount() - 1));
    if (index != naveIndex) engine::log::Warn("hangar: there is no ship {}; showing ship {}", index, naveIndex);
    for (int i = 0; i < static_cast<int>(ListPlayer.size()); ++i) Show(ListPlayer[i], i == naveIndex);
    const GalaxyManager* gm = GalaxyManager::instance.get();
    // naveIndex is 0 even when there are no prices, so the size is checked first; a missing price
    // counts as 0.
    const int cost = gm && naveIndex < static_cast<int>(gm->NaveCost.size()) ? gm->NaveCost[naveIndex] : 0;
    if (costCoinText) {
        // The price tag is the label's parent. At a price of 0 it is hidden, and ownedTag appears
        // below.
        if (engine::GameObject* tag = costCoinText->gameObject().parent()) tag->SetActive(cost != 0);
        costCoinText->text = std::to_string(cost);
    }
    Show(ownedTag, cost == 0);
}

void MenuTiendaController::ChangePlayer(int step) {
    if (!launched_) ShowShip(naveIndex + step);
    // Plays even when the same ship stays on show, at either end of the row or after the launch.
    PlayMenuSound(&SoundManager::scroll_ui);
}

void MenuTiendaController::StartRun() {
    GalaxyManager* gm = GalaxyManager::instance.get();
    // ShowShip has clamped naveIndex to the ships there are, so with at least one ship the price
    // lookup below has an entry to read.
    if (launched_ || !gm || ShipCount() == 0) return;
    const int cost = gm->NaveCost[naveIndex];
    PlayMenuSound(&SoundManager::clic_ui);
    // One call pays for the ship and the energy together. Its success sets launched_, which no
    // method here clears, so a second press cannot pay again.
    if (gm->PayLaunch(naveIndex, energyStartRun)) {
        launched_ = true;
        if (naveIndex > 0)
            if (LeaderBoardManager* board = LeaderBoardManager::instance.get()) board->PurchaseOneNavy();
        gm->nextRun = {};  // a run paid for is a real one, from its first wave
        ShowCurrencies();
        if (ButtonStartRun)
            if (auto* button = ButtonStartRun->GetComponent<engine::Button>()) button->interactable = false;
        if (animMenu) animMenu->SetBool("Despegar", true);
        Fire("Despegar");
        return;
    }
    // The two shortages are tested separately, so both windows can open: with 50 coins for a price
    // of 100 and 2 energy where the launch takes 5, both do, and Back closes the energy one first.
    if (gm->Coins < cost) OpenNoCoinsWindow();
    if (gm->Energy < energyStartRun) {
        Show(ButtonGetCoinsGetEnergyPanel, EnergyVideoReady());
        Show(windowNoEnoughButtonEnergy, true);
    }
}

// ---- boosters -------------------------------------------------------------------

void MenuTiendaController::ShowBooster(const Booster& booster, bool bought) {
    const engine::Ref<engine::GameObject>& go = this->*booster.button;
    if (!go) return;
    // Sprite 0 is for a booster on sale and 1 for one bought; if the list is too short, the image
    // keeps the sprite it has.
    const int sprite = bought ? 1 : 0;
    if (auto* image = go->GetComponent<engine::Image>(); image && sprite < static_cast<int>(ButtonBoosterSprite.size()))
        image->sprite = ButtonBoosterSprite[sprite];
    if (auto* button = go->GetComponent<engine::Button>()) button->interactable = !bought;
    if (auto* access = go->GetComponent<BoosterButtonAccess>()) {
        SetText(access->priceText, std::to_string(this->*booster.cost));
        Show(access->priceObject, !bought);
        Show(access->check, bought);
        Localize(access->LeyendaText, booster.legendKey);
    }
}

void MenuTiendaController::BuyBooster(const Booster& booster) {
    GalaxyManager* gm = GalaxyManager::instance.get();
    // A flag already set means the booster is bought for the coming run, so another press is
    // ignored and costs nothing.
    if (launched_ || !gm || gm->*booster.flag) return;
    if (!gm->BuyBooster(booster.flag, this->*booster.cost)) {
        PlayMenuSound(&SoundManager::clic_ui);
        OpenNoCoinsWindow();
        return;
    }
    ShowCurrencies();
    ShowBooster(booster, true);
    PlayMenuSound(&SoundManager::PowerUps);
    Fire("PowerUp");
    if (LeaderBoardManager* board = LeaderBoardManager::instance.get()) board->PurchasePowerUps();
}

void MenuTiendaController::ButtonBoosterPowerUp() { BuyBooster(kBoosters[0]); }
void MenuTiendaController::ButtonBoosterShield() { BuyBooster(kBoosters[1]); }
void MenuTiendaController::ButtonBoosterLaser() { BuyBooster(kBoosters[2]); }
void MenuTiendaController::ButtonBoosterBot() { BuyBooster(kBoosters[3]); }

// ---- videos and windows ---------------------------------------------------------

void MenuTiendaController::OpenNoCoinsWindow() {
    Show(ButtonGetCoinsNoEnoughPanel, CoinVideoReady());
    Show(windowNoEnoughCoins, true);
}

void MenuTiendaController::GetCoinsButton() {
    // The offer may have gone since OnFrame last showed the button, so readiness is asked again
    // before the window opens.
    if (!CoinVideoReady()) return;
    PlayMenuSound(&SoundManager::clic_ui);
    Show(windowGetCoins, true);
}

void MenuTiendaController::GetEnergyButton() {
    if (!EnergyVideoReady()) return;
    PlayMenuSound(&SoundManager::clic_ui);
    Show(windowGetEnergy, true);
}

void MenuTiendaController::RewardedVideoCoins() {
    if (MobileAdsScript* ads = Ads()) ads->MostrarRewardCoins();
}

void MenuTiendaController::RewardedVideosEnergy() {
    if (MobileAdsScript* ads = Ads()) ads->MostrarRewardEnergy();
}

void MenuTiendaController::RewardedVideoCoinsPopup(engine::GameObject& popup) {
    PlayMenuSound(&SoundManager::clic_ui);
    popup.SetActive(false);
    RewardedVideoCoins();
}

void MenuTiendaController::RewardedVideoEnergyPopup(engine::GameObject& popup) {
    PlayMenuSound(&SoundManager::clic_ui);
    popup.SetActive(false);
    RewardedVideosEnergy();
}

void MenuTiendaController::ShowGetCoins(int cantidad) {
    // The coins are added before ShowObtained runs, because it redraws the balances from the
    // store.
    if (GalaxyManager* gm = GalaxyManager::instance.get()) gm->AddCoins(cantidad);
    ShowObtained("obtainedCoins", cantidad, true);
}

void MenuTiendaController::ShowGetEnergy(int cantidad) {
    if (GalaxyManager* gm = GalaxyManager::instance.get()) gm->AddEnergy(cantidad);
    ShowObtained("obtainedEnergy", cantidad, false);
}

// One window serves both rewards: `coins` picks the icon, and the key picks the title.
void MenuTiendaController::ShowObtained(const char* titleKey, int cantidad, bool coins) {
    PlayMenuSound(&SoundManager::coin);
    Localize(obtainedTitle, titleKey);
    SetText(obtainedPanelMessaje, std::to_string(cantidad));
    Show(iconoEnergia, !coins);
    Show(iconoMoneda, coins);
    Show(windowObtainedCoinsOrEnergy, true);
    ShowCurrencies();
}

void MenuTiendaController::ClosePopup(engine::GameObject& popup) {
    PlayMenuSound(&SoundManager::clic_ui);
    popup.SetActive(false);
}

void MenuTiendaController::BackMain() {
    // The launch is already paid for by then, so the way back is shut.
    if (launched_) return;
    PlayMenuSound(&SoundManager::clic_ui);
    LevelChanger::GoTo(scenes::kLevelSelect);
}

void MenuTiendaController::Back() {
    // The reward window can open over the others: it is the first to close.
    for (const auto& window : {windowObtainedCoinsOrEnergy, windowNoEnoughButtonEnergy, windowNoEnoughCoins,
                               windowGetCoins, windowGetEnergy}) {
        // Closes one window per press and stops there; only with none of them open does the press
        // go on to BackMain.
        if (window && window->activeSelf()) {
            ClosePopup(*window);
            return;
        }
    }
    BackMain();
}

// ---- helpers --------------------------------------------------------------------

void MenuTiendaController::ShowCurrencies() {
    const GalaxyManager* gm = GalaxyManager::instance.get();
    SetText(coinsText, std::to_string(gm ? gm->Coins : 0));
    SetText(energyText, std::to_string(gm ? gm->Energy : 0));
}

void MenuTiendaController::Localize(const engine::Ref<engine::Text>& text, const std::string& key) const {
    // Without Localization the label keeps the text it already has.
    if (Localization* loc = Localization::Instance.get()) SetText(text, loc->GetString(key));
}

void MenuTiendaController::Fire(const char* trigger) const {
    // With an empty ListPlayer naveIndex is still 0, so the index is checked before use.
    if (naveIndex >= static_cast<int>(ListPlayer.size()) || !ListPlayer[naveIndex]) return;
    if (auto* animator = ListPlayer[naveIndex]->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace game
