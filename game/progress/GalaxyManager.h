// GalaxyManager: the player's progress for as long as the app runs — coins and
// energy, unlocked levels, stars and best scores, the chosen ship and the ship
// prices, the boosters bought for the next run, the current level and the state
// of the run. It lives in the start-up scene, survives every load, and sends the
// player on to the intro or the main menu half a second after start.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/levelrun/RunStart.h"

namespace game {

class MenuTiendaController;

class GalaxyManager : public engine::Component {
public:
    enum class State : int32_t { isRun = 0, isWin = 1, isGameover = 2, isPause = 3 };

    static inline engine::Ref<GalaxyManager> instance;

    int cLevel = 0;
    int TOTAL_LEVEL = 0;
    int levelPassed = 0;
    int bestScore = 0;
    std::vector<int> lvStar;
    std::vector<int> levelScore;
    engine::Ref<MenuTiendaController> tiendaController;  // "shop": the hangar, while open
    int Coins = 0;
    int Energy = 0;
    int NaveIndex = 0;  // "ship index": the chosen ship
    bool BoosterPowerUp = false;
    bool BoosterShield = false;
    bool BoosterLaser = false;
    bool BoosterBot = false;
    std::vector<int> NaveCost;  // "ship prices"; 0 is owned
    State StateGame = State::isRun;
    engine::Vector3 inicialPositionPlayer;  // "initial", misspelled
    // How the next level run starts, set by whatever starts it; never saved.
    RunStart nextRun;

    void OnCreated() override;
    void OnFirstFrame() override;

    void LoadData();
    void InicializeCoin();  // "initialise", misspelled
    void InicializeEnergy();
    void LoadNextScene();
    void Init();
    void ResetData();
    void SaveData();
    void SaveCoin();
    void SaveEnergy();
    // A reward paid in: added and saved at once.
    void AddCoins(int amount);
    void AddEnergy(int amount);
    // A booster for the next run, bought for `price` coins: the coins and the
    // booster saved as one. False, paying nothing, when the coins are short.
    bool BuyBooster(bool GalaxyManager::*booster, int price);
    // A take-off with `ship`: its price when not yet owned and `energy`, paid
    // and saved as one with the ship owned and chosen. False, paying nothing,
    // when the coins or the energy are short.
    bool PayLaunch(int ship, int energy);
    // The run the boosters were bought for has ended: they are gone, saved so.
    void UseUpBoosters();
    // A booster the run being played has: bought, not run out, and the run is
    // no practice, which leaves them for the next real run.
    bool RunHas(bool GalaxyManager::*booster) const { return this->*booster && !nextRun.practice; }
    // What the player holds, in one line: coins, energy, the ships owned, the
    // chosen ship and the boosters. Every change of it is said in the log
    // ("progress: ...; holds ..."), as the crash tests compare with the store.
    std::string Holdings() const;
    void RewardsVideoReceiveMoney(int cantidad);  // "cantidad": the amount
    void RewardsVideoReceiveEnergy(int cantidad);
    void RewardsVideoReceiveVida(int vidas);  // "life": a revival of `vidas`, lives

    // A level index that the level tables can be indexed with: out-of-range
    // values (a damaged save) are clamped, with a log line.
    int ClampLevel(int index, const char* what) const;
    bool IsRunning() const { return StateGame == State::isRun; }

    static constexpr int kMaxStars = 3;
    // The stars stored for a level index: a value outside 0..3 (a damaged save)
    // would overpay or take coins away, so it is clamped, with a log line.
    static int StoredStars(int level);
    // The stars of a level: lvStar's, or the store's when the list was never
    // filled (a run started without level select).
    int StarsOf(int level) const;
    // A level was won once: the one after it is unlocked, or it holds a best
    // score (the last level unlocks nothing).
    bool Won(int level) const;
    // The stored best score of a level.
    static int StoredBestScore(int level);
    // Sum of the stored best scores of every level, at most INT_MAX.
    int StoredBestScoreTotal() const;

    // A won level. The stars it keeps after a run of `score` rated `stars`: the
    // run's own when the score equals or beats the best one, else those stored.
    int StarsKeptAfter(int level, int score, int stars) const;
    // Saves it, as one transaction: the next level unlocked, the best score with
    // its stars (if kept), the coins and energy paid, and the ship data.
    void SaveLevelResult(int level, int score, int stars, int coins, int energy);

    // The intro has been seen (or skipped) once: later launches go to the main menu.
    static bool IntroSeen();
    static void SaveIntroSeen();

private:
    static bool KeepsRecord(int level, int score);
    // Says in the log what changed the holdings, by how much, and what they are now.
    void Ledger(const std::string& what, int coins, int energy) const;
};

}  // namespace game
