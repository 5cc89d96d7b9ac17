// MenuTiendaController: the hangar, the last screen before a level run. The
// player browses the ships with their prices, buys boosters for the coming run
// and launches: the launch pays the ship (if not yet owned) and the energy,
// saves, and plays the take-off, whose end loads the game scene. Short of coins
// or energy, a window says so and offers a video when one is ready; a video
// that pays out adds its reward, saves it and shows a window with the amount.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/sprite/Sprite.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class GalaxyManager;

// MenuTiendaController: "shop menu": the hangar.
class MenuTiendaController : public engine::Component {
public:
    engine::Ref<engine::Animator> animMenu;
    engine::Ref<engine::Text> coinsText, energyText;
    engine::Ref<engine::Text> costCoinText;  // its parent shows only for ships not yet owned
    std::vector<engine::Ref<engine::GameObject>> ListPlayer;
    engine::Ref<engine::GameObject> windowNoEnoughCoins;
    engine::Ref<engine::GameObject> windowNoEnoughButtonEnergy;
    engine::Ref<engine::GameObject> ButtonGetCoinsNoEnoughPanel;
    engine::Ref<engine::GameObject> ButtonGetCoinsGetEnergyPanel;
    engine::Ref<engine::GameObject> windowGetCoins, windowGetEnergy;
    engine::Ref<engine::GameObject> windowObtainedCoinsOrEnergy;
    engine::Ref<engine::Text> obtainedTitle, obtainedPanelMessaje;
    engine::Ref<engine::GameObject> iconoMoneda, iconoEnergia;
    engine::Ref<engine::GameObject> ButtonPowerUp, ButtonShield, ButtonLaser, ButtonBot;
    std::vector<engine::SpriteRef> ButtonBoosterSprite;  // 0: for sale, 1: bought
    engine::Ref<engine::Text> despegar, noCoinsTitle, noCoinsMessaje, noCoinsButtonVideo, noEnergyTitle,
        noEnergyMessaje, noEnergyButtonVideo, getCoinsTitle, getCoinsMessaje, getEnergyTitle, getEnergyMessaje;
    int energyStartRun = 1;
    int boosterPowerUpCost = 0, boosterShieldCost = 0, boosterLaserCost = 0, boosterBotCost = 0;
    int naveIndex = 0;  // "ship index"
    // The buttons that ask for a coin or an energy video, shown only while one is
    // ready, and the launch button, which takes no second press.
    engine::Ref<engine::GameObject> ButtonGetCoins, ButtonGetEnergy;
    engine::Ref<engine::GameObject> ButtonStartRun;
    engine::Ref<engine::GameObject> ownedTag;  // shown in place of the price of a ship owned

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivated() override;

    // Buttons.
    void ChangePlayer(int step);
    void StartRun();
    void ButtonBoosterPowerUp();
    void ButtonBoosterShield();
    void ButtonBoosterLaser();
    void ButtonBoosterBot();
    void GetCoinsButton();
    void GetEnergyButton();
    void RewardedVideoCoins();
    void RewardedVideosEnergy();
    void RewardedVideoCoinsPopup(engine::GameObject& popup);
    void RewardedVideoEnergyPopup(engine::GameObject& popup);
    void ClosePopup(engine::GameObject& popup);
    void BackMain();
    // The back button: closes the window on top, or goes back to level select.
    void Back();

    // What a coin or energy video pays, from the ad controller.
    void ShowGetCoins(int cantidad);  // "cantidad": the amount
    void ShowGetEnergy(int cantidad);

    // The number of ships that can be shown and bought.
    int ShipCount() const;
    bool launched() const { return launched_; }

private:
    struct Booster;
    static const Booster kBoosters[4];

    void ShowShip(int index);
    void ShowBooster(const Booster& booster, bool bought);
    void BuyBooster(const Booster& booster);
    void OpenNoCoinsWindow();
    void ShowCurrencies();
    void ShowObtained(const char* titleKey, int cantidad, bool coins);
    void Localize(const engine::Ref<engine::Text>& text, const std::string& key) const;
    void Fire(const char* trigger) const;

    bool launched_ = false;
};

}  // namespace game
