/*
 * Turns numbered level files into the prefabs and settings that a level controller runs on.
 * Loading scans a directory by file name, parses each file it finds, keeps the data and builds one
 * prefab per wave; errors are collected and logged while the remaining levels stay playable. Slot
 * n - 1 holds level n. The static functions share one library for the game, made on first use.
 * FirstWave turns a requested start into a wave index, which Configure takes when it copies a
 * level into a controller.
 */
#include "content/levels/LevelLibrary.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>

#include "content/art/Art.h"
#include "content/prefabs/PrefabSet.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/ExecutablePath.h"
#include "game/enemies/Asteroides.h"
#include "game/enemies/ShowerLanes.h"
#include "game/enemies/Wave.h"
#include "game/levelrun/LevelController.h"
#include "game/levelrun/RunStart.h"

namespace content {

namespace fs = std::filesystem;
using engine::GameObject;

namespace {

std::shared_ptr<engine::AnimatorController> ShowerEnd(float duration) {
    auto clip = std::make_shared<engine::AnimationClip>("Shower", duration, false);
    clip->AddEvent(duration, "FinLluviaAsteroides");
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Shower", clip);
    return c;
}

// The recipe holds its own copy of the wave, because Load moves the level data away after building
// the prefabs. The enemy prefab is looked up when the recipe runs, not here.
std::unique_ptr<engine::Prefab> WavePrefab(const WaveData& w, const std::string& name) {
    return std::make_unique<engine::Prefab>(name, [w](GameObject& go) {
        auto& wave = go.AddComponent<game::Wave>();
        wave.enemy = GamePrefabs().Find(w.enemy);
        wave.count = w.count;
        wave.enemyGroup = w.enemyGroup;
        wave.speed = w.speed;
        wave.timeBetween = w.timeBetween;
        wave.rotationByPath = w.rotationByPath;
        wave.Loop = w.loop;
        wave.testMode = w.testMode;
        wave.shooting = {w.shooting.shotChance, w.shooting.shotTimeMin, w.shooting.shotTimeMax};
        for (const engine::Vector2 at : w.path) wave.AddPathPoint(at);
        if (w.showerDuration) {
            // The wave stays (it loops) so that its end-of-shower animation can play out.
            wave.Loop = true;
            go.AddComponent<game::ShowerLanes>();
            go.AddComponent<game::Asteroides>();
            go.AddComponent<engine::Animator>().controller = ShowerEnd(*w.showerDuration);
        }
    });
}

// Level 7 lives in level-07.json.
std::string LevelFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.json", number);
    return name;
}

// The level a file is named for, or 0 when it is not a level file or names a
// level out of range (said once in the log).
int LevelNumberOf(const fs::path& file) {
    // The whole name must match, so level-07.json.bak is passed over silently. Leading zeros are
    // optional: level-7.json and level-07.json both give 7.
    static const std::regex pattern(R"(level-(\d+)\.json)");
    std::smatch m;
    const std::string name = file.filename().string();
    if (!std::regex_match(name, m, pattern)) return 0;
    int n = 0;
    const std::string digits = m[1];
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // A number too long for an int makes from_chars report an error; level-00.json and
    // level-61.json parse but fall outside the range.
    if (ec != std::errc() || n < 1 || n > kMaxLevels) {
        engine::log::Error("levels: '{}' is ignored: level numbers run from 1 to {}", file.string(), kMaxLevels);
        return 0;
    }
    return n;
}

}  // namespace

std::string ContentDirectory() {
    // Worked out on the first call and kept, so later changes to the environment have no effect.
    // An empty NV_CONTENT_DIR counts as unset.
    static const std::string dir = [] {
        if (const char* env = std::getenv("NV_CONTENT_DIR"); env && *env) return std::string(env);
        // Installed, <prefix>/bin and <prefix>/share/nebula-vanguard; a build
        // directory has the same layout.
        const fs::path beside = engine::ExecutableDirectory() / ".." / "share" / "nebula-vanguard";
        std::error_code ec;
        // A candidate counts only if it holds a levels folder, and the one beside the executable
        // comes first. The error code keeps a failed check from throwing.
        for (const fs::path& candidate : {beside, fs::path(NV_INSTALL_DATA_DIR)})
            if (fs::is_directory(candidate / "levels", ec)) return fs::weakly_canonical(candidate, ec).string();
        engine::log::Error("the game's data is neither in {} nor in {}; set NV_CONTENT_DIR to where it is",
                           beside.string(), NV_INSTALL_DATA_DIR);
        return beside.string();
    }();
    return dir;
}

std::string GameLevelDirectory() { return ContentDirectory() + "/levels"; }

namespace {
// The level files of `directory` by their numbers.
std::map<int, fs::path> LevelFiles(const std::string& directory, std::error_code& ec) {
    // Sorted by number, so the last key is the highest level. If two names give the same number,
    // the one listed later replaces the other.
    std::map<int, fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory, ec))
        if (int n = LevelNumberOf(entry.path()); n > 0) files[n] = entry.path();
    return files;
}
}  // namespace

int LevelLibrary::CountIn(const std::string& directory) {
    std::error_code ec;
    const auto files = LevelFiles(directory, ec);
    return files.empty() ? 0 : files.rbegin()->first;
}

LevelLibrary LevelLibrary::Load(const std::string& directory) {
    LevelLibrary lib;
    std::error_code ec;
    const std::map<int, fs::path> files = LevelFiles(directory, ec);
    if (ec) engine::log::Error("levels: cannot read '{}': {}", directory, ec.message());
    const NameCatalogue names = GamePrefabs().Catalogue();
    const int last = files.empty() ? 0 : files.rbegin()->first;
    // Sized by the highest number, not by the number of files: with only levels 1 and 3 there are
    // three slots, and the second stays empty with an error recorded.
    lib.slots_.resize(last);
    for (int n = 1; n <= last; ++n) {
        auto it = files.find(n);
        if (it == files.end()) {
            lib.errors_.push_back({directory + "/" + LevelFileName(n), "/", "is missing"});
            continue;
        }
        LevelLoad load = LoadLevelFile(it->second.string(), names);
        lib.errors_.insert(lib.errors_.end(), load.errors.begin(), load.errors.end());
        LevelSlot& slot = lib.slots_[n - 1];
        if (!load.level) continue;
        // Prefabs keep the order of the level's waves, since Configure uses one index for both
        // lists. They must be built before the level is moved into the slot below.
        for (std::size_t w = 0; w < load.level->waves.size(); ++w)
            slot.waves.push_back(
                WavePrefab(load.level->waves[w], "Level" + std::to_string(n) + "Wave" + std::to_string(w + 1)));
        slot.data = std::move(load.level);
    }
    for (const ContentError& e : lib.errors_) engine::log::Error("level refused: {}", e.Describe());
    return lib;
}

namespace {
std::unique_ptr<LevelLibrary>& GameLevels() {
    static std::unique_ptr<LevelLibrary> levels;
    return levels;
}
}  // namespace

const LevelLibrary& LevelLibrary::Game() {
    auto& levels = GameLevels();
    if (!levels) levels = std::make_unique<LevelLibrary>(Load(GameLevelDirectory()));
    return *levels;
}

int LevelLibrary::GameCount() {
    const auto& levels = GameLevels();
    return levels ? levels->count() : CountIn(GameLevelDirectory());
}

void LevelLibrary::UseGameLevelsFrom(const std::string& directory) {
    // Destroys the library loaded before, so references from Game and the prefab pointers that
    // Configure handed out from it must no longer be in use.
    GameLevels() = std::make_unique<LevelLibrary>(Load(directory));
}

int LevelLibrary::FirstWave(int index, const game::RunStart& start) const {
    // `start.wave` counts from 1 and the result from 0. An ordinary start returns before the level
    // is looked at, so it gives 0 even for a refused level.
    if (!start.boss && start.wave <= 1) return 0;
    const LevelData* level = data(index);
    // A refused level counts as having no waves, so the null pointer is not touched below. With
    // five waves, a start at wave 3 gives 2 and one at wave 6 gives -1.
    const int waves = level ? static_cast<int>(level->waves.size()) : 0;
    if (start.boss) {
        for (int i = 0; i < waves; ++i)
            if (level->waves[i].boss) return i;
        engine::log::Error("level {} brings no boss or mini-boss", index + 1);
        return -1;
    }
    if (start.wave > waves) {
        engine::log::Error("level {} has {} waves: it cannot start at wave {}", index + 1, waves, start.wave);
        return -1;
    }
    return start.wave - 1;
}

void LevelLibrary::Configure(game::LevelController& c, int index, int firstWave) const {
    if (!playable(index)) return;
    const LevelSlot& slot = slots_[index];
    const LevelData& d = *slot.data;
    const PrefabSet& prefabs = GamePrefabs();
    // A negative `firstWave`, such as the -1 of FirstWave, is raised to 0 first; the cast would
    // turn it into a huge index and skip every wave. The controller gets plain pointers, and the
    // library still owns the prefabs.
    for (auto w = static_cast<std::size_t>(std::max(firstWave, 0)); w < slot.waves.size(); ++w)
        c.enemyWaves.push_back({d.waves[w].timeToStart, slot.waves[w].get()});
    c.bonuses.levelUp = d.bonuses.levelUp.empty() ? nullptr : prefabs.Find(d.bonuses.levelUp);
    // The lists are appended to, not replaced, so configuring the same controller twice would
    // double their entries.
    for (const auto& name : d.bonuses.weaponBonus) c.bonuses.weaponBonus.push_back(prefabs.Find(name));
    c.bonuses.timeForFirstPowerup = d.bonuses.timeForFirstPowerup;
    c.bonuses.timeForNewPowerup = d.bonuses.timeForNewPowerup;
    c.bonuses.timeForNewWeapon = d.bonuses.timeForNewWeapon;
    for (const auto& name : d.planets.planets) c.backgroundPlanets.planets.push_back(prefabs.Find(name));
    c.backgroundPlanets.speed = d.planets.speed;
    c.backgroundPlanets.timeBetween = d.planets.timeBetween;
    c.ColorsBackground = d.backgroundTint;
    for (const auto& name : d.backgroundSprites) c.SpritesBackground.push_back(ArtSprite(name));
    // Prefab and threshold go into two parallel lists, so both must be pushed for each entry.
    for (const DeadBonusData& b : d.deadBonus) {
        c.DeadBonusPrefab.push_back(prefabs.Find(b.prefab));
        c.ProbabilidadPorCadaDeadBonus.push_back(b.threshold);
    }
}

}  // namespace content
