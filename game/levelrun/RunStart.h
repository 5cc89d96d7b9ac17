// How a level run starts: from its first wave, from a later one, or straight at
// its boss; and whether it is practice, which pays nothing and saves nothing.
#pragma once

namespace game {

struct RunStart {
    int wave = 1;  // counted from 1
    bool boss = false;
    bool practice = false;
};

}  // namespace game
