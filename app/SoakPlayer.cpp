#include "app/SoakPlayer.h"

#include <chrono>
#include <thread>

#include "content/scenes/DirectStart.h"
#include "content/services/HouseAdCard.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "game/frontend/MenuTiendaController.h"
#include "game/frontend/SceneList.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/MobileAdsScript.h"

namespace app {

namespace {

using game::GalaxyManager;
using game::MenuTiendaController;
using game::MobileAdsScript;
using Shop = MenuTiendaController;

// The house network loads its ads on a thread of its own, in wall-clock time.
constexpr std::chrono::seconds kLongestAdLoad{3};
constexpr double kLongestVideo = 10;    // seconds of game
constexpr double kLongestTakeOff = 10;  // seconds of game

content::HouseAdCard* Card() { return engine::FindObjectOfType<content::HouseAdCard>(); }

// Steps until `ready`, giving the ad network's thread real time to answer.
bool WaitForAd(engine::Runtime& runtime, bool (MobileAdsScript::*ready)() const) {
    const MobileAdsScript* ads = MobileAdsScript::Instance.get();
    if (!ads || !ads->client) return false;
    const auto until = std::chrono::steady_clock::now() + kLongestAdLoad;
    while (!(ads->*ready)() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runtime.Step();
    }
    return (ads->*ready)();
}

// Watches the video card now shown to its end, and closes it.
void WatchCard(engine::Runtime& runtime) {
    runtime.RunUntil([] { return !Card() || Card()->earned(); }, kLongestVideo);
    if (content::HouseAdCard* card = Card()) card->Close();
    runtime.Step();
}

// A card left over the screen (an interstitial after the last run) is closed
// as soon as it can be.
void CloseCards(engine::Runtime& runtime) {
    runtime.RunUntil([] { return !Card() || Card()->closable(); }, kLongestVideo);
    if (content::HouseAdCard* card = Card()) card->Close();
    runtime.Step();
}

void TakeVideo(engine::Runtime& runtime, Shop& shop, int visit) {
    const bool coins = visit % 2 == 0;
    if (!WaitForAd(runtime, coins ? &MobileAdsScript::IsReadyRewardCoin : &MobileAdsScript::IsReadyRewardEnergy))
        return;
    if (coins) {
        shop.GetCoinsButton();
        if (shop.windowGetCoins) shop.RewardedVideoCoinsPopup(*shop.windowGetCoins);
    } else {
        shop.GetEnergyButton();
        if (shop.windowGetEnergy) shop.RewardedVideoEnergyPopup(*shop.windowGetEnergy);
    }
    WatchCard(runtime);
    if (shop.windowObtainedCoinsOrEnergy) shop.ClosePopup(*shop.windowObtainedCoinsOrEnergy);
}

struct Booster {
    void (Shop::*buy)();
    int Shop::*price;
};
constexpr Booster kBoosters[] = {{&Shop::ButtonBoosterShield, &Shop::boosterShieldCost},
                                 {&Shop::ButtonBoosterPowerUp, &Shop::boosterPowerUpCost},
                                 {&Shop::ButtonBoosterLaser, &Shop::boosterLaserCost},
                                 {&Shop::ButtonBoosterBot, &Shop::boosterBotCost}};

// The first ship not yet owned when the coins reach its price; else the chosen one.
int ShipToFly(const GalaxyManager& progress, const Shop& shop) {
    for (int ship = 0; ship < shop.ShipCount(); ++ship)
        if (progress.NaveCost[ship] > 0) return progress.Coins >= progress.NaveCost[ship] ? ship : progress.NaveIndex;
    return progress.NaveIndex;
}

}  // namespace

bool LaunchFromHangar(engine::Runtime& runtime, int number, int visit) {
    if (!content::StartInScene(runtime, game::scenes::kHangar)) return false;
    GalaxyManager& progress = *GalaxyManager::instance;
    progress.cLevel = number - 1;
    runtime.Step();  // the hangar's first frame
    Shop* shop = engine::FindObjectOfType<Shop>();
    if (!shop) return false;
    CloseCards(runtime);
    TakeVideo(runtime, *shop, visit);
    // A booster only from what the ship to fly leaves.
    const int ship = ShipToFly(progress, *shop);
    const Booster& booster = kBoosters[visit % 4];
    if (progress.Coins - progress.NaveCost[ship] >= shop->*booster.price) (shop->*booster.buy)();
    shop->ChangePlayer(ship - shop->naveIndex);
    shop->StartRun();
    if (!shop->launched()) {
        engine::log::Info("soak: the hangar could not pay a take-off ({})", progress.Holdings());
        return false;
    }
    return runtime.RunUntil(
        [] {
            return engine::SceneManager::GetActiveScene().buildIndex == game::scenes::kGame &&
                   game::GameController::instance;
        },
        kLongestTakeOff);
}

bool ReviveWithVideo(engine::Runtime& runtime) {
    game::GameController* run = game::GameController::instance.get();
    if (!run || !run->ButtonRevivirGameOver || !run->ButtonRevivirGameOver->activeSelf()) return false;
    run->RewardedVideoRevivir();
    WatchCard(runtime);
    return GalaxyManager::instance && GalaxyManager::instance->IsRunning();
}

}  // namespace app
