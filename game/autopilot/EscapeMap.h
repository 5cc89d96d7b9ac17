// EscapeMap: where on the field the ship can keep clear of every lethal mover
// (rocks, enemy ships) for the next few seconds, moving as fast as it flies.
// A spot that is clear now may be a pocket: a rock comes down into it while
// others wall it in. Looking only at the closest approach from one spot misses
// that; this map works back from the end of the look-ahead, step by step, to
// the spots from which some way out stays open all along.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class EscapeMap {
public:
    struct Mover {
        engine::Vector3 position, velocity;
        float radius;
    };
    struct Field {
        float minX, maxX, minY, maxY;
        engine::Vector2 shipHalfSize;  // the ship's box
        float shipSpeed;               // world units per second
    };

    static constexpr float kCell = 0.2f;        // world units, or wider on a field over 32 cells wide
    static constexpr float kStep = 0.1f;        // seconds
    static constexpr float kHorizon = 3.0f;     // seconds looked ahead
    static constexpr float kClearance = 0.06f;  // kept between the ship's box and a mover

    EscapeMap(const Field& field, const std::vector<Mover>& movers);

    // Whether the ship can fly straight from `from` to `to` and keep clear on
    // the way, and from there on through the whole look-ahead.
    bool SafeRoute(engine::Vector3 from, engine::Vector3 to) const;

private:
    using Row = uint32_t;  // a bit a cell
    using Grid = std::vector<Row>;

    bool At(const Grid& grid, engine::Vector3 p) const;
    // The cells no mover touches at `seconds` from now.
    Grid FreeAt(float seconds, const std::vector<Mover>& movers) const;
    // The cells of `free` from which the ship reaches one of `goal` within a step.
    Grid Reaching(const Grid& free, const Grid& goal) const;

    Field field_;
    float cell_;
    int cols_, rows_;
    bool open_;                  // nothing lethal about: every route is safe
    std::vector<Grid> free_;     // by step of the look-ahead
    std::vector<Grid> escapes_;  // the free cells with a way out, by step
};

}  // namespace game
