// Every button of the game scene clicks when pressed, on the interface channel.
#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "support/GameSceneFixture.h"

using namespace engine;

namespace {

class GameButtons : public testing_support::GameSceneFixture {};

TEST_F(GameButtons, EveryOneClicksOnTheInterfaceChannel) {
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

}  // namespace
