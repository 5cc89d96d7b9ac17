#include "game/frontend/PracticeChooser.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelChanger.h"
#include "game/frontend/MenuSound.h"
#include "game/frontend/SceneList.h"
#include "game/frontend/Worlds.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/Localization.h"

namespace game {

void PracticeChooser::Open(int level, int waves, bool boss) {
    level_ = level;
    waves_ = std::clamp(waves, 0, static_cast<int>(waveButtons.size()));
    if (waves_ < waves)
        engine::log::Warn("practice: level {} has {} waves, the chooser offers the first {}", level + 1, waves, waves_);
    boss_ = boss && bossButton;
    if (title) {
        Localization* loc = Localization::Instance.get();
        title->text = loc ? loc->GetString(worlds::LevelTitleKey(level)) : "Level " + std::to_string(level + 1);
    }
    for (int i = 0; i < static_cast<int>(waveButtons.size()); ++i)
        if (waveButtons[i]) waveButtons[i]->SetActive(i < waves_);
    if (bossButton) bossButton->SetActive(boss_);
    FitPanel();
    gameObject().SetActive(true);
}

void PracticeChooser::FitPanel() {
    auto* grid = waveGrid ? waveGrid->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!panel || !grid) return;
    grid->sizeDelta.y = waveGrid->blockSize().y;
    panel->sizeDelta.y = heightAroundWaves + grid->sizeDelta.y + (boss_ ? bossRowHeight : 0);
}

void PracticeChooser::Close() {
    if (IsOpen()) PlayMenuSound(&SoundManager::clic_ui);
    gameObject().SetActive(false);
}

void PracticeChooser::StartAtWave(int wave) {
    if (wave >= 1 && wave <= waves_) Start({.wave = wave, .practice = true});
}

void PracticeChooser::StartAtBoss() {
    if (boss_) Start({.boss = true, .practice = true});
}

void PracticeChooser::Start(RunStart start) {
    GalaxyManager* gm = GalaxyManager::instance.get();
    if (!IsOpen() || !gm) return;
    gm->cLevel = level_;
    gm->nextRun = start;
    PlayMenuSound(&SoundManager::clic_ui);
    gameObject().SetActive(false);
    LevelChanger::GoTo(scenes::kGame);
}

}  // namespace game
