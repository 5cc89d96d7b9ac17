// Quads trimmed to their scissor area keep their pixels and texels: every
// point left inside samples the texture where it did before, and what cannot
// be trimmed exactly is left alone.
#include "engine/render/backend/QuadTrim.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/backend/DrawList.h"

using namespace engine;

namespace {

// The scissor used by each case: x and y both run from 0 to 100, so a trimmed box may touch 100
// but never pass it.
constexpr SDL_Rect kArea{0, 0, 100, 100};

// A draw list's vertices as the backend hands them on (pixels kept as they are).
std::vector<SDL_Vertex> Native(const DrawList& list) {
    std::vector<SDL_Vertex> out;
    for (const Vertex& v : list.vertices())
        out.push_back(
            {{v.position.x, v.position.y},
             {Color::ToByte(v.color.r), Color::ToByte(v.color.g), Color::ToByte(v.color.b), Color::ToByte(v.color.a)},
             {v.uv.x, v.uv.y}});
    return out;
}

// The texture coordinate at a point of a quad's box, from its corners a and c.
SDL_FPoint UvAt(const SDL_Vertex* q, float x, float y) {
    // Corners 0 and 2 lie opposite each other, so a straight blend between them gives the texture
    // coordinate anywhere in an axis-aligned box. The divisions need a box with some width and
    // height.
    const SDL_Vertex &a = q[0], &c = q[2];
    return {a.tex_coord.x + (x - a.position.x) * (c.tex_coord.x - a.tex_coord.x) / (c.position.x - a.position.x),
            a.tex_coord.y + (y - a.position.y) * (c.tex_coord.y - a.tex_coord.y) / (c.position.y - a.position.y)};
}

struct Box {
    const char* what;
    Rect pixels;
    Rect uv;
    Rect expected;  // the box after trimming
};

// Carries one Box per run and has no state of its own, so the cases cannot affect each other.
class QuadTrimBoxes : public ::testing::TestWithParam<Box> {};

TEST_P(QuadTrimBoxes, AreCutToTheAreaAndSampleWhereTheyDid) {
    const Box& box = GetParam();
    DrawList list;
    list.Begin(*Texture::White(), BlendMode::Alpha, "quad");
    list.AddQuad(box.pixels, {1, 0.5f, 0.25f, 1}, box.uv);
    const std::vector<SDL_Vertex> before = Native(list);
    // ToArea edits the vertices in place, so the untouched copy is kept to compare against.
    std::vector<SDL_Vertex> after = before;
    QuadTrim::ToArea(after.data(), after.size(), list.indices(), kArea);

    // Starts as an empty box at the first vertex and grows over all of them, so the result does
    // not depend on the order of the corners.
    Rect got{{after[0].position.x, after[0].position.y}, {after[0].position.x, after[0].position.y}};
    for (const SDL_Vertex& v : after) got.Encapsulate({v.position.x, v.position.y});
    EXPECT_EQ(got, box.expected) << box.what;
    // A box cut down to nothing has no points to sample, and UvAt would divide by its zero width
    // or height.
    if (got.width() <= 0 || got.height() <= 0) return;
    // Samples at pixel centres, hence the half, and at every third pixel to keep the number of
    // checks low.
    for (float x = got.min.x + 0.5f; x < got.max.x; x += 3)
        for (float y = got.min.y + 0.5f; y < got.max.y; y += 3) {
            const SDL_FPoint was = UvAt(before.data(), x, y), is = UvAt(after.data(), x, y);
            EXPECT_NEAR(is.x, was.x, 1e-5f) << box.what << " at " << x << ", " << y;
            EXPECT_NEAR(is.y, was.y, 1e-5f) << box.what << " at " << x << ", " << y;
        }
}

// The generated names use the index because test names may not hold the spaces and punctuation
// found in the descriptions; those appear in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadTrimBoxes,
    ::testing::Values(
        Box{"inside", {{10, 10}, {40, 60}}, {{0, 0}, {1, 1}}, {{10, 10}, {40, 60}}},
        Box{"over the right edge", {{80, 10}, {120, 30}}, {{0, 0}, {1, 1}}, {{80, 10}, {100, 30}}},
        Box{"over a corner, on an atlas page",
            {{-20, -10}, {20, 30}},
            {{0.25f, 0.5f}, {0.375f, 0.625f}},
            {{0, 0}, {20, 30}}},
        Box{"over two sides", {{-50, 40}, {150, 50}}, {{0, 0}, {1, 1}}, {{0, 40}, {100, 50}}},
        Box{"wholly outside: no area left", {{120, 10}, {140, 30}}, {{0, 0}, {1, 1}}, {{100, 10}, {100, 30}}}),
    [](const ::testing::TestParamInfo<Box>& info) { return "case" + std::to_string(info.index); });

TEST(QuadTrim, MirroredQuadsAreTrimmedWithTheirTextureTheRightWayRound) {
    DrawList list;
    list.Begin(*Texture::White(), BlendMode::Alpha, "mirrored");
    // Lower-left, lower-right, upper-right, upper-left with x running backwards.
    const Vector2 corners[4] = {{120, 10}, {80, 10}, {80, 30}, {120, 30}};
    // Corner 0 gets u = 0 and corner 1 gets u = 1, so u grows while x falls from 120 to 80.
    list.AddQuad(corners, Color::White());
    std::vector<SDL_Vertex> v = Native(list);
    QuadTrim::ToArea(v.data(), v.size(), list.indices(), kArea);
    // Corner 0 moves from 120 to 100, which is 20 of the 40 pixels, so its u becomes 20 / 40 =
    // 0.5.
    EXPECT_FLOAT_EQ(v[0].position.x, 100);
    EXPECT_FLOAT_EQ(v[0].tex_coord.x, 0.5f) << "half of it is cut off, on the side where u = 0";
    // This corner was already inside the area and must keep both its place and its coordinate.
    EXPECT_FLOAT_EQ(v[1].position.x, 80);
    EXPECT_FLOAT_EQ(v[1].tex_coord.x, 1);
}

// Three shapes that all reach past x = 100, each unfit for trimming for a different reason, go
// through a single ToArea call.
TEST(QuadTrim, LeavesWhatItCannotTrimExactly) {
    DrawList list;
    list.Begin(*Texture::White(), BlendMode::Alpha, "turned");
    // A diamond: its sides do not run along the axes, so clamping the corner at x = 110 would bend
    // the shape instead of cutting it.
    const Vector2 turned[4] = {{90, 0}, {110, 20}, {90, 40}, {70, 20}};
    list.AddQuad(turned, Color::White());
    list.Begin(*Texture::White(), BlendMode::Alpha, "shaded");
    uint32_t at[4];
    const Vector2 box[4] = {{90, 50}, {120, 50}, {120, 60}, {90, 60}};
    // The first two corners are white and the last two black. The box is axis-aligned and 20
    // pixels too wide, so the differing colours are what sets it apart from a quad that gets
    // trimmed.
    for (int i = 0; i < 4; ++i) at[i] = list.AddVertex({box[i], i < 2 ? Color::White() : Color::Black(), {0, 0}});
    list.AddTriangle(at[0], at[1], at[2]);
    list.AddTriangle(at[0], at[2], at[3]);
    // Two triangles over the same three vertices, the second wound the other way. They have six
    // indices like a quad but no fourth corner, so the index count alone must not pass for a box.
    list.Begin(*Texture::White(), BlendMode::Alpha, "triangles");
    const uint32_t p = list.AddVertex({{90, 70}, Color::White(), {0, 0}});
    const uint32_t q = list.AddVertex({{130, 70}, Color::White(), {1, 0}});
    const uint32_t r = list.AddVertex({{90, 90}, Color::White(), {0, 1}});
    list.AddTriangle(p, q, r);
    list.AddTriangle(p, r, q);

    const std::vector<SDL_Vertex> before = Native(list);
    std::vector<SDL_Vertex> after = before;
    QuadTrim::ToArea(after.data(), after.size(), list.indices(), kArea);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Compared exactly and not within a tolerance, because an untouched vertex keeps its very
        // bits.
        EXPECT_EQ(after[i].position.x, before[i].position.x) << "vertex " << i;
        EXPECT_EQ(after[i].position.y, before[i].position.y) << "vertex " << i;
    }
}

}  // namespace
