// The end of a level run: game over and revival, the win with its exit flight,
// rating, best score, unlocking, rewards and saving, and the buttons that leave.
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefTransaction.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelChanger.h"
#include "game/frontend/SceneList.h"
#include "game/frontend/Worlds.h"
#include "game/levelrun/GameController.h"
#include "game/levelrun/LevelController.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/Tags.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/Localization.h"
#include "game/services/MobileAdsScript.h"
#include "game/services/SoundManager.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/PlayerShooting.h"

namespace game {

using engine::GameObject;
using State = GalaxyManager::State;

namespace {
std::string ScoreLine(const char* key, int score) {
    const std::string label = Localization::Instance ? Localization::Instance->GetString(key) : "Score";
    return label + ": " + std::to_string(score);
}
// Practice counts no run end towards the ads.
void AskForInterstitial() {
    if (GalaxyManager::instance->nextRun.practice) return;
    if (MobileAdsScript::Instance) MobileAdsScript::Instance->MostrarInterstitialCadaVariasVeces();
}
}  // namespace

int GameController::StarsFor(int lives, int seconds, int limitSeconds) {
    if (lives == 3 && seconds <= limitSeconds) return 3;
    if (lives >= 2 && seconds <= limitSeconds + 10) return 2;
    if (seconds <= limitSeconds + 30) return 1;
    return 0;
}

int GameController::RewardFor(int pickedUp, int perUnit, int stars, int lives) {
    using engine::SaturatingAdd;
    return SaturatingAdd(pickedUp, engine::SaturatingMul(perUnit, SaturatingAdd(stars, lives)));
}

// ---- game over and revival ----------------------------------------------------------

void GameController::GameOver() {
    Show(Bot, false);
    Progress().StateGame = State::isGameover;
    engine::log::Info("level {} lost: score {}, {} s", Progress().cLevel + 1, score_, timeCount_);
    const bool videoReady = MobileAdsScript::Instance && MobileAdsScript::Instance->IsReadyRewardVida();
    Show(ButtonRevivirGameOver, videoReady && !Practice());
    Show(pauseButton, false);
    StartRoutine(GameOverCor());
    if (!Practice()) Progress().UseUpBoosters();  // practice used none: they wait for a real run
    ActivateLaser(false);
}

engine::Routine GameController::GameOverCor() {
    co_await engine::Wait(0.5f);
    SetText(finalScoreText, ScoreLine("Score", score_));
    const int level = Progress().ClampLevel(Progress().cLevel, "lost level");
    // The level's record, as level select counts it: a lost run sets none.
    SetText(bestScoreText, ScoreLine("bestscore", GalaxyManager::StoredBestScore(level)));
    Show(gameOverScreen, true);
    co_await engine::Wait(0.5f);
    AskForInterstitial();
}

void GameController::RewardedVideoRevivir() {
    if (MobileAdsScript::Instance) MobileAdsScript::Instance->MostrarRewardVida();
}

void GameController::Revivir(int /*vidas: one life is given*/) {
    GalaxyManager& gm = Progress();
    const int ship = std::clamp(gm.NaveIndex, 0, std::max(0, static_cast<int>(naveList.size()) - 1));
    if (ship < static_cast<int>(naveList.size())) Show(naveList[ship], true);
    if (playerScript) playerScript->AddUnoLife();
    Show(gameOverScreen, false);
    if (PlayerMoving::instance) PlayerMoving::instance->controlIsActive = true;
    if (playerScript) playerScript->transform().SetPosition(gm.inicialPositionPlayer);
    if (PlayerShooting::instance) PlayerShooting::instance->InicialiceWeaponPower();
    if (playerScript) playerScript->ActivaEscudoInicio();
    Show(pauseButton, true);
    gameIsActive = true;
    gm.StateGame = State::isRun;
    enemiesKilled_ = false;
    engine::Time::SetTimeScale(1);
    StartClock();  // the time that rates the stars goes on with the play
}

// ---- the win ---------------------------------------------------------------------

void GameController::LevelCompleted() {
    enemiesKilled_ = true;
    if (PlayerShooting::instance) PlayerShooting::instance->shootingIsActive = false;
    ActivateLaser(false);
    StartRoutine(WaitForBullet());
}

engine::Routine GameController::WaitForBullet() {
    co_await engine::Wait(1.5f);  // shots still in flight can hit the ship
    if (PlayerHealth() <= 0) co_return;
    Progress().StateGame = State::isWin;
    Show(pauseButton, false);
    if (PlayerMoving::instance) PlayerMoving::instance->FlyToFinish();
}

void GameController::GameWin() { StartRoutine(GameWinCor()); }

engine::Routine GameController::GameWinCor() {
    co_await engine::Wait(0.5f);
    StopTheGame();
    GalaxyManager& gm = Progress();
    gm.StateGame = State::isWin;
    {
        // The win and the end of its boosters reach the disk as one.
        engine::PrefTransaction together;
        SaveLevelCompleted();
        if (!Practice()) gm.UseUpBoosters();
    }
    SetText(ScorePanelWin, ScoreLine("score", score_));
    if (!Practice() && LastPlayable(gm.cLevel)) {
        Show(buttonsWindowWin, false);
        Show(creditos, true);
    }
    // The ship has left the field: what it did not pick up is put away (pooled
    // copies go back to the pool) rather than fall on behind the panel.
    for (GameObject* pickup : engine::FindAllWithTag(tags::kBonus)) pickup->SetActive(false);
    Show(levelCompletePanel, true);
    co_await engine::Wait(0.5f);
    AskForInterstitial();
}

int GameController::RateRun() {
    const int lives = PlayerHealth();
    const int waves = levelController ? static_cast<int>(levelController->enemyWaves.size()) : 0;
    starsWon_ = StarsFor(lives, timeCount_, waves * timeCountLevel);
    engine::log::Info("level {} won{}: {} lives, {} s of {} s allowed, {} stars", Progress().cLevel + 1,
                      Practice() ? " in practice" : "", lives, timeCount_, waves * timeCountLevel, starsWon_);
    return starsWon_;
}

void GameController::SaveLevelCompleted() {
    const int stars = RateRun();
    if (Practice()) return;
    GalaxyManager& gm = Progress();
    const int level = gm.ClampLevel(gm.cLevel, "won level");
    const int lives = PlayerHealth();

    // The rewards go by the stars the level keeps: a replay below the best score
    // pays by those stored before.
    const int stored = gm.StarsKeptAfter(level, score_, stars);
    const int coinReward = RewardFor(coins_, rewadsCoinCompleteLevel, stored, lives);
    const int energyReward = RewardFor(Energy_, rewadsEnergiCompleteLevel, stored, lives);
    gm.SaveLevelResult(level, score_, stars, coinReward, energyReward);
    SetText(CoinPanelWin, std::to_string(coinReward));
    SetText(EnergyPanelWin, std::to_string(energyReward));

    if (LeaderBoardManager* board = LeaderBoardManager::instance.get()) {
        board->ButtonUpdateLeaderBoardScore();
        if (stored == 3) board->CompleteLevelWithAllLive();
        // Winning the last level of a world, or any after it, completes that world.
        board->CompletedWorlds((level + 1) / worlds::kLevelsPerWorld);
    }
}

// The totals count up in their own column when the panel has one; else in place of what was earned.
void GameController::UpdateTextCoinRecived() {
    SetText(CoinTotalWin ? CoinTotalWin : CoinPanelWin, std::to_string(Progress().Coins));
}

void GameController::UpdateTextEnergyRecived() {
    SetText(EnergyTotalWin ? EnergyTotalWin : EnergyPanelWin, std::to_string(Progress().Energy));
}

void GameController::CloseGameWinPanel() {
    Show(levelCompletePanel, false);
    if (PlayerMoving::instance) PlayerMoving::instance->controlIsActive = true;
    engine::Time::SetTimeScale(1);
    Show(pauseButton, true);
    gameIsActive = true;
    Progress().StateGame = State::isRun;
}

// ---- leaving ----------------------------------------------------------------------

void GameController::Restart() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
    Progress().StateGame = State::isRun;
}

bool GameController::Refused(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(LevelsControllers.size())) return false;
    const GameObject* holder = LevelsControllers[levelIndex].get();
    const LevelController* level = holder ? holder->GetComponent<LevelController>() : nullptr;
    return level && level->enemyWaves.empty();
}

// The last level, or the last one that has content so far: its win leads to the credits.
bool GameController::LastPlayable(int levelIndex) const {
    const int withContent = std::min(Progress().TOTAL_LEVEL, static_cast<int>(LevelsControllers.size()));
    for (int i = levelIndex + 1; i < withContent; ++i)
        if (!Refused(i)) return false;
    return true;
}

// Levels whose files were refused are passed over: one would open on an empty field.
void GameController::NextLevel() {
    GalaxyManager& gm = Progress();
    gm.nextRun = {};
    int next = gm.cLevel + 1;
    while (next < gm.TOTAL_LEVEL && Refused(next)) {
        engine::log::Warn("level {} cannot be played (its file was refused); going on", next + 1);
        ++next;
    }
    if (next < gm.TOTAL_LEVEL) {
        gm.cLevel = next;
        LevelChanger::GoTo(scenes::kGame);
    } else {
        LevelChanger::GoTo(scenes::kMainMenu);
    }
}

void GameController::OpenMenuScreen() { LeaveTo(std::string(scenes::NameOf(scenes::kLevelSelect))); }

void GameController::OpenTiendaScreen() { LeaveTo(std::string(scenes::NameOf(scenes::kHangar))); }

void GameController::LeaveTo(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    if (SoundManager* sound = SoundManager::instance.get()) sound->ChangeMusic(sound->MenuMusic);
    Progress().StateGame = State::isRun;
}

// The back button: in play it pauses, on the pause panel it resumes, and on the
// win and game-over panels it leaves for level select.
void GameController::Back() {
    const auto shown = [](const engine::Ref<GameObject>& panel) { return panel && panel->activeSelf(); };
    if (shown(pausePanel))
        ContinueLevel();
    else if (shown(pauseButton))
        OpenPauseMenu();
    else if (shown(levelCompletePanel) || shown(gameOverScreen))
        OpenMenuScreen();
}

void GameController::GoCreditos() { LevelChanger::GoTo(scenes::kCredits); }

}  // namespace game
