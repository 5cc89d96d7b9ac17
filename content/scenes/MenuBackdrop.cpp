/*
 * Creates the world objects behind the front-end screens and connects the ways to leave a screen.
 * BuildMenuBackdrop adds the camera and then two scrolling tiles, while AddSkipControls hands one
 * callback to both a full-screen button and OnBackButton.
 */
#include "content/scenes/MenuBackdrop.h"

#include "content/lang/Tr.h"
#include "content/prefabs/Parts.h"
#include "content/ui/Widgets.h"
#include "engine/core/Core.h"
#include "engine/render/camera/Camera.h"
#include "game/frontend/BackButton.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/RepeatingBackground.h"

namespace content {

void AddMenuCamera() {
    engine::GameObject& camera = engine::CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainTag);
    camera.AddComponent<engine::Camera>().backgroundColor = engine::Color::FromBytes(6, 8, 22);
}

void BuildMenuBackdrop() {
    AddMenuCamera();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& tile = engine::CreateObject(i == 0 ? "BackgroundA" : "BackgroundB");
        // The tiles start at 0 and 10, the same distance as verticalSize below, and scroll at one
        // speed; change the two figures together.
        tile.transform().SetPosition({0, 10.0f * static_cast<float>(i), 0});
        AddSprite(tile, kBackgroundSprites[i], order::kBackground);
        tile.AddComponent<game::RepeatingBackground>().verticalSize = 10;
        tile.AddComponent<game::DirectMoving>().speed = -0.35f;
    }
}

engine::GameObject& AddScenery(const std::string& name, const std::string& art, engine::Vector3 at, float scale,
                               int sortingOrder) {
    engine::GameObject& go = engine::CreateObject(name);
    go.transform().SetPosition(at);
    go.transform().SetLocalScale({scale, scale, 1});
    AddSprite(go, art, sortingOrder);
    return go;
}

void AddSkipControls(engine::GameObject& canvas, std::function<void()> skip) {
    engine::GameObject& area = ui::Fill(canvas, "TapAnywhere");
    ui::AddImage(area, nullptr, engine::Color::Clear());
    // Copied here, not moved, because the same callback is still needed for the back button at the
    // end.
    area.AddComponent<engine::Button>().onClick.AddListener(skip);
    ui::Label(canvas, "SkipHint", {ui::kTopRight, {420, 90}, {-40, -50}, {1, 1}}, Tr("skip"), 40,
              engine::TextAnchor::MiddleRight, engine::Color::FromBytes(150, 180, 220));
    OnBackButton(std::move(skip));
}

void OnBackButton(std::function<void()> back) {
    // Each call creates another listener object, so a screen using AddSkipControls needs no call
    // of its own.
    engine::CreateObject("BackButton").AddComponent<game::BackButton>().onBack.AddListener(std::move(back));
}

}  // namespace content
