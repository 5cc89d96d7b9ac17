/*
 * Sets up scenes for still pictures and photographs them. Shoot opens a window, hands it to a
 * runtime, calls the caller's build function, steps a few frames and saves the screenshot. The
 * other functions add objects without being given a scene, so they belong inside that build
 * function, while the runtime is alive.
 */
#include "gallery/Stage.h"

#include "content/art/Art.h"
#include "content/prefabs/BossParts.h"
#include "engine/core/Core.h"
#include "engine/render/backend/SdlRenderBackend.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/sprite/SpriteFactory.h"
#include "engine/render/text/TextMesh.h"
#include "engine/runtime/Runtime.h"

namespace gallery {

using engine::GameObject;

GameObject& Camera(Vector3 at, float halfHeight, Color background) {
    GameObject& go = engine::CreateObject("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition(at);
    auto& cam = go.AddComponent<engine::Camera>();
    cam.orthographicSize = halfHeight;
    cam.backgroundColor = background;
    return go;
}

engine::SpriteRenderer& Show(engine::SpriteRef sprite, Vector3 at, Vector2 scale, int order, float rotation) {
    GameObject& go = engine::CreateObject(sprite->name());
    go.transform().SetPosition(at);
    go.transform().SetRotation(rotation);
    go.transform().SetLocalScale({scale.x, scale.y, 1});
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    // Moved only now, because the object's name was read from the sprite above.
    r.sprite = std::move(sprite);
    r.sortingOrder = order;
    return r;
}

engine::SpriteRenderer& Put(const std::string& name, Vector3 at, float scale, int order, float rotation) {
    return Show(content::ArtSprite(name), at, {scale, scale}, order, rotation);
}

engine::SpriteRef Blank() {
    return engine::SpriteFactory::Get("gallery.cell", {{1, 1}, 1},
                                      [](engine::SpritePainter& p) { p.Flood(Color::White()); });
}

void Caption(const std::string& text, Vector3 at, float pixelHeight, Color color) {
    GameObject& go = engine::CreateObject("Caption");
    go.transform().SetPosition(at);
    auto& t = go.AddComponent<engine::TextMesh>();
    t.text = text;
    t.fontSize = 16;
    // Undoes the font size, so the height depends on pixelHeight alone: 0.22 gives 0.22 * 100 / 16
    // = 1.375.
    t.characterSize = pixelHeight * 100.0f / 16.0f;
    t.SetColor(color);
    t.sortingOrder = 100;
}

void AssembleBoss(const std::string& rigName, Vector2 at, float swing, Vector2 target, bool enraged) {
    const content::BossRig* rig = content::FindBossRig(rigName);
    // An unknown rig name adds nothing to the scene.
    if (!rig) return;
    GameObject& boss = engine::CreateObject(rigName);
    boss.transform().SetPosition({at.x, at.y, 0});
    const content::BossLooks looks = content::AddBossParts(boss, *rig, 5);
    // Neighbouring arms swing opposite ways: a swing of 12 gives 12, -12, 12 and so on.
    for (std::size_t i = 0; i < looks.arms.size(); ++i)
        looks.arms[i]->transform().SetLocalRotation(i % 2 == 0 ? swing : -swing);
    for (const auto& turret : looks.turrets) {
        const Vector3 p = turret->transform().position();
        // The angle is measured from straight down: a target right below gives 0 degrees, one
        // level with the turret on its right gives 90. Positions are read after the arms have
        // swung, so a turret carried by an arm is aimed from its final place.
        turret->transform().SetRotation(std::atan2(target.x - p.x, -(target.y - p.y)) * engine::kRad2Deg);
    }
    if (enraged && looks.glow) looks.glow->SetActive(true);
}

bool Shoot(const std::string& path, int width, int height, const std::function<void()>& build) {
    engine::WindowOptions wo;
    wo.width = width;
    wo.height = height;
    wo.vsync = false;
    // The view takes the picture's own proportions: 720 by 1280 gives 0.5625.
    wo.viewAspect = static_cast<float>(width) / static_cast<float>(height);
    auto window = engine::SdlRenderBackend::Create(wo);
    if (!window) return false;
    engine::RuntimeOptions ro;
    ro.renderer = std::move(window);
    engine::Runtime rt(std::move(ro));
    {
        // The scope closes before the first step, so building and running never overlap.
        engine::Core::BuildScope scope;
        build();
    }
    for (int i = 0; i < 3; ++i) rt.Step();
    // The screenshot comes from the runtime's own graphics, so it has to be taken before rt goes
    // out of scope.
    return rt.graphics().SaveScreenshot(path);
}

}  // namespace gallery
