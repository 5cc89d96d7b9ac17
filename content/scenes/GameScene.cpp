/*
 * Builds the objects of one level run and hands them to the GameController through its fields. The
 * camera's animator and the two background tiles come first, because the run and its levels keep
 * references to them; then the controller gets ships, levels, pool groups, tutorial hand and
 * support bot. Levels, pool groups and the bot are created inactive, leaving the run to switch on
 * what it needs. The interface is built after those fields are filled, and closing its settings
 * screen applies the background dim again.
 */
#include "content/scenes/GameScene.h"

#include <algorithm>

#include "content/art/Art.h"
#include "content/art/WorldLook.h"
#include "content/levels/LevelLibrary.h"
#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "content/scenes/GameAnimations.h"
#include "content/scenes/GameHud.h"
#include "content/scenes/PlayerShips.h"
#include "content/ui/LoadingOverlay.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/sprite/SpriteFactory.h"
#include "game/enemies/Boundary.h"
#include "game/frontend/SettingsPanel.h"
#include "game/levelrun/GameController.h"
#include "game/levelrun/LevelController.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/BackdropDim.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/PoolingController.h"
#include "game/scene/RepeatingBackground.h"
#include "game/ship/BotController.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

// Worlds are counted from 1 to this number in PoolGroups, and WorldLookOf is asked for each of
// them, so raising it calls for a look for the new world.
constexpr int kWorlds = 5;

// Returns the animator so that the run can trigger the shakes; the camera is otherwise found by
// its main tag.
Ref<engine::Animator> Camera() {
    GameObject& go = engine::CreateObject("Main Camera");
    go.SetTag(engine::Camera::kMainTag);
    go.AddComponent<engine::Camera>().backgroundColor = engine::Color::FromBytes(4, 6, 18);
    auto& shakes = go.AddComponent<engine::Animator>();
    shakes.controller = animations::CameraShakes();
    return shakes;
}

// Two tiles edge to edge, scrolling down; the level tints them and picks their pictures.
std::vector<Ref<engine::SpriteRenderer>> Background() {
    // Each tile is 10 high and the second starts 10 above the first. The start offset,
    // verticalSize and the shared speed belong together: changing one alone would open a gap or an
    // overlap between the tiles.
    std::vector<Ref<engine::SpriteRenderer>> tiles;
    for (int i = 0; i < 2; ++i) {
        GameObject& tile = engine::CreateObject(i == 0 ? "BackgroundA" : "BackgroundB");
        tile.transform().SetPosition({0, 10.0f * static_cast<float>(i), 0});
        tiles.emplace_back(AddSprite(tile, kBackgroundSprites[i], order::kBackground));
        tile.AddComponent<game::RepeatingBackground>().verticalSize = 10;
        tile.AddComponent<game::DirectMoving>().speed = -0.7f;
    }
    return tiles;
}

// The veil of the background-dim setting: over the backdrop, under the play.
Ref<game::BackdropDim> Dim() {
    static constexpr engine::Vector2 kCover{6.4f, 11};  // the view and a camera shake's reach
    GameObject& go = engine::CreateObject("BackdropDim");
    auto& veil = go.AddComponent<engine::SpriteRenderer>();
    // Painted white so that the renderer's colour shows unchanged when it tints the veil.
    veil.sprite = engine::SpriteFactory::Get("backdrop.dim", {kCover, 4}, [](engine::SpritePainter& p) {
        p.Fill(engine::Shape::Box({0, 0}, kCover), engine::Color::White());
    });
    // One step above the planets, so that they are dimmed along with the background.
    veil.sortingOrder = order::kPlanet + 1;
    return go.AddComponent<game::BackdropDim>();
}

void Boundary() {
    GameObject& go = engine::CreateObject("Boundary");
    go.SetLayer(layers::kBoundary);
    go.AddComponent<engine::BoxCollider2D>();
    go.AddComponent<game::Boundary>();
}

// The level about to be played, from the wave its run starts at (a bad start,
// from a damaged replay, is said in the log and plays from the first wave).
int FirstWaveOf(int index) {
    // Only the chosen level can start late; others get 0. A negative answer from the library is
    // raised to 0. With cLevel 3, index 2 gives 0, and index 3 gives its chosen wave, or 0 if the
    // library returns -1.
    const game::GalaxyManager* progress = game::GalaxyManager::instance.get();
    if (!progress || index != progress->cLevel) return 0;
    return std::max(LevelLibrary::Game().FirstWave(index, progress->nextRun), 0);
}

// Position i in the list is level index i, while the object names count from 1, so index 0 is
// "Level1". All levels share the same two tiles.
std::vector<Ref<GameObject>> Levels(const std::vector<Ref<engine::SpriteRenderer>>& tiles) {
    const LevelLibrary& library = LevelLibrary::Game();
    std::vector<Ref<GameObject>> out;
    for (int i = 0; i < library.count(); ++i) {
        GameObject& go = engine::CreateObject("Level" + std::to_string(i + 1));
        auto& level = go.AddComponent<game::LevelController>();
        library.Configure(level, i, FirstWaveOf(i));
        level.ImageBackground = tiles;
        go.SetActive(false);
        out.emplace_back(go);
    }
    return out;
}

// One object-pool group per world, each with what its levels spawn most.
std::vector<Ref<GameObject>> PoolGroups() {
    const std::pair<const char*, int> stock[] = {
        {"LaserShot", 48},  {"Rocket", 12},     {"EnemyBullet", 40},   {"AimedBullet", 24}, {"EnemyBolt", 12},
        {"RingBullet", 48}, {"Explosion", 12},  {"FloatingScore", 12}, {"RayBurn", 8},      {"Scout", 12},
        {"Fighter", 8},     {"Gunship", 4},     {"Bomber", 2},         {"Coin", 8},         {"EnergyCell", 4},
        {"LifeBonus", 2},   {"ShieldBonus", 2}, {"FullPowerBonus", 2}, {"BossBolt", 24},    {"BotBullet", 12},
    };
    std::vector<Ref<GameObject>> out;
    // For world 3 the enemies of worlds 3 and 4 are added, six of each; the last world adds just
    // its own. Names already in the stock table are skipped, so they keep the count given there.
    for (int w = 1; w <= kWorlds; ++w) {
        GameObject& go = engine::CreateObject("PoolWorld" + std::to_string(w));
        auto& pool = go.AddComponent<game::PoolingController>();
        for (const auto& [name, count] : stock) pool.poolingObjectsClass.push_back({&GamePrefabs().Get(name), count});
        // A world's own enemies, and the next world's, whose first level still
        // draws on this group.
        for (int own = w; own <= std::min(w + 1, kWorlds); ++own)
            for (const std::string& enemy : WorldLookOf(own).enemies)
                if (std::none_of(std::begin(stock), std::end(stock), [&](const auto& s) { return enemy == s.first; }))
                    pool.poolingObjectsClass.push_back({&GamePrefabs().Get(enemy), 6});
        go.SetActive(false);
        out.emplace_back(go);
    }
    return out;
}

// The support bot: off until its booster is on; then beside the ship, firing on its own.
Ref<GameObject> SupportBot() {
    // Drawn one step behind the ship, with its muzzle flash above the ship's shots. The offset is
    // the place it keeps relative to the ship, not a position in the scene.
    GameObject& go = engine::CreateObject("Bot");
    go.transform().SetPosition({-0.9f, -6, 0});  // below the screen: it flies up beside the ship
    AddSprite(go, "SupportBot", order::kShip - 1);
    GameObject& muzzle = go.AddChild("Muzzle");
    muzzle.transform().SetLocalPosition({0, 0.3f, 0});
    auto& bot = go.AddComponent<game::BotController>();
    bot.offset = {0.95f, -0.35f, 0};
    bot.fireRate = 4;
    bot.bulletPrefab = &GamePrefabs().Get("BotBullet");
    bot.MuzzleParticule = AddMuzzleFlash(muzzle, {1, 0.85f, 0.3f, 1}, order::kShipShot + 1);
    go.SetActive(false);
    return go;
}

// Left active, unlike the bot.
Ref<GameObject> TutorialHand() {
    GameObject& go = engine::CreateObject("Hand");
    go.transform().SetPosition({0.4f, -2.4f, 0});
    AddSprite(go, "HandPointer", order::kText);
    return go;
}

}  // namespace

void BuildGameScene() {
    // Must come first: the objects built below are put on these layers.
    layers::Define();
    Ref<engine::Animator> shakes = Camera();
    const auto tiles = Background();
    Boundary();

    GameObject& go = engine::CreateObject("GameController");
    auto& run = go.AddComponent<game::GameController>();
    run.naveList = BuildPlayerShips();
    run.LevelsControllers = Levels(tiles);
    run.LevelsPooling = PoolGroups();
    run.hand = TutorialHand();
    run.Bot = SupportBot();
    run.showScoreDestroid = &GamePrefabs().Get("FloatingScore");
    run.animCamera = shakes;
    const Ref<game::BackdropDim> dim = Dim();
    // The handler runs long after this function has returned, so it holds a copied Ref and tests
    // it before use.
    BuildGameHud(run).onClosed.AddListener([dim] {
        if (dim) dim->Apply();
    });
    ui::AddLoadingOverlay();
}

}  // namespace content
