// What the null renderer keeps: the frame's draw list, in order, in pixels.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/sprite/SpriteFactory.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/render/text/TextMesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

SpriteRef UnitSquare() {
    return SpriteFactory::Get("test.unit-square", {{1, 1}, 16}, [](SpritePainter& p) { p.Flood(Color::White()); });
}

class WorldDrawing : public ::testing::Test {
protected:
    WorldDrawing() {
        GameObject& cam = CreateObject("cam");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>().backgroundColor = Color::FromBytes(1, 2, 3);
    }
    SpriteRenderer& Sprite(const std::string& name, int order, Vector3 at = {}) {
        // The object's name becomes the label of its draw item, which is how the tests recognise
        // it in the frame.
        GameObject& go = CreateObject(name);
        go.transform().SetPosition(at);
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = UnitSquare();
        // Set after the component was added and enabled, so the renderer's place in the order
        // cannot be fixed at that moment.
        r.sortingOrder = order;
        return r;
    }
    // Runs one step of the game and returns the list that it drew. The tests finish reading one
    // list before they ask for the next.
    const DrawList& Frame() {
        rt.Step();
        return rt.graphics().lastFrame();
    }

    // The view is 5.625 units wide and 10 high. The world's origin falls on pixel (540, 960), and
    // y grows upwards: y = -1 is at pixel 768.
    Runtime rt;  // 1080 x 1920: 192 pixels per unit
};

RectTransform& Panel(GameObject& parent, const std::string& name) {
    GameObject& go = parent.AddChild(name);
    auto& rt = go.AddComponent<RectTransform>();
    go.AddComponent<Image>();
    return rt;
}

}  // namespace

TEST_F(WorldDrawing, SortingOrderFirstThenTheOrderTheyWereEnabled) {
    Sprite("b", 5);
    Sprite("a", 0);
    Sprite("c", 5);
    SpriteRenderer& d = Sprite("d", -2);
    d.gameObject().SetActive(false);
    d.gameObject().SetActive(true);  // enabled again: after the others of its order
    // Created after d was enabled again, so e follows d although both have order -2.
    Sprite("e", -2);
    EXPECT_EQ(Frame().Labels(), (std::vector<std::string>{"d", "e", "a", "b", "c"}));
    EXPECT_EQ(rt.graphics().lastBackground(), Color::FromBytes(1, 2, 3));
}

// The order is kept from frame to frame: what changes between two frames must
// still land in its place.
TEST_F(WorldDrawing, OrderFollowsWhatChangedSinceTheLastFrame) {
    SpriteRenderer& a = Sprite("a", 0);
    SpriteRenderer& b = Sprite("b", 1);
    SpriteRenderer& c = Sprite("c", 2);
    Sprite("d", 3);
    ASSERT_EQ(Frame().Labels(), (std::vector<std::string>{"a", "b", "c", "d"}));
    c.sortingOrder = -1;
    a.gameObject().SetActive(false);
    Sprite("e", 1);  // after b, which has the same order and came first
    // c moved to the front through its new order alone, without being enabled again. The inactive
    // a is gone, and the new e stands behind b.
    EXPECT_EQ(Frame().Labels(), (std::vector<std::string>{"c", "b", "e", "d"}));
    a.gameObject().SetActive(true);
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);
    // Enabling b again moves it behind e, which has the same order 1, while a returns to its place
    // as the only one of order 0.
    EXPECT_EQ(Frame().Labels(), (std::vector<std::string>{"c", "a", "e", "b", "d"}));
}

TEST_F(WorldDrawing, UiIsDrawnOverTheWorldCanvasByCanvasParentsBelowChildren) {
    // The order 1000 is higher than that of either canvas, yet the sprite comes first: sorting
    // orders are compared within the world or among canvases, not between them.
    Sprite("world", 1000);
    GameObject& top = CreateObject("top-canvas");
    // The canvas with the higher order is created first, so creation order alone would give the
    // wrong result.
    top.AddComponent<Canvas>().sortingOrder = 2;
    Panel(top, "top-panel");
    GameObject& low = CreateObject("low-canvas");
    low.AddComponent<Canvas>().sortingOrder = 1;
    RectTransform& parent = Panel(low, "parent");
    Panel(parent.gameObject(), "child");
    Panel(low, "sibling");
    EXPECT_EQ(Frame().Labels(), (std::vector<std::string>{"world", "parent", "child", "sibling", "top-panel"}));
}

TEST_F(WorldDrawing, HiddenThingsAreNotDrawn) {
    Sprite("shown", 0);
    Sprite("inactive", 0).gameObject().SetActive(false);
    Sprite("disabled", 0).SetEnabled(false);
    Sprite("clear", 0).SetColor(Color::Clear());
    // 20 units to the right is far outside the view, which reaches about 2.8 units to either side.
    Sprite("off-screen", 0, {20, 0});
    Sprite("no-sprite", 0).sprite = nullptr;
    EXPECT_EQ(Frame().Labels(), (std::vector<std::string>{"shown"}));
}

TEST_F(WorldDrawing, ASpriteCoversItsWorldSizeInPixelsAndFlipsItsPicture) {
    SpriteRenderer& s = Sprite("s", 0, {1, -1});
    s.gameObject().transform().SetLocalScale({2, 1, 1});
    const DrawList& frame = Frame();
    const DrawItem* item = frame.Find("s");
    ASSERT_NE(item, nullptr);
    // Centre (540 + 192, 960 - 192); 2 x 1 units.
    EXPECT_EQ(frame.Bounds(*item), Rect::FromCorner({732 - 192, 768 - 96}, {384, 192}));
    EXPECT_EQ(s.bounds().centre(), Vector2(1, -1));
    EXPECT_EQ(s.bounds().size(), Vector2(2, 1));

    // The first index of the item leads to its lower left vertex. Its v is 1 because the rows of a
    // texture are counted from the top, while y on the screen grows upwards.
    const Vertex& lowerLeft = frame.vertices()[frame.indices()[item->firstIndex]];
    EXPECT_EQ(lowerLeft.uv, Vector2(0, 1));
    s.flipX = true;
    const DrawList& flipped = Frame();
    const Vertex& corner = flipped.vertices()[flipped.indices()[flipped.Find("s")->firstIndex]];
    // Flipping leaves the texture coordinates of this vertex alone and moves its position to the
    // other side, from x = 540 to x = 924.
    EXPECT_EQ(corner.uv, Vector2(0, 1));
    EXPECT_FLOAT_EQ(corner.position.x, 732 + 192) << "the picture's left edge is drawn on the right";
}

// A flash lays the picture's white silhouette over it, at the flash's strength
// times the sprite's own alpha: the sprite brightens and never fades out.
TEST_F(WorldDrawing, AFlashLaysAWhiteSilhouetteOverThePicture) {
    SpriteRenderer& s = Sprite("s", 0);
    // Opaque, half see-through, clear.
    s.sprite = std::make_shared<engine::Sprite>(
        std::make_shared<Texture>(3, 1, std::vector<uint8_t>{40, 80, 120, 255, 200, 10, 0, 128, 0, 0, 0, 0}), 3);
    EXPECT_EQ(Frame().items().size(), 1u) << "no flash, one picture";
    s.flash = 0.6f;
    s.SetColor({1, 0.5f, 0.5f, 0.8f});
    const DrawList& frame = Frame();
    ASSERT_EQ(frame.items().size(), 2u);
    const DrawItem& picture = frame.items()[0];
    const DrawItem& white = frame.items()[1];
    // The picture has to come before its silhouette in the list, since later items are drawn over
    // earlier ones.
    EXPECT_EQ(picture.texture, s.sprite->texture().get());
    EXPECT_EQ(frame.vertices()[frame.indices()[picture.firstIndex]].color, (Color{1, 0.5f, 0.5f, 0.8f}));
    EXPECT_EQ(white.texture, s.sprite->silhouette().get());
    EXPECT_EQ(white.blend, BlendMode::Alpha);
    EXPECT_EQ(frame.Bounds(white), frame.Bounds(picture));
    const Color overlay = frame.vertices()[frame.indices()[white.firstIndex]].color;
    // 0.6 x 0.8 gives 0.48. The sprite's tint must not reach the overlay, which stays white.
    EXPECT_FLOAT_EQ(overlay.a, 0.6f * 0.8f);
    EXPECT_EQ(Vector3(overlay.r, overlay.g, overlay.b), Vector3(1, 1, 1));

    const std::vector<uint8_t>& pixels = s.sprite->silhouette()->pixels();
    const std::vector<uint8_t>& source = s.sprite->texture()->pixels();
    ASSERT_EQ(pixels.size(), source.size());
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The AND of the three bytes is 255 only if each of them is 255. This holds for the clear
        // pixel too: 0, 0, 0, 0 becomes 255, 255, 255, 0.
        EXPECT_EQ(pixels[i] & pixels[i + 1] & pixels[i + 2], 255) << "pixel " << i / 4 << " is not white";
        EXPECT_EQ(pixels[i + 3], source[i + 3]) << "pixel " << i / 4 << " changed its alpha";
    }
}

TEST_F(WorldDrawing, ALineIsAStripThroughItsPointsAsWideAsItsWidth) {
    GameObject& go = CreateObject("ray");
    auto& line = go.AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {0, 0});
    line.SetPosition(1, {0, 1});
    line.SetPosition(2, {0, 2});
    line.widthMultiplier = 0.25f;
    const DrawList& frame = Frame();
    const DrawItem* item = frame.Find("ray");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->indexCount, 12u) << "two segments, two triangles each";
    // A width of 0.25 units is 48 pixels, 24 to either side of the line at x = 540. The length of
    // 2 units is 384 pixels, upwards from 960.
    EXPECT_EQ(frame.Bounds(*item), Rect::FromCorner({540 - 24, 960}, {48, 384}));
}

TEST_F(WorldDrawing, BadLinePositionsAreLoggedAndIgnored) {
    auto& line = CreateObject("line").AddComponent<LineRenderer>();
    log::Capture capture;
    // The line has no positions yet, so index 5 does not exist. The call must neither add
    // positions nor write outside the list.
    line.SetPosition(5, {1, 1});
    line.SetPositionCount(-1);
    EXPECT_TRUE(capture.Contains("no position 5"));
    EXPECT_EQ(line.positionCount(), 0);
    // A line without points adds no item at all, not even an empty one.
    EXPECT_EQ(Frame().Find("line"), nullptr);
}

TEST_F(WorldDrawing, WorldTextSitsOnItsAnchorAndIsDrawnOnceWhileUnchanged) {
    GameObject& go = CreateObject("score");
    auto& text = go.AddComponent<TextMesh>();
    text.text = "+100";
    text.anchor = TextAnchor::LowerLeft;
    // The counter is shared by all text, and earlier tests may have raised it, so only the
    // difference counts.
    const uint64_t before = TextRasterizer::drawnCount();
    const DrawList& frame = Frame();
    const Rect box = frame.Bounds(*frame.Find("score"));
    // With the lower left anchor the text's corner, not its middle, lies on the object's position,
    // here the centre of the screen.
    EXPECT_FLOAT_EQ(box.min.x, 540);
    EXPECT_FLOAT_EQ(box.min.y, 960);
    // Lines of fontSize 48 at characterSize 1: about 0.56 units, 108 pixels.
    EXPECT_NEAR(box.height(), 0.48f * 1.17f * 192, 6);
    // Five more frames with the same text must reuse the drawn picture. The changed text after
    // them costs exactly one more drawing.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(TextRasterizer::drawnCount(), before + 1);
    text.text = "+200";
    Frame();
    EXPECT_EQ(TextRasterizer::drawnCount(), before + 2);
}

// Items are kept between frames for their labels' room; nothing else of an
// earlier frame may show through.
TEST(DrawListFrames, ANewFrameStartsEveryItemAfresh) {
    DrawList list;
    list.Clear({100, 100});
    // This item differs from the later one in what could leak through: additive blending, a clip
    // rectangle and a long label.
    list.Begin(*Texture::White(), BlendMode::Additive, "a label longer than a short string's room",
               Rect{{0, 0}, {10, 10}});
    list.AddQuad(Rect{{0, 0}, {5, 5}}, Color::White());
    list.AddQuad(Rect{{5, 5}, {9, 9}}, Color::White());
    // A second item leaves the list longer than the next frame needs, so a leftover would show in
    // the item count, the labels or Find.
    list.Begin(*Texture::White(), BlendMode::Alpha, "second");
    list.Clear({100, 100});
    list.Begin(*Texture::White(), BlendMode::Alpha, "next");
    list.AddQuad(Rect{{1, 1}, {2, 2}}, Color::White());
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem& item = list.items()[0];
    EXPECT_EQ(item.label, "next");
    EXPECT_EQ(item.blend, BlendMode::Alpha);
    EXPECT_FALSE(item.clip);
    // The earlier frame held two quads, 12 indices. Counting has to start again at 0, and the
    // single new quad takes 6.
    EXPECT_EQ(item.firstIndex, 0u);
    EXPECT_EQ(item.indexCount, 6u);
    EXPECT_EQ(list.Labels(), std::vector<std::string>{"next"});
    EXPECT_EQ(list.Find("second"), nullptr);
}
