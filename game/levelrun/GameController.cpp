#include "game/levelrun/GameController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelrun/LevelController.h"
#include "game/levelrun/ProgressBar.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/Tags.h"
#include "game/services/Localization.h"
#include "game/services/PlayerSettings.h"
#include "game/services/Settings.h"
#include "game/services/SoundManager.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/PlayerShooting.h"

namespace game {

using engine::GameObject;
using State = GalaxyManager::State;

GalaxyManager& GameController::Progress() { return *GalaxyManager::instance; }

void GameController::Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// ---- start of a run -------------------------------------------------------------

void GameController::OnCreated() {
    if (!instance) instance = this;
    if (GameObject* s = engine::FindWithTag(tags::kScore)) scoreText = s->GetComponent<engine::Text>();
    if (GameObject* c = engine::FindWithTag(tags::kCoinsText)) coinsText = c->GetComponent<engine::Text>();
    Show(gameOverScreen, false);
    ShowCharacterSelected();
}

void GameController::ShowCharacterSelected() {
    const int chosen = GalaxyManager::instance ? GalaxyManager::instance->NaveIndex : 0;
    int shown = chosen;
    if (shown < 0 || shown >= static_cast<int>(naveList.size())) {
        // A damaged save must not leave the run without a ship.
        engine::log::Warn("ship index {} is not one of the {} ships; showing ship 0", chosen, naveList.size());
        shown = 0;
    }
    for (std::size_t i = 0; i < naveList.size(); ++i) {
        if (!naveList[i]) continue;
        const bool isChosen = static_cast<int>(i) == shown;
        naveList[i]->SetActive(isChosen);
        if (isChosen) playerScript = naveList[i]->GetComponent<Player>();
    }
}

void GameController::OnFirstFrame() {
    score_ = 0;
    SetText(scoreText, "0");
    coins_ = 0;
    SetText(coinsText, "0");
    Progress().StateGame = State::isRun;
    timeCount_ = 0;

    if (Localization::Instance) {
        Localize(gameOverTitleText, "gameover");
        Localize(titlePanelWin, Practice() ? "practicedone" : "levelup");
        Localize(LevelText, "Level" + std::to_string(Progress().cLevel + 1));
        Localize(titlePanelPause, "pause");
        Localize(musicText, "music");
        Localize(soundText, "sound");
        Localize(finalScoreText, "score");
        Localize(TextButtonRevivirGameOver, "revivir");
    }
    ActiveBooster();
    MusicLevel();
    InitLevelController();
    if (Progress().cLevel == 0)
        Tutorial();
    else
        Show(hand, false);
}

void GameController::ActiveBooster() {
    const GalaxyManager& gm = Progress();
    if (gm.RunHas(&GalaxyManager::BoosterPowerUp) && PlayerShooting::instance)
        PlayerShooting::instance->IncrementWeaponPower();
    if (gm.RunHas(&GalaxyManager::BoosterShield) && playerScript) playerScript->ActiveBoosterShield();
    if (gm.RunHas(&GalaxyManager::BoosterLaser)) Show(LaserButtom, true);
    if (gm.RunHas(&GalaxyManager::BoosterBot)) Show(Bot, true);
}

int GameController::MusicWorldFor(int levelIndex) {
    const int number = levelIndex + 1;
    if (number < 1 || number > 60) return 0;
    return (number - 1) / 12 + 1;
}

int GameController::PoolGroupFor(int levelIndex) {
    if (levelIndex < 0 || levelIndex > 60) return -1;
    if (levelIndex <= 12) return 0;
    return (levelIndex - 1) / 12;
}

void GameController::MusicLevel() {
    const int world = MusicWorldFor(Progress().cLevel);
    if (world > 0 && SoundManager::instance)
        SoundManager::instance->ChangeMusic(SoundManager::instance->WorldMusic(world));
}

int GameController::LevelIndex() const {
    const int count = static_cast<int>(LevelsControllers.size());
    if (count == 0) return -1;
    return std::min(Progress().ClampLevel(Progress().cLevel, "current level"), count - 1);
}

void GameController::InitLevelController() {
    if (const int index = LevelIndex(); index >= 0 && LevelsControllers[index]) {
        LevelsControllers[index]->SetActive(true);
        levelController = LevelsControllers[index]->GetComponent<LevelController>();
    } else {
        engine::log::Error("no level controller for level {}", Progress().cLevel);
    }
    const int group = PoolGroupFor(Progress().ClampLevel(Progress().cLevel, "current level"));
    if (group >= 0 && group < static_cast<int>(LevelsPooling.size())) Show(LevelsPooling[group], true);
}

void GameController::Tutorial() {
    if (!hand) return;
    engine::Transform& t = hand->transform();
    const float x = t.localPosition().x;
    engine::Ref<GameObject> handRef = hand;
    engine::Sequence seq;
    seq.Append(engine::MoveLocalX(t, x - 1.5f, 1, engine::Ease::Linear))
        .Append(engine::MoveLocalX(t, x + 1.5f, 1, engine::Ease::Linear))
        .OnComplete([handRef] {
            if (handRef) handRef->SetActive(false);
        })
        .Play();
}

void GameController::InitLevel() {
    engine::Time::SetTimeScale(1);
    Show(pauseButton, true);
    if (instruction) instruction->gameObject().SetActive(false);
    if (PlayerShooting::instance) PlayerShooting::instance->shootingIsActive = true;
    if (PlayerMoving::instance) PlayerMoving::instance->controlIsActive = true;
    gameIsActive = true;
    StartClock();
}

void GameController::StartClock() {
    if (clockRunning_) return;  // still ticking: a second clock would count double
    clockRunning_ = true;
    StartRoutine(TimeCountWaitAsecond());
}

engine::Routine GameController::TimeCountWaitAsecond() {
    for (;;) {
        co_await engine::Wait(1);
        if (!Progress().IsRunning()) break;
        ++timeCount_;
    }
    clockRunning_ = false;
}

// ---- play -----------------------------------------------------------------------

LevelController* GameController::GetLevelController() const { return levelController.get(); }

bool GameController::WaveCleared() const { return Playing() && EnemiesCurrentWave <= 0 && !enemiesKilled_; }

void GameController::OnDeactivated() { engine::Time::SetTimeScale(1); }

void GameController::EnemyKilled(int score, bool counts) {
    AddScore(score);
    if (counts) ActualizarEstado();
}

void GameController::ShipDestroyed() {
    ShakeCameraDestruction();
    ActivateLaser(false);
    GameOver();
}

bool GameController::Practice() const { return GalaxyManager::instance && Progress().nextRun.practice; }

bool GameController::Playing() const { return GalaxyManager::instance && Progress().IsRunning(); }

Player* GameController::Ship() const { return playerScript.get(); }

bool GameController::_bonusShield() const { return playerScript && playerScript->BonusShieldOn(); }

void GameController::AddScore(int count) {
    score_ = engine::SaturatingAdd(score_, count);
    SetText(scoreText, std::to_string(score_));
}

void GameController::AddCoin() {
    coins_ = engine::SaturatingAdd(coins_, 1);
    SetText(coinsText, std::to_string(coins_));
    if (SoundManager::instance) SoundManager::instance->PlaySound("coin");
}

void GameController::AddEnergy() {
    Energy_ = engine::SaturatingAdd(Energy_, 1);
    if (SoundManager::instance) SoundManager::instance->PlaySound("coin");
}

void GameController::ActualizarEstado() {
    --totalEnemies;
    --EnemiesCurrentWave;
}

void GameController::FinalizaAsteroides() {
    totalEnemies -= EnemiesCurrentWave;
    EnemiesCurrentWave = 0;
}

void GameController::ActivateLaser(bool state) {
    engine::Button* button = LaserButtom ? LaserButtom->GetComponent<engine::Button>() : nullptr;
    if (state) {
        if (PlayerShooting::instance) PlayerShooting::instance->activeShootingMode = ActiveShootingMode::Ray;
        if (progressBarLaser) progressBarLaser->InitCountDown(CountDownLaser);
        if (button) button->interactable = false;
    } else {
        if (PlayerShooting::instance) PlayerShooting::instance->activeShootingMode = ActiveShootingMode::Short_Lazer;
        if (button) button->interactable = true;
        Show(LaserButtom, false);
    }
}

// ---- pause and menus --------------------------------------------------------------

void GameController::OpenPauseMenu() {
    Show(pausePanel, true);
    if (Settings::instance) Settings::instance->Init();
    StopTheGame();
}

void GameController::StopTheGame() {
    if (PlayerShooting::instance) PlayerShooting::instance->shootingIsActive = false;
    if (PlayerMoving::instance) PlayerMoving::instance->controlIsActive = false;
    Show(pauseButton, false);
    gameIsActive = false;
}

void GameController::ContinueLevel() { ClosePausePanel(); }

void GameController::ClosePausePanel() {
    engine::Time::SetTimeScale(1);
    Show(pausePanel, false);
    // The run may have ended while the panel opened (the win's flight began, the
    // ship was destroyed): that goes on, and no control is handed back to it.
    if (!Progress().IsRunning()) return;
    if (PlayerMoving::instance) PlayerMoving::instance->controlIsActive = true;
    if (PlayerShooting::instance) PlayerShooting::instance->shootingIsActive = true;
    Show(pauseButton, true);
    gameIsActive = true;
}

void GameController::OpenChooseShipMenu() { StopTheGame(); }

void GameController::CloseMenuPanel() {
    engine::Time::SetTimeScale(1);
    if (PlayerMoving::instance) PlayerMoving::instance->controlIsActive = true;
    Show(pauseButton, true);
    gameIsActive = true;
}

void GameController::SetStartSkin(const std::string& modeName) {
    struct Choice {
        const char* name;
        ActiveShootingMode mode;
        const engine::Ref<GameObject>& icon;
        const engine::SpriteRef& colour;
    };
    const Choice choices[] = {
        {"short_lazer", ActiveShootingMode::Short_Lazer, menuShipIcons.short_lazerMenuIcon,
         menuShipIcons.short_lazerMenuIconColor},
        {"rocket", ActiveShootingMode::Rocket, menuShipIcons.rocketMenuIcon, menuShipIcons.rocketMenuIconColor},
        {"ray", ActiveShootingMode::Ray, menuShipIcons.rayMenuIcon, menuShipIcons.rayMenuIconColor},
        {"swirling", ActiveShootingMode::Swirling, menuShipIcons.swirlingMenuIcon, menuShipIcons.swirlingMenuIconColor},
    };
    for (const Choice& c : choices) {
        if (modeName != c.name) continue;
        if (PlayerShooting::instance) PlayerShooting::instance->activeShootingMode = c.mode;
        DisableMenuIcons();
        SetSkinIcon(c.icon, c.colour);
        return;
    }
}

void GameController::DisableMenuIcons() {
    SetSkinIcon(menuShipIcons.short_lazerMenuIcon, menuShipIcons.short_lazerMenuIconWhite);
    SetSkinIcon(menuShipIcons.rocketMenuIcon, menuShipIcons.rocketMenuIconWhite);
    SetSkinIcon(menuShipIcons.rayMenuIcon, menuShipIcons.rayMenuIconWhite);
    SetSkinIcon(menuShipIcons.swirlingMenuIcon, menuShipIcons.swirlingMenuIconWhite);
}

void GameController::SetSkinIcon(const engine::Ref<GameObject>& icon, const engine::SpriteRef& sprite) {
    if (!icon) return;
    if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = sprite;
}

void GameController::ShakeCameraDestruction() {
    if (animCamera && PlayerSettings::On(Setting::ScreenShake)) animCamera->SetTrigger("ShakeCameraDestruction");
}

void GameController::ShakeCameraImpact() {
    if (animCamera && PlayerSettings::On(Setting::ScreenShake)) animCamera->SetTrigger("ShakeCameraImpact");
}

// ---- helpers ------------------------------------------------------------------------

void GameController::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void GameController::Localize(const engine::Ref<engine::Text>& text, const std::string& key) {
    SetText(text, Localization::Instance->GetString(key));
}

int GameController::PlayerHealth() const { return playerScript ? playerScript->health : 0; }

}  // namespace game
