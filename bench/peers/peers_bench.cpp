// W(N) on every row in one run: the plain loop (the floor), the trigger world
// alone, the game's objects, and Chipmunk 7 and Box2D 2.4 where they were found
// at build time. Prints one RESULT line per row and N, as the peers' programs
// do, then the ratios that matter. Run it pinned to one core (make bench-peers).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/peers/Workload.h"

namespace {

using wbench::Protocol;
using wbench::Result;

// Runs each selected row at each size, prints its result at once and keeps it in a table by engine
// name and N, from which the ratios are worked out at the end. A lookup that finds nothing drops
// its figure, so rows left out by --only or by the build simply vanish from the summary. The
// engine strings tie the parts together: the literals in Ratios must match the names in main's row
// list.
struct Row {
    std::string engine;
    std::function<Result(int, const Protocol&)> run;
    bool peer;  // another library's: slow at large N
};

void Print(const Result& r) {
    std::printf(
        "RESULT engine=%s N=%d frames=%d mean_us=%.1f median_us=%.1f p95_us=%.1f alive_mean=%.0f "
        "spawned_per_frame=%.2f hits_per_frame=%.2f kills=%llu player_hits=%llu\n",
        r.engine.c_str(), r.n, r.frames, r.meanUs, r.medianUs, r.p95Us, r.aliveMean, r.spawnedPerFrame, r.hitsPerFrame,
        static_cast<unsigned long long>(r.kills), static_cast<unsigned long long>(r.playerHits));
    // A row can run for a long time, so its line is pushed out now, even when stdout is a pipe or
    // a file.
    std::fflush(stdout);
}

using Table = std::map<std::string, std::map<int, Result>>;

// Null when the engine or the size has no entry. The pointer leads into the table itself, and
// looking up with find adds no empty entries.
const Result* Find(const Table& t, const std::string& engine, int n) {
    const auto e = t.find(engine);
    if (e == t.end()) return nullptr;
    const auto r = e->second.find(n);
    return r == e->second.end() ? nullptr : &r->second;
}

// a's median over b's, at each size both have.
void Ratio(const Table& t, const std::vector<int>& sizes, const std::string& a, const std::string& b,
           const char* target) {
    std::printf("%-14s / %-14s", a.c_str(), b.c_str());
    for (int n : sizes)
        if (const Result* x = Find(t, a, n), *y = Find(t, b, n); x && y)
            std::printf("  N=%-5d %7.2f", n, x->medianUs / y->medianUs);
    std::printf("   (%s)\n", target);
}

void Ratios(const Table& t, const std::vector<int>& sizes) {
    std::printf("\nRATIOS of median_us, this run\n");
    Ratio(t, sizes, "trigger-world", "plain-cpp", "target <= 2");
    Ratio(t, sizes, "game-objects", "trigger-world", "target <= 2");
    Ratio(t, sizes, "game-objects", "plain-cpp", "");
    for (const char* peer : {"chipmunk-7", "box2d-2.4"}) {
        if (!t.contains(peer)) continue;
        const char* target = std::string(peer) == "box2d-2.4" ? "target >= 150 at N=2000" : "target >= 30 at N=2000";
        Ratio(t, sizes, peer, "trigger-world", target);
        Ratio(t, sizes, peer, "game-objects", "");
    }
    // Four times the bullets: 4.0 means the cost grows linearly with N. An engine needs both sizes
    // in the run to appear here.
    std::printf("\nW(8000) / W(2000)");
    for (const auto& [engine, byN] : t)
        if (const Result* big = Find(t, engine, 8000), *mid = Find(t, engine, 2000); big && mid)
            std::printf("  %s %.2f", engine.c_str(), big->medianUs / mid->medianUs);
    std::printf("   (target <= 4.2 for ours)\n");
    // A signed difference from the floor: 1.02 hits against 1.00 prints +2.0%, and plain-cpp is
    // compared with itself too.
    std::printf("hits_per_frame against plain-cpp's (within 5%%):");
    for (const auto& [engine, byN] : t)
        for (const auto& [n, r] : byN)
            if (const Result* floor = Find(t, "plain-cpp", n))
                std::printf(" %s@%d %+.1f%%", engine.c_str(), n, 100 * (r.hitsPerFrame / floor->hitsPerFrame - 1));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes{500, 2000, 8000};
    Protocol ours, peers{100, 300};
    int peersFullUpTo = 2000;
    std::vector<std::string> only;
    CLI::App app{"W(N) on the plain loop, the trigger world, the game's objects and the peer libraries"};
    app.add_option("--sizes", sizes, "numbers of player bullets")->delimiter(',');
    app.add_option("--warmup", ours.warmup, "frames before the timed ones");
    app.add_option("--frames", ours.frames, "timed frames");
    app.add_option("--peers-full-up-to", peersFullUpTo,
                   "the peer libraries run the same frames up to this N; above it 100 warm-up and 300 timed "
                   "frames (Box2D takes 0.13 s a frame at 8000)");
    app.add_option("--only", only, "rows to run (plain-cpp, trigger-world, game-objects, chipmunk-7, box2d-2.4)")
        ->delimiter(',');
    // Returns from main here on a bad option or --help, before anything is timed.
    CLI11_PARSE(app, argc, argv);

    std::vector<Row> rows{{"plain-cpp", wbench::RunPlain, false},
                          {"trigger-world", wbench::RunTriggerWorld, false},
                          {"game-objects", wbench::RunGameObjects, false}};
#ifdef NV_HAVE_CHIPMUNK
    rows.push_back({"chipmunk-7", wbench::RunChipmunk, true});
#endif
#ifdef NV_HAVE_BOX2D
    rows.push_back({"box2d-2.4", wbench::RunBox2d, true});
#endif
    Table table;
    // Sizes are the outer loop, so the rows compared at one N run close together in time.
    for (int n : sizes)
        for (const Row& row : rows) {
            // An empty list means every row; a name that matches no row is ignored without an
            // error.
            if (!only.empty() && std::find(only.begin(), only.end(), row.engine) == only.end()) continue;
            // The limit itself still gets the full frames: by default a peer at N=2000 runs as
            // ours do, and at 8000 it gets the short protocol.
            const Protocol& p = row.peer && n > peersFullUpTo ? peers : ours;
            const Result r = row.run(n, p);
            Print(r);
            // Keyed by the row's name, not by the one inside the result; a size given twice keeps
            // its last run.
            table[row.engine][n] = r;
        }
    Ratios(table, sizes);
    return 0;
}
