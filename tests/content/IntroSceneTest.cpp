// The intro's story under its captions: the ship, once it shows, stays clear of
// the caption band drawn over the world, so that it never seems to pass behind
// the text.
#include <gtest/gtest.h>

#include "content/scenes/IntroScene.h"
#include "engine/core/Core.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/SceneList.h"
#include "support/MenuFixture.h"

namespace {

class IntroScene : public testing_support::MenuFixture {};

TEST_F(IntroScene, TheShipNeverShowsBehindTheCaptionBand) {
    Open(game::scenes::kIntro);
    rt.Step();
    const engine::GameObject* ship = engine::Find("Ship");
    ASSERT_NE(ship, nullptr);
    const auto& sprite = *ship->GetComponent<engine::SpriteRenderer>();
    const engine::Camera& camera = *engine::Camera::main();
    int shown = 0;
    for (double t = 0; t < content::kIntroLength - 0.1; t += rt.frameTime()) {
        rt.Step();
        if (sprite.color().a <= 0.01f) continue;
        ++shown;
        const float shipBottom = camera.WorldToScreenPoint({0, sprite.bounds().min.y, 0}).y;
        for (const char* captions : {"PanelIngles", "PanelEspanol"}) {
            const engine::GameObject* panel = engine::Find(captions);  // the player's language only
            if (!panel) continue;
            const engine::GameObject& band = panel->transform().GetChild(0).gameObject();
            ASSERT_EQ(band.name(), "Band");
            const float bandTop = band.GetComponent<engine::RectTransform>()->screenRect().max.y;
            ASSERT_GE(shipBottom, bandTop) << "behind the band at " << t << " s";
        }
    }
    EXPECT_GT(shown, 0) << "the ship never showed";
}

}  // namespace
