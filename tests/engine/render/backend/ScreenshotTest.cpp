// A small scene drawn in a real window under a private X server, written as a
// PNG and read back: the picture must show the scene, letterboxed.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/backend/SdlRenderBackend.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/sprite/SpriteFactory.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/render/text/TextMesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/ImageProbe.h"
#include "support/XvfbDisplay.h"

using namespace engine;

namespace {

// The outline lists only the right half, from the nose at x = 0 round to the tail at x = 0, and
// MirroredX adds the left. Glow, fill, stroke and the ellipse are painted in that order because
// later paint lies over earlier paint.
SpriteRef ShipArt() {
    return SpriteFactory::Get("test.ship", {{1.2f, 1.4f}, 160}, [](SpritePainter& p) {
        const Shape hull =
            Shape::Polygon({{0, 0.62f}, {0.16f, 0.1f}, {0.5f, -0.3f}, {0.45f, -0.5f}, {0.12f, -0.38f}, {0, -0.45f}})
                .MirroredX()
                .Rounded(0.02f);
        p.Glow(hull, 0.12f, {0.2f, 0.7f, 1, 0.6f});
        p.Fill(hull,
               Paint::Linear({0, 0.6f}, {0, -0.5f}, Color::FromBytes(220, 235, 255), Color::FromBytes(60, 90, 160)));
        p.Stroke(hull, 0.025f, Color::FromBytes(255, 255, 255, 200));
        p.Fill(Shape::Ellipse({0, 0.12f}, {0.07f, 0.16f}),
               Paint::Radial({0, 0.18f}, 0.16f, Color::FromBytes(160, 255, 255), Color::FromBytes(0, 80, 160)));
    });
}

// The three enemies, the turned copy and the masked strip all ask for this picture under the same
// name and format.
SpriteRef EnemyArt() {
    return SpriteFactory::Get("test.enemy", {{1, 1}, 128}, [](SpritePainter& p) {
        const Shape body = Shape::Star({0, 0}, 6, 0.42f, 0.25f).Rounded(0.03f);
        p.Glow(body, 0.08f, {1, 0.3f, 0.2f, 0.7f});
        p.Fill(body, Paint::Radial({0, 0}, 0.45f, Color::FromBytes(255, 200, 120), Color::FromBytes(170, 20, 40)));
        p.Fill(Shape::Ring({0, 0}, 0.14f, 0.04f), Color::FromBytes(255, 240, 200));
    });
}

// Builds the scene shared by the three tests. Call it after the Runtime has been made, as the
// objects are created without naming one.
void BuildScene() {
    GameObject& cam = CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    // These bytes are 0x080A1C in hex, the value the first test looks for where nothing covers the
    // background.
    cam.AddComponent<Camera>().backgroundColor = Color::FromBytes(8, 10, 28);

    GameObject& ship = CreateObject("Ship");
    // Three units below the centre of the view; the first test works out its ship pixel from this
    // position.
    ship.transform().SetPosition({0, -3});
    ship.AddComponent<SpriteRenderer>().sprite = ShipArt();
    for (int i = 0; i < 3; ++i) {
        GameObject& enemy = CreateObject("Enemy");
        // Puts the enemies at x = -1.6, 0 and 1.6.
        enemy.transform().SetPosition({-1.6f + 1.6f * static_cast<float>(i), 2.5f});
        auto& r = enemy.AddComponent<SpriteRenderer>();
        r.sprite = EnemyArt();
        r.sortingOrder = 1;
    }
    GameObject& ray = CreateObject("Ray");
    auto& line = ray.AddComponent<LineRenderer>();
    // The ray starts inside the ship's picture, whose top is at -3 + 0.7 = -2.3, and ends inside
    // the middle enemy's, whose bottom is at 2.5 - 0.5 = 2. Additive drawing therefore overlaps
    // ordinary sprites at both ends.
    line.SetPosition(0, {0, -2.4f});
    line.SetPosition(1, {0, 2.1f});
    line.widthMultiplier = 0.3f;
    line.SetColors({0.4f, 0.9f, 1, 1}, {0.8f, 1, 1, 0.9f});
    line.blend = BlendMode::Additive;

    GameObject& boom = CreateObject("Explosion");
    // The same place as the third enemy, so the particles are drawn over a sprite.
    boom.transform().SetPosition({1.6f, 2.5f});
    auto& ps = boom.AddComponent<ParticleSystem>();
    ps.main.startSpeed = MinMaxValue(1, 3);
    ps.main.startLifetime = MinMaxValue(0.6f, 1.2f);
    ps.main.startSize = 0.35f;
    ps.main.startColor = {1, 0.7f, 0.3f, 1};
    ps.shape.type = ParticleSystem::ShapeType::Circle;
    ps.shape.radius = 0.2f;
    // All 80 particles leave at time 0. At 60 frames a second twelve steps take 0.2 s, less than
    // the shortest lifetime of 0.6 s, so the whole burst is still alive in the picture.
    ps.emission.bursts = {{0, 80}};
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};

    GameObject& score = CreateObject("FloatingScore");
    score.transform().SetPosition({-1.6f, 1.6f});
    auto& tm = score.AddComponent<TextMesh>();
    tm.text = "+150";
    tm.bold = true;
    tm.SetColor({1, 0.9f, 0.3f, 1});

    GameObject& canvasGo = CreateObject("Canvas");
    canvasGo.AddComponent<Canvas>();
    GameObject& hud = canvasGo.AddChild("Score");
    auto& hudRect = hud.AddComponent<RectTransform>();
    // Anchors and pivot all sit in the top left corner, so the position below reads as 40 in from
    // the left and 40 down from the top.
    hudRect.anchorMin = hudRect.anchorMax = hudRect.pivot = {0, 1};
    hudRect.sizeDelta = {600, 90};
    hudRect.SetAnchoredPosition({40, -40});
    auto& hudText = hud.AddComponent<Text>();
    hudText.text = "Score 12500";
    hudText.fontSize = 64;
    hudText.bold = true;

    GameObject& bar = canvasGo.AddChild("HealthBar");
    auto& barRect = bar.AddComponent<RectTransform>();
    // Hangs from the middle of the top edge, so the negative y moves it down.
    barRect.anchorMin = barRect.anchorMax = {0.5f, 1};
    barRect.sizeDelta = {700, 40};
    barRect.SetAnchoredPosition({0, -180});
    bar.AddComponent<Image>().SetColor({1, 1, 1, 0.2f});
    GameObject& fill = bar.AddChild("Fill");
    fill.AddComponent<RectTransform>().Stretch();
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.SetColor({0.3f, 1, 0.4f, 1});
    auto& slider = bar.AddComponent<Slider>();
    slider.maxValue = 100;
    slider.value = 65;
    // The slider holds a plain pointer to the image on its child object. With 65 of 100 the bar is
    // partly filled, which gives the picture an edge inside the bar.
    slider.fillImage = &fillImage;

    GameObject& button = canvasGo.AddChild("PauseButton");
    auto& buttonRect = button.AddComponent<RectTransform>();
    buttonRect.anchorMin = buttonRect.anchorMax = {0.5f, 0};
    buttonRect.sizeDelta = {420, 130};
    buttonRect.SetAnchoredPosition({0, 160});
    auto& buttonImage = button.AddComponent<Image>();
    buttonImage.sprite = SpriteFactory::Get("test.button", {{4.2f, 1.3f}, 100}, [](SpritePainter& p) {
        // A 4.0 by 1.1 box in a 4.2 by 1.3 picture leaves 0.1 on each side, just the width of the
        // glow.
        const Shape box = Shape::Box({0, 0}, {4.0f, 1.1f}, 0.4f);
        p.Glow(box, 0.1f, {0.4f, 0.8f, 1, 0.5f});
        p.Fill(box,
               Paint::Linear({0, 0.55f}, {0, -0.55f}, Color::FromBytes(70, 150, 255), Color::FromBytes(20, 50, 140)));
        p.Stroke(box, 0.05f, Color::White());
    });
    button.AddComponent<Button>();
    GameObject& label = button.AddChild("Label");
    label.AddComponent<RectTransform>().Stretch();
    auto& labelText = label.AddComponent<Text>();
    labelText.text = "PAUSE";
    labelText.fontSize = 56;
    labelText.bold = true;
    labelText.alignment = TextAnchor::MiddleCentre;
}

// What batching puts side by side: an opaque picture too large for an atlas
// page under the sprites (copied rather than blended), a turned, mirrored and
// tinted copy, and a strip of the canvas clipped by a mask.
void AddBatchingCases() {
    // Needs BuildScene to have run first, because the window below is added to the canvas made
    // there.
    GameObject& backdrop = CreateObject("Backdrop");
    auto& back = backdrop.AddComponent<SpriteRenderer>();
    back.sprite = SpriteFactory::Get("test.backdrop", {{5.6f, 4}, 128}, [](SpritePainter& p) {
        p.Flood(Paint::Linear({0, 2}, {0, -2}, Color::FromBytes(30, 20, 60), Color::FromBytes(5, 40, 50)));
    });
    // Below the enemies' order of 1, so the sprites are blended over the backdrop.
    back.sortingOrder = -1;
    GameObject& turned = CreateObject("Turned");
    turned.transform().SetPosition({1.2f, -1});
    // Rotation, flipping and a see-through tint on one sprite exercise the corner positions, the
    // texture direction and the vertex colours of a batch together.
    turned.transform().SetRotation(30);
    auto& r = turned.AddComponent<SpriteRenderer>();
    r.sprite = EnemyArt();
    r.flipX = true;
    r.SetColor({0.5f, 1, 0.8f, 0.7f});

    GameObject& window = Find("Canvas")->AddChild("Window");
    auto& windowRect = window.AddComponent<RectTransform>();
    // The window is 500 by 120 and its strip 900 by 200, so the mask has something to cut off in
    // both directions.
    windowRect.sizeDelta = {500, 120};
    windowRect.SetAnchoredPosition({0, -300});
    window.AddComponent<RectMask2D>();
    GameObject& strip = window.AddChild("Strip");
    auto& stripRect = strip.AddComponent<RectTransform>();
    stripRect.sizeDelta = {900, 200};
    strip.AddComponent<Image>().sprite = EnemyArt();
}

// The software renderer: the same drawing calls, without a GL driver that is
// loaded and unloaded behind the leak checker's back. 720 x 960 is wider than
// 9:16, so the view gets bars at the sides.
std::unique_ptr<SdlRenderBackend> SoftwareWindow(bool batching = true) {
    // SDL reads the hint when a renderer is created, so it has to be set before Create.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    WindowOptions wo;
    // A view 960 high at 9:16 is 960 * 9 / 16 = 540 wide, which leaves (720 - 540) / 2 = 90 pixels
    // for each bar.
    wo.width = 720;
    wo.height = 960;
    wo.vsync = false;
    wo.batching = batching;
    // The result may be null, and each caller checks it before use.
    return SdlRenderBackend::Create(wo);
}

}  // namespace

TEST(Screenshot, SmallSceneUnderXvfbIsDrawnAndLetterboxed) {
    std::string why;
    // A machine without an X server skips the test; once the server runs, a window that fails to
    // open counts as a failure.
    if (!testing_support::XvfbDisplay::ForThisRun(why)) GTEST_SKIP() << "no X server for the window test: " << why;
    auto window = SoftwareWindow();
    ASSERT_TRUE(window) << "Xvfb runs, so a window must open";
    RuntimeOptions ro;
    ro.renderer = std::move(window);
    Runtime rt(std::move(ro));
    BuildScene();
    // Several frames are run so that the burst has spread and the pictures have moved onto their
    // atlas page, which happens after the first frame.
    for (int i = 0; i < 12; ++i) rt.Step();

    const std::string path = testing::TempDir() + "nv_render_screenshot.png";
    ASSERT_TRUE(rt.graphics().SaveScreenshot(path));
    testing_support::ImageProbe shot(path);
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 720);
    ASSERT_EQ(shot.height(), 960);
    EXPECT_GT(shot.DistinctColours(), 200) << "smooth edges, gradients and text make many shades";
    // 540 x 960 view in the middle, 90-pixel bars at the sides.
    EXPECT_EQ(shot.PixelAt(20, 480), 0x000000u) << "the bar is black";
    // The right bar starts at x = 90 + 540 = 630.
    EXPECT_EQ(shot.PixelAt(700, 100), 0x000000u);
    // Ten pixels inside the left edge of the view, at about x = -2.7 and y = -2.3 in the world,
    // where the scene has nothing.
    EXPECT_EQ(shot.PixelAt(100, 700), 0x080A1Cu) << "the view shows the camera's background";
    // The view is 10 units high, so a unit is 960 / 10 = 96 pixels. The ship at y = -3 is 480 -
    // 288 = 192 pixels above the bottom, which is row 768 counted from the top.
    EXPECT_NE(shot.PixelAt(360, 960 - (480 - 3 * 96)), 0x080A1Cu) << "the ship is drawn at the bottom centre";
    std::printf("screenshot: %s\n", path.c_str());
}

TEST(Screenshot, TheFirstFrameMakesNoPageAndItsPicturesMoveOntoOneAfterIt) {
    std::string why;
    if (!testing_support::XvfbDisplay::ForThisRun(why)) GTEST_SKIP() << "no X server for the window test: " << why;
    auto window = SoftwareWindow();
    ASSERT_TRUE(window);
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the object where it is,
    // so the reference holds for as long as its new owner keeps the backend.
    SdlRenderBackend& backend = *window;
    RuntimeOptions ro;
    ro.renderer = std::move(window);
    Runtime rt(std::move(ro));
    BuildScene();
    rt.Step();
    EXPECT_EQ(backend.atlasPages(), 0) << "the first frame draws its pictures from textures of their own";
    // The baseline: with no page yet, different pictures cannot share a draw call.
    const int firstCalls = backend.lastDrawCalls();
    // Looks at two more frames to show that the page is made once and then reused, not added to on
    // every frame.
    for (int i = 0; i < 2; ++i) {
        rt.Step();
        EXPECT_EQ(backend.atlasPages(), 1);
        EXPECT_LT(backend.lastDrawCalls(), firstCalls) << "frame " << i + 2 << " batches them over the page";
    }
}

TEST(Screenshot, BatchedDrawingOverAtlasPagesGivesThePixelsOfOneCallPerItem) {
    std::string why;
    if (!testing_support::XvfbDisplay::ForThisRun(why)) GTEST_SKIP() << "no X server for the window test: " << why;
    // An empty path means that the window did not open or the picture could not be saved.
    struct Drawn {
        std::string path;
        int calls, items, pages;
    };
    // Each run has its own window and Runtime, both gone before the next run starts. Failures are
    // returned as values because ASSERT macros work only in functions that return void.
    auto draw = [](bool batching) {
        auto window = SoftwareWindow(batching);
        if (!window) return Drawn{};
        SdlRenderBackend& backend = *window;
        RuntimeOptions ro;
        ro.renderer = std::move(window);
        Runtime rt(std::move(ro));
        BuildScene();
        AddBatchingCases();
        for (int i = 0; i < 12; ++i) rt.Step();
        // The counts are copied out here because the backend and the frame end with the Runtime
        // when the lambda returns.
        Drawn d{testing::TempDir() + (batching ? "nv_batched.png" : "nv_unbatched.png"), backend.lastDrawCalls(),
                static_cast<int>(rt.graphics().lastFrame().items().size()), backend.atlasPages()};
        if (!rt.graphics().SaveScreenshot(d.path)) d.path.clear();
        return d;
    };
    // The unbatched picture is the reference. Both runs build the same scene and take the same
    // number of steps, and the particles too must come out alike for the pixels to match.
    const Drawn single = draw(false), batched = draw(true);
    ASSERT_FALSE(single.path.empty());
    ASSERT_FALSE(batched.path.empty());
    EXPECT_EQ(single.calls, single.items);
    EXPECT_EQ(single.pages, 0);
    EXPECT_EQ(batched.pages, 1) << "every picture but the backdrop and the texts shares one page";
    EXPECT_LT(batched.calls, single.calls) << "sprites of different pictures on one page go in one call";

    testing_support::ImageProbe a(single.path), b(batched.path);
    ASSERT_TRUE(a.ok() && b.ok());
    // Every differing pixel is counted, but only the first five are reported, so a badly wrong
    // picture does not flood the log.
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y) && differ++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << a.PixelAt(x, y) << " one call each, "
                              << b.PixelAt(x, y) << " batched";
    EXPECT_EQ(differ, 0);
}
