// The escape map: a spot is safe only when a way out stays open through the
// look-ahead, and a route only when nothing lethal lies across it.
#include <gtest/gtest.h>

#include "game/autopilot/EscapeMap.h"

using engine::Vector3;
using game::EscapeMap;

namespace {

// The game scene's field, a Falcon's box and its pace.
const EscapeMap::Field kField{-2.36f, 2.36f, -4.2f, 3.4f, {0.25f, 0.3f}, 30};
constexpr Vector3 kFall{0, -1.5f, 0};  // a rock's fall

// Rocks stacked down the field at `x`, too close together for the ship to slip between.
std::vector<EscapeMap::Mover> Column(float x) {
    std::vector<EscapeMap::Mover> rocks;
    for (float y = -4.6f; y < 9; y += 0.6f) rocks.push_back({{x, y, 0}, kFall, 0.3f});
    return rocks;
}

TEST(EscapeMap, TellsPocketsFromOpenGround) {
    struct Case {
        const char* what;
        std::vector<EscapeMap::Mover> rocks;
        Vector3 from, to;
        bool safe;
    };
    // The bottom left corner walled in by a column of rocks, with a rock coming down into it.
    std::vector<EscapeMap::Mover> pocket = Column(-1.0f);
    pocket.push_back({{-1.9f, -1.0f, 0}, kFall, 0.4f});
    std::vector<EscapeMap::Mover> walled = Column(-1.0f);
    const Case cases[] = {
        {"nothing about", {}, {0, -4, 0}, {2, -3, 0}, true},
        {"waiting in the pocket", pocket, {-1.9f, -4.1f, 0}, {-1.9f, -4.1f, 0}, false},
        {"out in the open beside it", pocket, {1.0f, -4.1f, 0}, {1.0f, -4.1f, 0}, true},
        {"a pocket no rock comes down into", walled, {-1.9f, -4.1f, 0}, {-1.9f, -4.1f, 0}, true},
        {"straight through the column", pocket, {-1.9f, -3.0f, 0}, {1.0f, -3.0f, 0}, false},
        {"onto a rock as it passes", {{{0, -3.8f, 0}, kFall, 0.4f}}, {1.5f, -4.0f, 0}, {0, -4.0f, 0}, false},
        {"under a rock, with time to leave", {{{0, -1.0f, 0}, kFall, 0.4f}}, {1.5f, -4.0f, 0}, {0, -4.0f, 0}, true},
        {"beside a rock as it passes", {{{0, -3.8f, 0}, kFall, 0.4f}}, {1.5f, -4.0f, 0}, {0.8f, -4.0f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EscapeMap(kField, c.rocks).SafeRoute(c.from, c.to), c.safe);
    }
}

// A rock that comes down onto a spot only after the look-ahead is not seen.
TEST(EscapeMap, LooksAheadNoFurtherThanItsHorizon) {
    const float height = -4.1f + 1.5f * (EscapeMap::kHorizon + 0.5f);
    const EscapeMap map(kField, {{{0, height, 0}, kFall, 0.4f}});
    EXPECT_TRUE(map.SafeRoute({0, -4.1f, 0}, {0, -4.1f, 0}));
}

}  // namespace
