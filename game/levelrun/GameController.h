// GameController: one level run in the game scene. It shows the chosen ship,
// applies the boosters, starts the world's music, activates the level's own
// controller and the world's object-pool group, and hands control to the player
// when the start animation ends. During play it keeps score, coins and energy,
// counts the enemies that the level controller's wave schedule waits on, runs
// the laser booster, the pause and the camera shakes; the end of the run (game
// over, revival, win, rating, rewards) is in GameControllerOutcome.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/render/sprite/Sprite.h"
#include "game/levelrun/RunEvents.h"
#include "game/levelrun/RunView.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class GalaxyManager;
class LevelController;
class Player;
class ProgressBar;

struct MenuIcons {
    engine::Ref<engine::GameObject> short_lazerMenuIcon, rocketMenuIcon, swirlingMenuIcon, rayMenuIcon;
    engine::SpriteRef short_lazerMenuIconColor;
    engine::SpriteRef rocketMenuIconColor;
    engine::SpriteRef swirlingMenuIconColor;
    engine::SpriteRef rayMenuIconColor;
    engine::SpriteRef short_lazerMenuIconWhite;
    engine::SpriteRef rocketMenuIconWhite;
    engine::SpriteRef swirlingMenuIconWhite;
    engine::SpriteRef rayMenuIconWhite;
};

// The run's public front keeps the names the game is specified with; the ship,
// the enemies and the pickups reach it only as RunEvents and RunView.
class GameController : public engine::Component, public RunEvents, public RunView {
public:
    static inline engine::Ref<GameController> instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::Text> instruction;
    int timeCountLevel = 120;
    std::vector<engine::Ref<engine::GameObject>> LevelsControllers;
    std::vector<engine::Ref<engine::GameObject>> LevelsPooling;
    const engine::Prefab* showScoreDestroid = nullptr;  // score shown on a kill ("destroyed", misspelled)
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::GameObject> gameOverScreen;
    engine::Ref<engine::GameObject> ButtonRevivirGameOver;  // "revive" button
    engine::Ref<engine::Text> TextButtonRevivirGameOver;
    engine::Ref<engine::Text> gameOverTitleText;
    engine::Ref<engine::Text> finalScoreText;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::Text> titlePanelPause, musicText, soundText;
    engine::Ref<engine::GameObject> pauseButton;
    MenuIcons menuShipIcons;
    engine::Ref<engine::GameObject> levelCompletePanel;
    engine::Ref<engine::Text> titlePanelWin, ScorePanelWin, CoinPanelWin, EnergyPanelWin;
    // Beside what the run earned, what is owned once it is paid; and the level's best score on game over.
    engine::Ref<engine::Text> CoinTotalWin, EnergyTotalWin, bestScoreText;
    engine::Ref<engine::Animator> animCamera;
    std::vector<engine::Ref<engine::GameObject>> naveList;  // "ship list"
    engine::Ref<engine::GameObject> Bot;
    engine::Ref<engine::GameObject> LaserButtom;  // "button", misspelled
    int CountDownLaser = 40;
    engine::Ref<ProgressBar> progressBarLaser;
    engine::Ref<engine::GameObject> buttonsWindowWin;
    engine::Ref<engine::GameObject> creditos;  // "credits" button
    int rewadsCoinCompleteLevel = 20;          // "rewards", misspelled
    int rewadsEnergiCompleteLevel = 1;         // "rewards", "energy", misspelled

    // Run state that other components read and write.
    bool gameIsActive = false;
    int EnemiesCurrentWave = 0;
    engine::Ref<Player> playerScript;
    // The shield bonus is running: the ship's own state.
    bool _bonusShield() const;

    int TotalEnemies() const { return totalEnemies; }
    void SetTotalEnemies(int value) { totalEnemies = value; }
    LevelController* GetLevelController() const;
    int score() const { return score_; }
    int coins() const { return coins_; }
    int energy() const { return Energy_; }
    int timeCount() const { return timeCount_; }
    bool enemiesKilled() const { return enemiesKilled_; }
    // The level's wave schedule may take its next turn: the run plays, the
    // current wave is cleared, and the level is not completed.
    bool WaveCleared() const;
    // The rating of this run's win (0 before a win).
    int starsWon() const { return starsWon_; }
    // A practice run: it pays nothing and saves nothing, and offers no revival.
    bool Practice() const;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

    // What happens in the run.
    void EnemyKilled(int score, bool counts) override;
    void BossDown() override { ShakeCameraDestruction(); }
    void ShipHit() override { ShakeCameraImpact(); }
    void ShipDestroyed() override;
    void ShipAtFinish() override { GameWin(); }
    void CoinCollected() override { AddCoin(); }
    void EnergyCollected() override { AddEnergy(); }
    void AsteroidShowerEnded() override { FinalizaAsteroides(); }

    // What the ship, the enemies and the pickups read of it.
    bool Playing() const override;
    bool FiringAllowed() const override { return gameIsActive; }
    Player* Ship() const override;
    LevelController* Level() const override { return GetLevelController(); }
    const engine::Prefab* FloatingScore() const override { return showScoreDestroid; }

    // Start and play.
    void InitLevel();
    void AddScore(int count);
    void AddCoin();
    void AddEnergy();
    void ActualizarEstado();    // "update the state": one counted enemy fewer
    void FinalizaAsteroides();  // "end the asteroids": the shower's rest is written off
    void ActiveBooster();
    void MusicLevel();
    void InitLevelController();
    void ShowCharacterSelected();
    void Tutorial();
    void ActivateLaser(bool state);
    void OpenPauseMenu();
    void ClosePausePanel();
    void ContinueLevel();
    void StopTheGame();
    void OpenChooseShipMenu();
    void CloseMenuPanel();
    void SetStartSkin(const std::string& mode);
    void DisableMenuIcons();
    void ShakeCameraDestruction();
    void ShakeCameraImpact();

    // End of the run.
    void GameOver();
    void RewardedVideoRevivir();  // "revive" after a rewarded video
    void Revivir(int vidas);      // "revive" with `vidas`, lives
    void LevelCompleted();
    void GameWin();
    // Rates the won run; saves and pays it unless it is practice.
    void SaveLevelCompleted();
    void UpdateTextCoinRecived();  // "received", misspelled
    void UpdateTextEnergyRecived();
    void CloseGameWinPanel();
    void Restart();
    void NextLevel();
    void OpenMenuScreen();
    void Back();
    void OpenTiendaScreen();  // "shop": the hangar
    void GoCreditos();        // "credits"

    // The rating and reward rules, on their own for clarity and tests.
    static int StarsFor(int lives, int seconds, int limitSeconds);
    static int RewardFor(int pickedUp, int perUnit, int stars, int lives);
    // Pool group and music of a level index; -1 / 0 when the tables hold none.
    static int PoolGroupFor(int levelIndex);
    static int MusicWorldFor(int levelIndex);

private:
    // The level clock: a second of running play at a time, until the run stops
    // (game over, win); a revival starts it again.
    engine::Routine TimeCountWaitAsecond();
    void StartClock();
    engine::Routine GameOverCor();  // "Cor": coroutine
    engine::Routine WaitForBullet();
    engine::Routine GameWinCor();
    int RateRun();
    // Shared by the start and the end of the run.
    static GalaxyManager& Progress();
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    void LeaveTo(const std::string& scene);
    void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
    void Localize(const engine::Ref<engine::Text>& text, const std::string& key);
    void SetSkinIcon(const engine::Ref<engine::GameObject>& icon, const engine::SpriteRef& sprite);
    int LevelIndex() const;
    // A level the scene holds without waves: its file was refused.
    bool Refused(int levelIndex) const;
    bool LastPlayable(int levelIndex) const;
    int PlayerHealth() const;

    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> coinsText;
    int score_ = 0;
    int coins_ = 0;
    int Energy_ = 0;
    engine::Ref<LevelController> levelController;
    int timeCount_ = 0;
    bool clockRunning_ = false;
    int totalEnemies = 0;
    bool enemiesKilled_ = false;
    int starsWon_ = 0;
};

}  // namespace game
