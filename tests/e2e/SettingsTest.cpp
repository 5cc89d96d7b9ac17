// The player's settings: chosen on the settings screen, kept in the saved data
// across a restart, and applied by the game they change (the ship's steering,
// the camera's shakes, the enemies' bullets, the backdrop's veil).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/art/Art.h"
#include "content/levels/LevelLibrary.h"
#include "content/prefabs/PrefabSet.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/SettingsPanel.h"
#include "game/levelrun/GameController.h"
#include "game/scene/HighContrastSprite.h"
#include "game/ship/PlayerMoving.h"

using namespace engine;
using game::PlayerSettings;
using game::Setting;

namespace {

// Settings are changed either with presses on the real widgets or directly through PlayerSettings,
// then read back from the objects they affect. The saved data lies in a folder of its own for each
// test and process, so a second Launch within a test finds what the first one stored.
class Settings : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("nv-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));

    void SetUp() override {
        std::filesystem::remove_all(dir);
        // The choice of level folder is static and outlives the test, so TearDown has to put the
        // shipped levels back for whatever runs next in this process.
        content::LevelLibrary::UseGameLevelsFrom(std::string(NV_TEST_DATA_DIR) + "/calm");
    }
    void TearDown() override {
        content::LevelLibrary::UseGameLevelsFrom(content::ContentDirectory() + "/levels");
        std::filesystem::remove_all(dir);
    }

    // A launch of the game on the saved data of `dir`, straight into level 1.
    std::unique_ptr<Runtime> Launch() {
        RuntimeOptions o;
        o.prefs = SqlitePrefStore::Open(dir / "prefs.db");
        auto rt = std::make_unique<Runtime>(std::move(o));
        rt->SetBuildList(content::BuildList());
        EXPECT_TRUE(content::StartAtLevel(*rt, 1));
        rt->Step();
        return rt;
    }
    // The search result is dereferenced unchecked, so this may be called only while the settings
    // screen exists, after OpenOptions.
    static game::SettingsPanel& Screen() { return *FindObjectOfType<game::SettingsPanel>(); }
    static void PressAt(Runtime& rt, const GameObject& widget) {
        // The press lands on the widget's centre in screen space, so the widget needs a
        // RectTransform. The step between press and release lets one frame see the finger down.
        Input::Press(0, widget.GetComponent<RectTransform>()->screenRect().centre());
        rt.Step();
        Input::Release(0);
        rt.Step();
    }
    // The pause panel's Options button, pressed in play.
    static void OpenOptions(Runtime& rt) {
        game::GameController::instance->OpenPauseMenu();
        rt.RunFor(0.5);
        for (Button* b : FindObjectsOfType<Button>())
            if (b->gameObject().name() == "Options") PressAt(rt, b->gameObject());
        ASSERT_NE(FindObjectOfType<game::SettingsPanel>(), nullptr) << "the screen is open";
    }
    // Presses an arrow of the row of the setting stored under `key` on the settings screen, as a finger would.
    static void PressArrow(Runtime& rt, const char* key, const char* arrow) {
        // A row is the object named after the storage key, and its arrows are direct children
        // named "More" and "Less". An arrow name that matches no child presses nothing.
        GameObject* row = nullptr;
        for (RectTransform* r : FindObjectsOfType<RectTransform>())
            if (r->gameObject().name() == key) row = &r->gameObject();
        ASSERT_NE(row, nullptr) << key;
        for (std::size_t i = 0; i < row->transform().childCount(); ++i)
            if (row->transform().GetChild(i).gameObject().name() == arrow)
                PressAt(rt, row->transform().GetChild(i).gameObject());
    }
};

TEST_F(Settings, ChosenOnTheScreenTheyReachTheShipAndSurviveARestart) {
    {
        auto rt = Launch();
        EXPECT_EQ(game::PlayerMoving::instance->handlingType, game::HandlingType::offset) << "the default";
        OpenOptions(*rt);
        for (int i = 0; i < 5; ++i) PressArrow(*rt, "TouchRatio", "More");
        PressArrow(*rt, "SteeringMode", "Less");
        PressArrow(*rt, "FingerOffset", "Less");
        PressArrow(*rt, "ScreenShake", "More");
        // Reads the text a row displays rather than the stored value. The key is compared as a
        // std::string, by content and not by address, and "?" for a missing row makes the
        // expectation fail with a readable value.
        const auto shown = [](const char* key) {
            for (const auto& row : Screen().rows)
                if (PlayerSettings::Of(row.setting).key == std::string(key)) return row.value->text;
            return std::string("?");
        };
        // The two escaped bytes are the multiplication sign in UTF-8.
        EXPECT_EQ(shown("TouchRatio"), "1.5\xc3\x97");
        EXPECT_EQ(shown("ScreenShake"), "Off");
        Screen().Close();
        const game::PlayerMoving& ship = *game::PlayerMoving::instance;
        EXPECT_EQ(ship.handlingType, game::HandlingType::pointerPosition) << "applied as the screen closes";
        EXPECT_FLOAT_EQ(ship.touchRatio, 1.5f);
        EXPECT_FLOAT_EQ(ship.fingerOffset, 0.75f);
    }
    auto rt = Launch();
    // The ship is looked up again because the earlier reference belonged to the runtime that ended
    // with the block. Its values now can only have come from the saved data.
    const game::PlayerMoving& ship = *game::PlayerMoving::instance;
    EXPECT_EQ(ship.handlingType, game::HandlingType::pointerPosition);
    EXPECT_FLOAT_EQ(ship.touchRatio, 1.5f);
    EXPECT_FLOAT_EQ(ship.fingerOffset, 0.75f);
    EXPECT_FALSE(PlayerSettings::On(Setting::ScreenShake));
}

TEST_F(Settings, TheLookSettingsReachTheirObjects) {
    // The pass with defaults is the control: it shows that the veil, the bullet and the camera
    // differ because of the settings.
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen" : "defaults");
        auto rt = Launch();
        if (chosen) {
            // These steps bypass the screen, in a level that is already running. Opening and
            // closing the screen afterwards makes the game apply them, and ContinueLevel ends the
            // pause that OpenOptions began.
            for (Setting s : {Setting::HighContrast, Setting::ScreenShake}) PlayerSettings::Step(s, +1);
            // Four steps up from the default take the veil's alpha from 0 to the 0.4 expected
            // below.
            for (int i = 0; i < 4; ++i) PlayerSettings::Step(Setting::BackgroundDim, +1);
            OpenOptions(*rt);
            Screen().Close();
            game::GameController::instance->ContinueLevel();
        }
        EXPECT_NEAR(Find("BackdropDim")->GetComponent<SpriteRenderer>()->color().a, chosen ? 0.4f : 0, 1e-5f);
        // The bullet is made after the settings were chosen and checked without a frame in
        // between, so its sprite must be settled by the time Instantiate returns.
        const GameObject& bullet = Instantiate(content::GamePrefabs().Get("EnemyBullet"));
        EXPECT_EQ(bullet.GetComponent<SpriteRenderer>()->sprite,
                  content::ArtSprite(chosen ? "EnemyBulletOutlined" : "EnemyBullet"));
        game::GameController::instance->ShakeCameraImpact();
        rt->Step();
        // One comparison covers both passes: by default the impact takes the camera out of
        // "Still", and with shakes off it must stay there.
        EXPECT_EQ(game::GameController::instance->animCamera->currentState() == "Still", chosen)
            << game::GameController::instance->animCamera->currentState();
        // The runtime was given the store on prefs.db, so it goes before the folder that holds the
        // file is removed.
        rt.reset();
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
