/*
 * Tests how text is broken into lines and where a block of text sits in a box. Wrapping takes the
 * measuring function as an argument, so most cases use a made-up width of 10 per character and can
 * be worked out by hand. One test measures with a real font, and there just the limits are
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"

using namespace engine;

namespace {

// Every character 10 wide (multi-byte characters count once).
float TenPerCharacter(std::string_view s) {
    float n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "ñandú" counts 5
    // characters from its 7 bytes and is 50 wide.
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 10 * n;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(TextWrapping, BreaksAtSpacesLineBreaksAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    // A width of 0 means no limit. At 90, "one two" takes 70 but "three four" would take 100, so
    // it is split. A word too long for a line starts on a fresh one, even though "go ex" would fit
    // in 50. Empty text still gives one empty line.
    const Case cases[] = {
        {"hello world", 200, {"hello world"}},      {"hello world", 0, {"hello world"}},
        {"hello world", 60, {"hello", "world"}},    {"one two three four", 90, {"one two", "three", "four"}},
        {"a\nb\n\nc", 200, {"a", "b", "", "c"}},    {"windows\r\nline", 200, {"windows", "line"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}}, {"go extraordinary", 50, {"go", "extra", "ordin", "ary"}},
        {"ñandú ñandú", 60, {"ñandú", "ñandú"}},    {"", 100, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextLayout::Wrap(c.text, c.width, TenPerCharacter), c.lines);
    }
}

TEST(TextWrapping, TheRealFontWrapsNarrowerBoxesIntoMoreLines) {
    const Font& font = Font::Get(40, false);
    auto measure = [&](std::string_view s) { return font.MeasureWidth(s); };
    const std::string text = "Destroy every enemy of the wave to call the next one";
    const std::size_t wide = TextLayout::Wrap(text, 2000, measure).size();
    const std::size_t narrow = TextLayout::Wrap(text, 300, measure).size();
    EXPECT_EQ(wide, 1u);
    EXPECT_GE(narrow, 3u);
    // Holds because each word here is narrower than 300 by itself or gets broken.
    for (const std::string& line : TextLayout::Wrap(text, 300, measure)) EXPECT_LE(measure(line), 300);
}

TEST(TextAlignment, NineWaysInABox) {
    // The text leaves 80 by 40 units free, so centring moves it by 40 and 20. The y axis points
    // up, which is why the upper rows sit at y = 40.
    const Rect box{{0, 0}, {100, 50}};
    const Vector2 size{20, 10};
    struct Case {
        TextAnchor anchor;
        Vector2 at;
        HorizontalAlign align;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 40}, HorizontalAlign::Left},
        {TextAnchor::UpperCentre, {40, 40}, HorizontalAlign::Centre},
        {TextAnchor::UpperRight, {80, 40}, HorizontalAlign::Right},
        {TextAnchor::MiddleLeft, {0, 20}, HorizontalAlign::Left},
        {TextAnchor::MiddleCentre, {40, 20}, HorizontalAlign::Centre},
        {TextAnchor::MiddleRight, {80, 20}, HorizontalAlign::Right},
        {TextAnchor::LowerLeft, {0, 0}, HorizontalAlign::Left},
        {TextAnchor::LowerCentre, {40, 0}, HorizontalAlign::Centre},
        {TextAnchor::LowerRight, {80, 0}, HorizontalAlign::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        EXPECT_EQ(TextLayout::Place(size, box, c.anchor).min, c.at);
        EXPECT_EQ(TextLayout::Horizontal(c.anchor), c.align);
    }
}
