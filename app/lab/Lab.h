// The level lab: plays every level (or a few) with the autopilot at two skills
// and with a ship left alone, on several seeds, in parallel processes, and
// writes what it found into a folder: tables, plots and a page that shows them.
#pragma once

#include <string>
#include <vector>

namespace app::lab {

struct LabOptions {
    std::string dir;          // where the report goes
    int seeds = 5;            // per autopilot skill; a ship left alone gets four times as many
    std::vector<int> levels;  // counted from 1; empty: every level
    bool quick = false;       // one seed; the first and the last level of each world
    int jobs = 0;             // processes at once; 0: one per core
};

// Runs the lab; 0 when every level can be won by the strong autopilot and
// every level file is sound, 1 otherwise.
int RunLab(const LabOptions& options);

}  // namespace app::lab
