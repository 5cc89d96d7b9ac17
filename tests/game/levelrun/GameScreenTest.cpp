// The game scene's screen: every button clicks when pressed, on the interface
// channel, and no floating score prints itself over the HUD band.
#include <gtest/gtest.h>

#include "content/ui/HudBand.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "game/enemies/Enemy.h"
#include "game/scene/PoolingController.h"
#include "support/GameSceneFixture.h"

using namespace engine;

namespace {

class GameScreen : public testing_support::GameSceneFixture {};

TEST_F(GameScreen, EveryButtonClicksOnTheInterfaceChannel) {
    Load(1);
    PlayUntilControl();
    auto& audio = dynamic_cast<NullAudioBackend&>(rt.audio());
    GameObject* canvas = Find("Canvas");
    ASSERT_TRUE(canvas);
    const std::vector<Button*> buttons = canvas->GetComponentsInChildren<Button>(true);
    // Pause, laser; continue, restart, music, sound; revive, try again; next, play again, credits.
    ASSERT_GE(buttons.size(), 11u);
    for (Button* button : buttons) {
        SCOPED_TRACE(button->gameObject().name());
        const int ui = audio.PlayCount("UI", "clic_ui"), fx = audio.PlayCount("FX", "clic_ui");
        button->onClick.Invoke();  // what each does takes effect at the end of the frame, not run here
        EXPECT_EQ(audio.PlayCount("UI", "clic_ui"), ui + 1);
        EXPECT_EQ(audio.PlayCount("FX", "clic_ui"), fx) << "once, and not on the effect channel";
        Prefs::SetString("Sound", "On");  // the sound switch is one of them
    }
}

// A scout shot down high up, under the score: its points show below the band.
TEST_F(GameScreen, FloatingScoresStayBelowTheHudBand) {
    Load(1);
    PlayUntilControl();
    game::Enemy* highest = nullptr;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            for (GameObject* go : FindAllWithTag("Enemy"))
                if (go->transform().position().y > 4.2f) highest = go->GetComponent<game::Enemy>();
            return highest != nullptr;
        },
        20));
    highest->GetDamage(1000);
    const float bandFoot = 5 - content::ui::kHudBandWorldHeight;
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        rt.Step();
        for (const auto& copy : game::PoolingController::instance->pooledObjectsList()) {
            if (!copy || !copy->activeSelf() || copy->name() != "FloatingScore(Clone)") continue;
            ++shown;
            EXPECT_LE(copy->transform().position().y + 0.2f, bandFoot + 1e-3f) << "frame " << frame;
        }
    }
    EXPECT_GT(shown, 0) << "the kill showed its points";
}

}  // namespace
