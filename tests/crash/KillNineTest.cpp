// The kill -9 harness: the game plays headless, winning level after level, and
// is killed with SIGKILL at random moments and right after each of its disk
// syncs. After every kill the store must open as it is, and hold every value
// the game had reported saved; a save in flight is there whole or not at all.
// The same runs on a disk that fills up and on a read-only data directory.
//
// What is checked is every save the game's log reports ("preferences: saving"
// and "saved", at --log-level debug), whatever made it: a run that also buys in
// the hangar or collects a rewarded video is covered as it stands, once the soak
// (app/Soak.cpp, the game these kills interrupt) does those between levels.
//
// NV_KILLS sets how many random kills (six by default, for CI;
// `make crash-test` runs hundreds), NV_SYNC_KILLS how many sync points.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/DiskFaults.h"

namespace fs = std::filesystem;
using testing_support::MountedDir;

namespace {

using Values = std::map<std::string, std::string>;  // key -> value as the log writes it

// Start-up under the sanitizers on a busy machine.
constexpr std::chrono::seconds kSlowestStart{90};

int Setting(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// One save as the game's log tells it: what it began to write, and whether it
// said the write reached the disk.
struct Save {
    Values values;
    bool reported = false;
};

// "a=1, b='On', c=(deleted)" -> values.
Values ParseList(const std::string& list) {
    Values out;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find(", ", at);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(at, end - at);
        if (const auto eq = item.find('='); eq != std::string::npos) out[item.substr(0, eq)] = item.substr(eq + 1);
        at = end + 2;
    }
    return out;
}

std::vector<Save> SavesIn(const fs::path& log) {
    std::vector<Save> saves;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (auto at = line.find("preferences: saving "); at != std::string::npos)
            saves.push_back({ParseList(line.substr(at + 20)), false});
        else if (line.find("preferences: saved ") != std::string::npos && !saves.empty())
            saves.back().reported = true;
    }
    return saves;
}

// What the file holds, read as another program would, written as the log does.
Values OnDisk(const fs::path& file) {
    Values out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            engine::PrefValue v =
                kind == "i" ? engine::PrefValue(sqlite3_column_int(st, 2))
                : kind == "f"
                    ? engine::PrefValue(static_cast<float>(sqlite3_column_double(st, 2)))
                    : engine::PrefValue(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))));
            out[key] = engine::PrefValueText(v);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

std::string Get(const Values& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? "(deleted)" : it->second;
}

class KillNine : public ::testing::Test {
protected:
    fs::path root = fs::path(::testing::TempDir()) / ("kill9-" + std::to_string(::getpid()));
    std::mt19937 random{std::random_device{}()};
    int kills = 0, checked = 0, wins = 0;

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::printf("kill -9: %d kills, %d saved values checked, %d wins saved\n", kills, checked, wins);
        fs::remove_all(root);
    }

    // Runs the game on `data` until it is killed: `seconds` after it first
    // saves (so that every kill falls among saves), or by its own Nth disk sync.
    // False if it ended by itself first.
    bool PlayAndKill(const fs::path& data, double seconds, int atSync, const fs::path& log) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(out, 2);
            if (atSync > 0) {
                setenv("LD_PRELOAD", NV_SYNC_KILLER, 1);
                setenv("NV_KILL_AT_SYNC", std::to_string(atSync).c_str(), 1);
                // A sanitizer build wants its runtime first; the killer comes before it.
                const char* asan = std::getenv("ASAN_OPTIONS");
                setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
            }
            const std::string seed = std::to_string(random() % 1000 + 1);
            execl(NV_GAME_BINARY, NV_GAME_BINARY, "--soak", "600", "--seed", seed.c_str(), "--data-dir", data.c_str(),
                  "--log-level", "debug", static_cast<char*>(nullptr));
            _exit(127);
        }
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        std::optional<Clock::time_point> deadline;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            const Clock::time_point now = Clock::now();
            if (!deadline && atSync == 0 && (Says(log, "preferences: saving") || now - start > kSlowestStart))
                deadline = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
            if ((deadline && now >= *deadline) || now - start > 2 * kSlowestStart) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        kills += killed;
        return killed;
    }

    static bool Says(const fs::path& log, const std::string& text) {
        std::ifstream in(log);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.find(text) != std::string::npos;
    }

    // Checks the store after a kill against what the game said, and carries
    // what is now saved into `saved`.
    void ExpectEverythingReported(Values& saved, const fs::path& data, const fs::path& log) {
        const std::vector<Save> saves = SavesIn(log);
        for (std::size_t i = 0; i < saves.size(); ++i) {
            if (!saves[i].reported) continue;
            for (const auto& [key, value] : saves[i].values) saved[key] = value;
            wins += saves[i].values.count("Coins") > 0;  // a win pays coins; the start saves energy alone
        }
        const fs::path file = data / "prefs.db";
        const Values disk = OnDisk(file);
        // The last save may have reached the disk without the game saying so: it
        // must then be there whole.
        if (!saves.empty() && !saves.back().reported) {
            const Values& inFlight = saves.back().values;
            int landed = 0;
            for (const auto& [key, value] : inFlight) landed += Get(disk, key) == value;
            const bool whole = landed == static_cast<int>(inFlight.size());
            for (const auto& [key, value] : inFlight) {
                if (whole)
                    saved[key] = value;
                else
                    EXPECT_EQ(Get(disk, key), Get(saved, key)) << "half a save: " << key << "; log " << log;
            }
            checked += whole ? 0 : static_cast<int>(inFlight.size());
        }
        for (const auto& [key, value] : saved) {
            EXPECT_EQ(Get(disk, key), value) << key << " was reported saved; log " << log;
            ++checked;
        }
        engine::log::Capture logs;
        auto store = engine::SqlitePrefStore::Open(file);
        EXPECT_TRUE(store->setAside().empty()) << "the store was set aside after a kill; log " << log;
        EXPECT_FALSE(store->leavesFileAlone());
    }

    // Kills at random moments, one data directory throughout: each start goes on
    // from what the last one saved.
    void RandomKills(const fs::path& data, int count, double longest) {
        Values saved;
        std::uniform_real_distribution<double> moment(0.05, longest);
        for (int i = 0; i < count && !HasFailure(); ++i) {
            const fs::path log = root / ("random-" + std::to_string(i) + ".log");
            ASSERT_TRUE(PlayAndKill(data, moment(random), 0, log)) << "the game ended by itself; log " << log;
            ExpectEverythingReported(saved, data, log);
        }
    }
};

TEST_F(KillNine, AtRandomMomentsEverySavedValueIsThere) { RandomKills(root / "data", Setting("NV_KILLS", 6), 12); }

// From a new player on, killed right after the 1st, 2nd, ... disk sync.
TEST_F(KillNine, AtEachDiskSyncEverySavedValueIsThere) {
    const int points = Setting("NV_SYNC_KILLS", 6);
    for (int n = 1; n <= points && !HasFailure(); ++n) {
        const fs::path data = root / ("sync-" + std::to_string(n));
        const fs::path log = root / ("sync-" + std::to_string(n) + ".log");
        if (!PlayAndKill(data, 0, n, log)) FAIL() << "no sync " << n << " in the time given; log " << log;
        Values saved;
        ExpectEverythingReported(saved, data, log);
    }
}

// A disk that fills up as the game plays: the saves it refuses are said once and
// kept for later, and what was saved before stays.
TEST_F(KillNine, OnAFullDiskEverySavedValueIsThere) {
    const fs::path data = root / "small";
    auto disk = MountedDir::Small(data, 64 * 1024);
    if (!disk) GTEST_SKIP() << "no right to mount";
    const int runs = std::max(3, Setting("NV_KILLS", 6) / 3);
    RandomKills(data, runs, 15);
    bool filled = false;
    for (int i = 0; i < runs; ++i) filled |= Says(root / ("random-" + std::to_string(i) + ".log"), "the disk is full");
    EXPECT_TRUE(filled) << "the disk never filled up";
}

// Saved progress on a read-only data directory is read and never touched.
TEST_F(KillNine, OnAReadOnlyDirectoryTheSavedProgressStays) {
    const fs::path data = root / "data";
    Values saved;
    const fs::path first = root / "first.log";
    ASSERT_TRUE(PlayAndKill(data, 6, 0, first));
    ExpectEverythingReported(saved, data, first);
    auto readOnly = MountedDir::ReadOnly(data);
    if (!readOnly) GTEST_SKIP() << "no right to mount";
    const Values before = OnDisk(data / "prefs.db");
    for (int i = 0; i < 3; ++i) {
        const fs::path log = root / ("read-only-" + std::to_string(i) + ".log");
        ASSERT_TRUE(PlayAndKill(data, 5, 0, log));
        EXPECT_EQ(OnDisk(data / "prefs.db"), before);
        EXPECT_FALSE(Says(log, "damaged")) << log;
        EXPECT_TRUE(Says(log, "it is read-only")) << log;
    }
}

}  // namespace
