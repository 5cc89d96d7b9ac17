/*
 * Checks where UI elements end up on screen and how text, sliders, grids and tweens behave there.
 * Tests build elements under the fixture's canvas, set anchors, sizes or text, and compare the
 * resulting rectangles with numbers worked out by hand. Rectangles follow a change as soon as they
 * are read, while text lines, slider fill and the drawn frame are read after a runtime step. The
 * screen resolution is shared static state, which the fixture puts back after a test.
 */
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/backend/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

class Layout : public testing_support::UiFixture {
protected:
    // The resolution outlives the runtime, so a test that changed it would otherwise shift the
    // expected numbers of later ones.
    ~Layout() override { Screen::SetResolution(1080, 1920); }

    // Leaves the anchors and pivot at their defaults, which centre the child in its parent, unlike
    // the fixture's Element, which pins to the lower-left corner.
    RectTransform& Child(GameObject& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<RectTransform>();
    }
};

}  // namespace

TEST_F(Layout, AnchorsPivotSizeAndPositionAtTwoWindowSizes) {
    RectTransform& corner = Child(*canvasObject, "corner");  // top-right HUD counter
    // With anchor and pivot both at the top right, the position is the gap between the two
    // corners: the right edge is at 1080 - 40 = 1040 and the left at 1040 - 300 = 740.
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
    corner.sizeDelta = {300, 100};
    corner.SetAnchoredPosition({-40, -40});
    RectTransform& bar = Child(*canvasObject, "bar");  // full width along the bottom
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    // Between stretched anchors sizeDelta is added to the parent's width: 1080 - 100 = 980. Across
    // the other axis the anchors coincide, so 80 is the height itself.
    bar.sizeDelta = {-100, 80};
    RectTransform& inner = Child(bar.gameObject(), "inner");  // centred in the bar, scaled
    inner.sizeDelta = {200, 40};
    // Scaling works about the pivot, so the 200 x 40 element shrinks to 100 x 20 and stays centred
    // in the bar.
    inner.gameObject().transform().SetLocalScale({0.5f, 0.5f, 1});

    struct Size {
        int w, h;
        Rect corner, bar, inner;
    };
    const Size sizes[] = {
        // The reference size: canvas units are pixels.
        {1080, 1920, Rect::FromCorner({740, 1780}, {300, 100}), Rect::FromCorner({50, 0}, {980, 80}),
         Rect::FromCorner({490, 30}, {100, 20})},
        // Half the size: everything halves.
        {540, 960, Rect::FromCorner({370, 890}, {150, 50}), Rect::FromCorner({25, 0}, {490, 40}),
         Rect::FromCorner({245, 15}, {50, 10})},
        // Wider than 9:16: the height fixes the scale, the canvas is 1440 wide.
        {1440, 1920, Rect::FromCorner({1100, 1780}, {300, 100}), Rect::FromCorner({50, 0}, {1340, 80}),
         Rect::FromCorner({670, 30}, {100, 20})},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(::testing::Message() << s.w << " x " << s.h);
        // No step follows: the rectangles must reflect the new resolution when they are next read.
        Screen::SetResolution(s.w, s.h);
        EXPECT_EQ(corner.screenRect(), s.corner);
        EXPECT_EQ(bar.screenRect(), s.bar);
        EXPECT_EQ(inner.screenRect(), s.inner);
    }
    // rect() leaves out position and screen scale. The pivot is the top-right corner, so the
    // rectangle extends left and down from the origin.
    EXPECT_EQ(corner.rect(), Rect::FromCorner({-300, -100}, {300, 100})) << "own units around the pivot";
    // The last size in the table is still set here.
    EXPECT_EQ(canvas->size(), Vector2(1440, 1920));
}

TEST_F(Layout, StretchFollowsTheParentAndTheTransformIsTheAnchoredPosition) {
    RectTransform& panel = Child(*canvasObject, "panel");
    // The margin applies on each side: 1080 - 2 * 20 = 1040 wide and 1920 - 2 * 20 = 1880 high.
    panel.Stretch(20);
    EXPECT_EQ(panel.screenRect(), Rect::FromCorner({20, 20}, {1040, 1880}));
    panel.gameObject().transform().SetLocalPosition({100, 0, 0});  // what a tween moves
    EXPECT_EQ(panel.screenRect(), Rect::FromCorner({120, 20}, {1040, 1880}));
    EXPECT_EQ(panel.anchoredPosition(), Vector2(100, 0));
    // The pivot's place on screen: 120 + 1040 / 2 = 640.
    EXPECT_EQ(panel.screenPosition(), Vector2(640, 960));
}

TEST_F(Layout, AGridPlacesCellsRowByRow) {
    RectTransform& page = Child(*canvasObject, "page");
    page.sizeDelta = {900, 1200};
    auto& grid = page.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {200, 150};
    grid.spacing = {50, 30};
    grid.columns = 3;
    grid.childAlignment = TextAnchor::UpperCentre;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&Child(page.gameObject(), "level" + std::to_string(i + 1)));
    cells[1]->gameObject().SetActive(false);  // not laid out: the others close up
    // Places the cells at once, so their rectangles can be read without a step.
    grid.Refresh();
    // Page spans 90..990 x 360..1560; the block of three columns is 700 wide, centred.
    EXPECT_EQ(cells[0]->screenRect(), Rect::FromCorner({190, 1410}, {200, 150}));
    // With the second child skipped, the third takes the second column: 190 + 200 + 50 = 440.
    EXPECT_EQ(cells[2]->screenRect(), Rect::FromCorner({440, 1410}, {200, 150}));
    // Three active cells fill the first row, so this one starts the second, at 1410 - 30 - 150 =
    // 1230.
    EXPECT_EQ(cells[4]->screenRect(), Rect::FromCorner({190, 1230}, {200, 150}));
    EXPECT_EQ(cells[6]->screenRect(), Rect::FromCorner({690, 1230}, {200, 150}));
    EXPECT_EQ(grid.columnCount(), 3);
    grid.columns = 0;
    // Four columns would need 4 * 200 + 3 * 50 = 950 units, more than the page has.
    EXPECT_EQ(grid.columnCount(), 3) << "as many as fit 900 units";
}

TEST_F(Layout, ASliderFillsItsImageToTheValue) {
    RectTransform& bar = Child(*canvasObject, "bar");
    bar.sizeDelta = {500, 50};
    auto& slider = bar.gameObject().AddComponent<Slider>();
    RectTransform& fillRect = Child(bar.gameObject(), "fill");
    fillRect.Stretch();
    auto& fill = fillRect.gameObject().AddComponent<Image>();
    slider.fillImage = &fill;
    slider.minValue = 10;
    slider.maxValue = 50;
    slider.value = 20;
    rt.Step();
    // (20 - 10) / (50 - 10) = 0.25.
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.25f);
    const DrawList& frame = rt.graphics().lastFrame();
    // The centred bar starts at x 290, and a quarter of its 500 units is 125: the drawn bounds
    // shrink with the fill although the fill's own rectangle spans the bar.
    EXPECT_EQ(frame.Bounds(*frame.Find("fill")), Rect::FromCorner({290, 935}, {125, 50}));
    // Above the maximum, so the fill is held at 1.
    slider.value = 99;
    rt.Step();
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);
    // The range is now zero wide, where dividing by it would give no usable fraction.
    slider.maxValue = slider.minValue;
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0) << "an empty range shows an empty bar";
}

TEST_F(Layout, TweensMoveAndFadeUiElements) {
    RectTransform& mask = Child(*canvasObject, "mask");
    mask.Stretch();
    auto& image = mask.gameObject().AddComponent<Image>();
    image.SetColor(Color::Black());
    FadeAlpha(image, 0, 1);
    MoveLocalX(mask.transform(), 300, 1);
    // Slightly longer than the one-second tweens, so both have reached their end values.
    rt.RunFor(1.1);
    EXPECT_FLOAT_EQ(image.color().a, 0);
    EXPECT_EQ(mask.screenRect(), Rect::FromCorner({300, 0}, {1080, 1920}));
    EXPECT_EQ(rt.graphics().lastFrame().Find("mask"), nullptr) << "faded out: nothing to draw";
}

TEST_F(Layout, ATextWrapsAtItsRectangleAndIsDrawnOnlyWhenItChanges) {
    RectTransform& box = Child(*canvasObject, "box");
    box.sizeDelta = {400, 600};
    auto& text = box.gameObject().AddComponent<Text>();
    text.text = "Not enough coins to launch.\nWatch a video to get more";
    text.fontSize = 40;
    // The counter is shared by the whole process, so the test compares against its value at the
    // start.
    const uint64_t before = TextRasterizer::drawnCount();
    rt.Step();
    const std::size_t narrow = text.lines().size();
    EXPECT_GE(narrow, 4u);
    rt.Step();
    rt.Step();
    // Three steps, one drawing: an unchanged text is not rasterized again.
    EXPECT_EQ(TextRasterizer::drawnCount(), before + 1);
    box.sizeDelta = {1000, 600};
    rt.Step();
    EXPECT_EQ(text.lines().size(), 2u) << "only the explicit break is left";
    const DrawList& frame = rt.graphics().lastFrame();
    const Rect drawn = frame.Bounds(*frame.Find("box"));
    // The 1000 x 600 box is centred on the canvas, so its left edge is at 540 - 500 = 40 and its
    // top at 960 + 300 = 1260.
    EXPECT_FLOAT_EQ(drawn.min.x, 40) << "upper-left alignment";
    EXPECT_FLOAT_EQ(drawn.max.y, 1260);
    Screen::SetResolution(540, 960);
    rt.Step();
    EXPECT_EQ(text.lines().size(), 2u) << "at half the size it is drawn at half the pixels and wraps alike";
}

// A word too long for its rectangle is broken between its characters, unless
// the text shrinks to fit: then it takes the largest size at which the word
// fits whole and the lines are no taller than the rectangle, and a text with
// room enough keeps its size.
TEST_F(Layout, AWordTooLongForItsRectangleShrinksToFitWhenAsked) {
    RectTransform& box = Child(*canvasObject, "box");
    box.sizeDelta = {300, 110};
    auto& text = box.gameObject().AddComponent<Text>();
    text.text = "Leaderboard";
    text.fontSize = 80;
    text.bold = true;
    rt.Step();
    EXPECT_GT(text.lines().size(), 1u) << "broken between its characters";
    text.shrinkToFit = true;
    rt.Step();
    EXPECT_EQ(text.lines(), std::vector<std::string>{"Leaderboard"});
    EXPECT_LE(text.laidOutSize().x, 300);
    // The upper bound alone would also pass for tiny text; this asks for at least nine tenths of
    // the width to be used.
    EXPECT_GT(text.laidOutSize().x, 300 * 0.9f) << "no smaller than it needs";
    text.text = "Leaderboard offline";
    rt.Step();
    // The longest word sets the width limit, and the second word goes on its own line instead of
    // shrinking the text further.
    EXPECT_EQ(text.lines(), (std::vector<std::string>{"Leaderboard", "offline"})) << "still wraps between words";
    // Too tall in two lines: the largest size at which it takes one.
    box.sizeDelta = {600, 60};
    text.text = "Power of fire";
    rt.Step();
    EXPECT_EQ(text.lines().size(), 1u);
    EXPECT_LE(text.laidOutSize().y, 60);
    // Either width or height may be what stops the text from growing, so it is enough that one of
    // them is nearly used up.
    EXPECT_TRUE(text.laidOutSize().x > 600 * 0.85f || text.laidOutSize().y > 60 * 0.85f)
        << "no smaller than it needs: " << text.laidOutSize().x << " x " << text.laidOutSize().y;
    box.sizeDelta = {1000, 110};
    text.text = "Leaderboard";
    rt.Step();
    // Measured with shrinking still on; the same width with it off shows that shrinking had not
    // changed the size.
    const float natural = text.laidOutSize().x;
    text.shrinkToFit = false;
    rt.Step();
    EXPECT_FLOAT_EQ(text.laidOutSize().x, natural) << "room enough: its own size";
}

// Labels side by side share one size: the smallest at which each that shows
// fits, so that a long one that had to shrink does not stand out. A member
// hidden, scaled by an animation or gone changes nothing for the others.
TEST_F(Layout, TextsOfOneSizeGroupShareTheSizeOfTheSmallestFit) {
    std::vector<Text*> row;
    for (const char* label : {"Audio", "Leaderboard", "Quit"}) {
        RectTransform& box = Child(*canvasObject, label);
        box.sizeDelta = {300, 110};
        // row.size() is the index of the label being added, giving offsets of 0, 340 and 680:
        // boxes 300 wide with 40 between them.
        box.SetAnchoredPosition({static_cast<float>(row.size()) * 340, 0});
        auto& text = box.gameObject().AddComponent<Text>();
        text.text = label;
        text.fontSize = 80;
        text.bold = true;
        text.shrinkToFit = true;
        row.push_back(&text);
    }
    Text& audio = *row[0];
    Text& board = *row[1];
    Text& quit = *row[2];
    rt.Step();
    // Each label fits on one line, so its laid-out height stands for the font size it was given.
    const float ownHeight = audio.laidOutSize().y;
    const float shrunkHeight = board.laidOutSize().y;
    ASSERT_LT(shrunkHeight, ownHeight * 0.9f) << "the long label shrinks on its own";
    EXPECT_EQ(quit.laidOutSize().y, ownHeight);

    TextSizeGroup::Join(row);
    rt.Step();
    for (const Text* text : row) EXPECT_EQ(text->laidOutSize().y, shrunkHeight) << text->text;
    EXPECT_EQ(board.lines(), std::vector<std::string>{"Leaderboard"});

    board.gameObject().transform().SetLocalScale({1.2f, 1.2f, 1});  // a press's pop
    rt.Step();
    EXPECT_EQ(audio.laidOutSize().y, shrunkHeight) << "the others keep their size";
    EXPECT_GT(board.laidOutSize().y, shrunkHeight) << "the popped one grows with its button";
    // Back to normal scale, so that the heights compared below are not affected by the pop.
    board.gameObject().transform().SetLocalScale({1, 1, 1});

    board.gameObject().SetActive(false);
    rt.Step();
    EXPECT_EQ(audio.laidOutSize().y, ownHeight) << "a hidden member holds no one back";
    board.gameObject().SetActive(true);
    rt.Step();
    // The member that comes back limits the group again without a new Join.
    EXPECT_EQ(quit.laidOutSize().y, shrunkHeight);

    // From here on board and row[1] refer to a destroyed text and must not be used.
    Destroy(board.gameObject());
    rt.Step();  // drawn once more, then gone at the end of the frame
    rt.Step();
    EXPECT_EQ(quit.laidOutSize().y, ownHeight) << "nor one that is gone";
}
