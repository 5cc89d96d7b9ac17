#include "game/progress/GalaxyManager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/PrefTransaction.h"
#include "game/frontend/LevelChanger.h"
#include "game/frontend/MenuTiendaController.h"
#include "game/frontend/SceneList.h"
#include "game/levelrun/GameController.h"
#include "game/scene/KeepFirstInstance.h"

namespace game {

using engine::Prefs;

// The progress keys. This file alone reads and writes them.
namespace {
constexpr const char* kCoinsKey = "Coins";
constexpr const char* kEnergyKey = "Energy";
constexpr const char* kChosenShipKey = "NaveSelected";    // "the ship selected"
constexpr const char* kUnlockedLevelKey = "levelPassed";  // the furthest level unlocked
constexpr const char* kIntroSeenKey = "IntroVista";       // "intro seen"
std::string LevelScoreKey(int level) { return "levelScore_" + std::to_string(level); }
std::string LevelStarKey(int level) { return "levelStar_" + std::to_string(level); }
std::string ShipPriceKey(int ship) { return "NaveCost" + std::to_string(ship); }  // "ship cost"

// The boosters bought for the next run are kept with the saves: coins paid for
// one are never lost to a closed or crashed game before that run.
struct BoosterSlot {
    bool GalaxyManager::*flag;
    const char* key;
    const char* name;
};
constexpr BoosterSlot kBoosterSlots[] = {
    {&GalaxyManager::BoosterPowerUp, "BoosterPowerUp", "power"},
    {&GalaxyManager::BoosterShield, "BoosterShield", "shield"},
    {&GalaxyManager::BoosterLaser, "BoosterLaser", "laser"},
    {&GalaxyManager::BoosterBot, "BoosterBot", "bot"},
};
// Words joined by single spaces. Built with += alone: "literal" + std::string&&
// sets off a false -Wrestrict in GCC 12's release build.
void AppendWord(std::string& words, std::string_view word) {
    if (!words.empty()) words += ' ';
    words += word;
}

const BoosterSlot* SlotOf(bool GalaxyManager::*flag) {
    for (const BoosterSlot& slot : kBoosterSlots)
        if (slot.flag == flag) return &slot;
    return nullptr;
}

// Coins, energy and scores are never below 0: a stored one that is (a damaged save)
// would show and pay from a debt, so it is taken as 0, with a log line.
int StoredCount(const std::string& key, int fallback, const std::string& what) {
    const int stored = Prefs::GetInt(key, fallback);
    if (stored >= 0) return stored;
    engine::log::Warn("stored {} {} is below 0; using 0", what, stored);
    return 0;
}
}  // namespace

void GalaxyManager::OnCreated() { KeepFirstInstance(instance, *this); }

void GalaxyManager::OnFirstFrame() {
    StateGame = State::isRun;
    LoadData();
    Invoke(&GalaxyManager::LoadNextScene, 0.5f);
}

void GalaxyManager::LoadData() {
    InicializeCoin();
    if (Prefs::HasKey(ShipPriceKey(0))) {
        for (std::size_t i = 0; i < NaveCost.size(); ++i) {
            // Only "owned" is taken back; any other stored price is ignored.
            if (Prefs::GetInt(ShipPriceKey(static_cast<int>(i)), NaveCost[i]) == 0) NaveCost[i] = 0;
        }
    }
    // A stored booster is bought; one set before loading (a gallery start) stays.
    for (const BoosterSlot& slot : kBoosterSlots)
        if (Prefs::GetInt(slot.key, 0) != 0) this->*slot.flag = true;
    NaveIndex = Prefs::GetInt(kChosenShipKey, 0);
    if (const int ships = static_cast<int>(NaveCost.size()); ships > 0 && (NaveIndex < 0 || NaveIndex >= ships)) {
        engine::log::Warn("stored chosen ship {} is outside ships 0..{}; using ship 0", NaveIndex, ships - 1);
        NaveIndex = 0;
    }
    // Last: a new player's energy is saved at once, and the log says what the player then holds.
    InicializeEnergy();
}

void GalaxyManager::InicializeCoin() { Coins = StoredCount(kCoinsKey, 0, "coins"); }

void GalaxyManager::InicializeEnergy() {
    if (!Prefs::HasKey(kEnergyKey)) {
        Energy = 5;
        Ledger("a new player", 0, Energy);
        Prefs::SetInt(kEnergyKey, 5);
    }
    Energy = StoredCount(kEnergyKey, 5, "energy");
}

void GalaxyManager::LoadNextScene() { LevelChanger::GoTo(IntroSeen() ? scenes::kMainMenu : scenes::kIntro); }

void GalaxyManager::Init() {
    bestScore = StoredBestScoreTotal();
    levelPassed = ClampLevel(Prefs::GetInt(kUnlockedLevelKey, 0), "unlocked level");
    cLevel = levelPassed;
    lvStar.clear();
    for (int i = 0; i < TOTAL_LEVEL; ++i) lvStar.push_back(StoredStars(i));
}

void GalaxyManager::ResetData() {
    const std::string& scene = engine::SceneManager::GetActiveScene().name;
    if (scene.find("level") == std::string::npos) return;
    int parsed = 0;
    const char* begin = scene.data() + std::min<std::size_t>(5, scene.size());
    const auto [end, ec] = std::from_chars(begin, scene.data() + scene.size(), parsed);
    if (ec != std::errc() || end != scene.data() + scene.size()) {
        engine::log::Warn("scene name '{}' holds no level number; current level stays {}", scene, cLevel);
    } else {
        cLevel = ClampLevel(parsed, "level of the scene name");
    }
    levelScore.clear();
    for (int i = 0; i < TOTAL_LEVEL; ++i) levelScore.push_back(StoredBestScore(i));
}

void GalaxyManager::SaveData() {
    engine::PrefTransaction together;
    SaveCoin();
    SaveEnergy();
    for (std::size_t i = 0; i < NaveCost.size(); ++i) Prefs::SetInt(ShipPriceKey(static_cast<int>(i)), NaveCost[i]);
    Prefs::SetInt(kChosenShipKey, NaveIndex);
}

void GalaxyManager::SaveCoin() { Prefs::SetInt(kCoinsKey, Coins); }

void GalaxyManager::SaveEnergy() { Prefs::SetInt(kEnergyKey, Energy); }

void GalaxyManager::AddCoins(int amount) {
    const int before = Coins;
    Coins = engine::SaturatingAdd(Coins, amount);
    Ledger("a reward", Coins - before, 0);
    SaveCoin();
}

void GalaxyManager::AddEnergy(int amount) {
    const int before = Energy;
    Energy = engine::SaturatingAdd(Energy, amount);
    Ledger("a reward", 0, Energy - before);
    SaveEnergy();
}

bool GalaxyManager::BuyBooster(bool GalaxyManager::*booster, int price) {
    const BoosterSlot* slot = SlotOf(booster);
    if (!slot || Coins < price) return false;
    engine::PrefTransaction together;
    Coins -= price;
    this->*booster = true;
    Ledger(std::string("the ") + slot->name + " booster bought", -price, 0);
    SaveCoin();
    Prefs::SetInt(slot->key, 1);
    return true;
}

bool GalaxyManager::PayLaunch(int ship, int energy) {
    if (ship < 0 || ship >= static_cast<int>(NaveCost.size())) return false;
    const int cost = NaveCost[ship];
    if (Coins < cost || Energy < energy) return false;
    engine::PrefTransaction together;
    Coins -= cost;
    Energy -= energy;
    NaveCost[ship] = 0;
    NaveIndex = ship;
    Ledger(cost > 0 ? "ship " + std::to_string(ship) + " bought at take-off" : "take-off", -cost, -energy);
    SaveData();
    return true;
}

void GalaxyManager::UseUpBoosters() {
    // The store's flags, not only these: a booster may have ended during its run.
    bool any = false;
    for (const BoosterSlot& slot : kBoosterSlots) any |= this->*slot.flag || Prefs::GetInt(slot.key, 0) != 0;
    if (!any) return;
    engine::PrefTransaction together;
    for (const BoosterSlot& slot : kBoosterSlots) {
        this->*slot.flag = false;
        Prefs::SetInt(slot.key, 0);
    }
    Ledger("the boosters used up", 0, 0);
}

std::string GalaxyManager::Holdings() const {
    std::string ships;
    for (std::size_t i = 0; i < NaveCost.size(); ++i)
        if (NaveCost[i] == 0) AppendWord(ships, std::to_string(i));
    std::string boosters;
    for (const BoosterSlot& slot : kBoosterSlots)
        if (this->*slot.flag) AppendWord(boosters, slot.name);
    return "coins " + std::to_string(Coins) + ", energy " + std::to_string(Energy) + ", ships owned " +
           (ships.empty() ? "none" : ships) + ", ship " + std::to_string(NaveIndex) + ", boosters " +
           (boosters.empty() ? "none" : boosters);
}

void GalaxyManager::Ledger(const std::string& what, int coins, int energy) const {
    engine::log::Info("progress: {}: coins {:+d}, energy {:+d}; holds {}", what, coins, energy, Holdings());
}

// With the hangar closed a video's reward is paid all the same: it is never lost.
void GalaxyManager::RewardsVideoReceiveMoney(int cantidad) {
    if (tiendaController) {
        tiendaController->ShowGetCoins(cantidad);
        return;
    }
    engine::log::Warn("a video paid {} coins with the hangar closed", cantidad);
    AddCoins(cantidad);
}

void GalaxyManager::RewardsVideoReceiveEnergy(int cantidad) {
    if (tiendaController) {
        tiendaController->ShowGetEnergy(cantidad);
        return;
    }
    engine::log::Warn("a video paid {} energy with the hangar closed", cantidad);
    AddEnergy(cantidad);
}

// A life is paid for a lost run only: a late or repeated payment would bring a
// second ship, or one that is already flying.
void GalaxyManager::RewardsVideoReceiveVida(int vidas) {
    if (!GameController::instance)
        engine::log::Warn("a revival was paid with no level run to revive");
    else if (StateGame != State::isGameover)
        engine::log::Warn("a revival was paid while the run was not lost; nothing to revive");
    else
        GameController::instance->Revivir(vidas);
}

int GalaxyManager::ClampLevel(int index, const char* what) const {
    if (TOTAL_LEVEL <= 0) return 0;
    if (index >= 0 && index < TOTAL_LEVEL) return index;
    const int clamped = std::clamp(index, 0, TOTAL_LEVEL - 1);
    engine::log::Warn("stored {} {} is outside levels 0..{}; using {}", what, index, TOTAL_LEVEL - 1, clamped);
    return clamped;
}

int GalaxyManager::StoredStars(int level) {
    const int stored = Prefs::GetInt(LevelStarKey(level), 0);
    const int stars = std::clamp(stored, 0, kMaxStars);
    if (stars != stored)
        engine::log::Warn("stored stars {} of level {} are outside 0..{}; using {}", stored, level + 1, kMaxStars,
                          stars);
    return stars;
}

int GalaxyManager::StarsOf(int level) const {
    return level >= 0 && level < static_cast<int>(lvStar.size()) ? lvStar[level] : StoredStars(level);
}

bool GalaxyManager::Won(int level) const {
    return level >= 0 && level < TOTAL_LEVEL && (level < levelPassed || Prefs::HasKey(LevelScoreKey(level)));
}

int GalaxyManager::StoredBestScore(int level) {
    return StoredCount(LevelScoreKey(level), 0, "best score of level " + std::to_string(level + 1));
}

bool GalaxyManager::KeepsRecord(int level, int score) { return score >= StoredBestScore(level); }

int GalaxyManager::StarsKeptAfter(int level, int score, int stars) const {
    return KeepsRecord(level, score) ? stars : StarsOf(level);
}

void GalaxyManager::SaveLevelResult(int level, int score, int stars, int coins, int energy) {
    // Everything a win writes reaches the disk as one: a crash never leaves the
    // next level unlocked without the score, or the coins paid without the energy.
    engine::PrefTransaction together;
    const int next = level < TOTAL_LEVEL - 1 ? level + 1 : 0;
    if (levelPassed < next) {
        Prefs::SetInt(kUnlockedLevelKey, next);
        levelPassed = next;
    }
    if (KeepsRecord(level, score)) {
        Prefs::SetInt(LevelScoreKey(level), score);
        Prefs::SetInt(LevelStarKey(level), stars);
        if (level < static_cast<int>(lvStar.size())) lvStar[level] = stars;
        bestScore = StoredBestScoreTotal();
    }
    const int coinsBefore = Coins, energyBefore = Energy;
    Coins = engine::SaturatingAdd(Coins, coins);
    Energy = engine::SaturatingAdd(Energy, energy);
    Ledger("the rewards of level " + std::to_string(level + 1), Coins - coinsBefore, Energy - energyBefore);
    SaveData();
    // The last level wraps `next` to 0 above, which unlocks nothing: it stays unlocked.
    if (Prefs::GetInt(kUnlockedLevelKey, 0) <= level && level < TOTAL_LEVEL) Prefs::SetInt(kUnlockedLevelKey, level);
}

bool GalaxyManager::IntroSeen() { return Prefs::GetInt(kIntroSeenKey, 0) != 0; }

void GalaxyManager::SaveIntroSeen() { Prefs::SetInt(kIntroSeenKey, 1); }

int GalaxyManager::StoredBestScoreTotal() const {
    int total = 0;
    for (int i = 0; i < TOTAL_LEVEL; ++i) total = engine::SaturatingAdd(total, StoredBestScore(i));
    return total;
}

}  // namespace game
