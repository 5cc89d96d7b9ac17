// The kill -9 harness: the game plays headless, going through the hangar and
// winning level after level (the soak, on quick levels), and is killed with
// SIGKILL at random moments and right after each of its disk syncs. After every
// kill the store must open as it is, and hold every value the game had reported
// saved; a save in flight is there whole or not at all. And what the player
// holds (coins, energy, ships, boosters), read back as the game reads it, must
// be what the game held after its last change that reached the disk: a
// purchase, a video's reward or a win is there whole or not at all, never paid
// twice or half. The same runs on a disk that fills up and on a read-only data
// directory.
//
// What is checked is every save the game's log reports ("preferences: saving"
// and "saved", at --log-level debug), and every change of the holdings it
// reports ("progress: ...; holds ..."), whatever made it.
//
// NV_KILLS sets how many random kills (four by default, for CI;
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

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/runtime/Runtime.h"
#include "game/frontend/SceneList.h"
#include "game/progress/GalaxyManager.h"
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

// A change of what the player holds, as the log tells it, and the first save
// after it, which carries it to the disk.
struct Change {
    std::string what, holds;
    std::size_t save;
};

struct RunLog {
    std::vector<Save> saves;
    std::vector<Change> changes;
};

RunLog Read(const fs::path& log) {
    RunLog run;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (auto at = line.find("preferences: saving "); at != std::string::npos) {
            run.saves.push_back({ParseList(line.substr(at + 20)), false});
        } else if (line.find("preferences: saved ") != std::string::npos && !run.saves.empty()) {
            run.saves.back().reported = true;
        } else if (auto change = line.find("progress: "), holds = line.find("; holds ");
                   change != std::string::npos && holds != std::string::npos) {
            const std::string what = line.substr(change + 10, holds - change - 10);
            run.changes.push_back({what.substr(0, what.find(':')), line.substr(holds + 8), run.saves.size()});
        }
    }
    return run;
}

// What the player holds in `file`, as the game reads it when it starts: its
// start-up scene on a copy (a new player's first start writes).
std::string HoldingsIn(const fs::path& file, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const char* suffix : {"", "-wal"}) {
        const fs::path from = file.string() + suffix;
        if (fs::exists(from)) fs::copy_file(from, scratch / ("prefs.db" + std::string(suffix)));
    }
    engine::log::Capture logs;
    engine::RuntimeOptions options;
    options.prefs = engine::SqlitePrefStore::Open(scratch / "prefs.db");
    engine::Runtime runtime(std::move(options));
    runtime.SetBuildList(content::BuildList());
    runtime.LoadScene(game::scenes::kStartup);
    runtime.Step();
    return game::GalaxyManager::instance ? game::GalaxyManager::instance->Holdings() : "(no progress store)";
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

using Clock = std::chrono::steady_clock;

class KillNine : public ::testing::Test {
protected:
    fs::path root = fs::path(::testing::TempDir()) / ("kill9-" + std::to_string(::getpid()));
    std::mt19937 random{std::random_device{}()};
    int kills = 0, checked = 0, purchases = 0, rewards = 0, wins = 0;

    // The game plays quick levels (scouts that circle and never fire): a
    // hangar visit and a win every second or so, each with its saves.
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "content");
        fs::create_directory_symlink(content::ContentDirectory() + "/lang", root / "content" / "lang");
        fs::create_directory_symlink(std::string(NV_TEST_DATA_DIR) + "/calm", root / "content" / "levels");
    }
    void TearDown() override {
        std::printf("kill -9: %d kills, %d saved values checked; %d purchases, %d rewards and %d wins saved\n", kills,
                    checked, purchases, rewards, wins);
        fs::remove_all(root);
    }

    // The game on `data`, its log in `log`; killed by its own Nth disk sync
    // when `atSync` is above 0.
    pid_t Launch(const fs::path& data, int atSync, const fs::path& log) {
        const std::string seed = std::to_string(random() % 1000 + 1);
        const pid_t pid = fork();
        if (pid != 0) return pid;
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        setenv("NV_CONTENT_DIR", (root / "content").c_str(), 1);
        if (atSync > 0) {
            setenv("LD_PRELOAD", NV_SYNC_KILLER, 1);
            setenv("NV_KILL_AT_SYNC", std::to_string(atSync).c_str(), 1);
            // A sanitizer build wants its runtime first; the killer comes before it.
            const char* asan = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
        }
        execl(NV_GAME_BINARY, NV_GAME_BINARY, "--soak", "600", "--seed", seed.c_str(), "--data-dir", data.c_str(),
              "--ads", "ok", "--network", "on", "--log-level", "debug", static_cast<char*>(nullptr));
        _exit(127);
    }

    // Waits for the game `pid`; kills it `seconds` after it first saves (so that
    // every kill falls among saves), when `seconds` is given. True if it ended
    // by SIGKILL.
    bool AwaitKill(pid_t pid, const fs::path& log, std::optional<double> seconds) {
        const Clock::time_point start = Clock::now();
        std::optional<Clock::time_point> deadline;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            const Clock::time_point now = Clock::now();
            if (!deadline && seconds && (Says(log, "preferences: saving") || now - start > kSlowestStart))
                deadline = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds));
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

    bool PlayAndKill(const fs::path& data, double seconds, const fs::path& log) {
        return AwaitKill(Launch(data, 0, log), log, seconds);
    }

    static bool Says(const fs::path& log, const std::string& text) {
        std::ifstream in(log);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.find(text) != std::string::npos;
    }

    // Checks the store after a kill against what the game said, and carries
    // what is now saved into `saved`, and what the player now holds into `holds`.
    void ExpectEverythingReported(Values& saved, std::string& holds, const fs::path& data, const fs::path& log) {
        const RunLog run = Read(log);
        const std::vector<Save>& saves = run.saves;
        std::size_t onDisk = 0;  // saves up to this one reached the disk
        for (std::size_t i = 0; i < saves.size(); ++i) {
            if (!saves[i].reported) continue;
            for (const auto& [key, value] : saves[i].values) saved[key] = value;
            onDisk = i + 1;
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
            if (whole) onDisk = saves.size();
            checked += whole ? 0 : static_cast<int>(inFlight.size());
        }
        for (const auto& [key, value] : saved) {
            EXPECT_EQ(Get(disk, key), value) << key << " was reported saved; log " << log;
            ++checked;
        }
        for (const Change& change : run.changes) {
            if (change.save >= onDisk) break;
            holds = change.holds;
            purchases += change.what.find("bought") != std::string::npos;
            rewards += change.what == "a reward";
            wins += change.what.find("rewards of level") != std::string::npos;
        }
        EXPECT_EQ(HoldingsIn(file, root / "reload"), holds)
            << "after the kill the player holds other than after the last change saved; log " << log;
        engine::log::Capture logs;
        auto store = engine::SqlitePrefStore::Open(file);
        EXPECT_TRUE(store->setAside().empty()) << "the store was set aside after a kill; log " << log;
        EXPECT_FALSE(store->leavesFileAlone());
    }

    // Kills at random moments, one data directory throughout: each start goes on
    // from what the last one saved.
    void RandomKills(const fs::path& data, int count, double longest) {
        Values saved;
        std::string holds = HoldingsIn(data / "prefs.db", root / "reload");
        std::uniform_real_distribution<double> moment(0.05, longest);
        for (int i = 0; i < count && !HasFailure(); ++i) {
            const fs::path log = root / ("random-" + std::to_string(i) + ".log");
            ASSERT_TRUE(PlayAndKill(data, moment(random), log)) << "the game ended by itself; log " << log;
            ExpectEverythingReported(saved, holds, data, log);
        }
    }

    // Kills right after the 1st, 2nd, ... disk sync of a game that starts on
    // `start` (the stored values), each in a directory of its own; as many at
    // once as there are cores.
    void SyncKills(const std::string& name, const std::map<std::string, int>& start) {
        const int points = Setting("NV_SYNC_KILLS", 12);
        const int together = std::max(1u, std::thread::hardware_concurrency());
        for (int first = 1; first <= points && !HasFailure(); first += together) {
            std::vector<std::pair<int, pid_t>> games;
            for (int n = first; n < first + together && n <= points; ++n) {
                const fs::path data = root / (name + "-" + std::to_string(n));
                if (!start.empty()) Seed(data / "prefs.db", start);
                games.emplace_back(n, Launch(data, n, root / (name + "-" + std::to_string(n) + ".log")));
            }
            for (const auto& [n, pid] : games) {
                const fs::path data = root / (name + "-" + std::to_string(n));
                const fs::path log = root / (name + "-" + std::to_string(n) + ".log");
                if (!AwaitKill(pid, log, std::nullopt)) {
                    ADD_FAILURE() << "no sync " << n << " in the time given; log " << log;
                    continue;
                }
                Values saved;
                for (const auto& [key, value] : start) saved[key] = std::to_string(value);
                std::string holds = HoldingsOf(start);
                ExpectEverythingReported(saved, holds, data, log);
            }
        }
    }

    static void Seed(const fs::path& file, const std::map<std::string, int>& start) {
        auto store = engine::SqlitePrefStore::Open(file);
        for (const auto& [key, value] : start) store->SetInt(key, value);
    }

    // What a player starting on these stored values holds.
    std::string HoldingsOf(const std::map<std::string, int>& start) {
        const fs::path file = root / "start" / "prefs.db";
        fs::remove_all(file.parent_path());
        Seed(file, start);
        return HoldingsIn(file, root / "reload");
    }
};

TEST_F(KillNine, AtRandomMomentsEverySavedValueIsThere) { RandomKills(root / "data", Setting("NV_KILLS", 4), 2.5); }

// Killed right after each disk sync: from a new player on (the store is made),
// and from a player with coins to spend, whose first syncs are a video's
// reward, a booster, a ship and the take-off, then a win.
TEST_F(KillNine, AtEachDiskSyncEverySavedValueIsThere) {
    SyncKills("new", {});
    const int purchasesBefore = purchases, rewardsBefore = rewards, winsBefore = wins;
    SyncKills("rich", {{"Coins", 1000}, {"Energy", 3}});
    EXPECT_GT(purchases, purchasesBefore) << "no kill fell after a purchase";
    EXPECT_GT(rewards, rewardsBefore) << "no kill fell after a video's reward";
    EXPECT_GT(wins, winsBefore) << "no kill fell after a win";
}

// A disk that fills up as the game plays: the saves it refuses are said once and
// kept for later, and what was saved before stays.
TEST_F(KillNine, OnAFullDiskEverySavedValueIsThere) {
    const fs::path data = root / "small";
    auto disk = MountedDir::Small(data, 64 * 1024);
    if (!disk) GTEST_SKIP() << "no right to mount";
    const int runs = 3;
    RandomKills(data, runs, 3);
    bool filled = false;
    for (int i = 0; i < runs; ++i) filled |= Says(root / ("random-" + std::to_string(i) + ".log"), "the disk is full");
    EXPECT_TRUE(filled) << "the disk never filled up";
}

// Saved progress on a read-only data directory is read and never touched.
TEST_F(KillNine, OnAReadOnlyDirectoryTheSavedProgressStays) {
    const fs::path data = root / "data";
    Values saved;
    std::string holds = HoldingsIn(data / "prefs.db", root / "reload");
    const fs::path first = root / "first.log";
    ASSERT_TRUE(PlayAndKill(data, 1.5, first));
    ExpectEverythingReported(saved, holds, data, first);
    auto readOnly = MountedDir::ReadOnly(data);
    if (!readOnly) GTEST_SKIP() << "no right to mount";
    const Values before = OnDisk(data / "prefs.db");
    for (int i = 0; i < 3; ++i) {
        const fs::path log = root / ("read-only-" + std::to_string(i) + ".log");
        ASSERT_TRUE(PlayAndKill(data, 0.3, log));
        EXPECT_EQ(OnDisk(data / "prefs.db"), before);
        EXPECT_EQ(HoldingsIn(data / "prefs.db", root / "reload"), holds) << log;
        EXPECT_FALSE(Says(log, "damaged")) << log;
        EXPECT_TRUE(Says(log, "it is read-only")) << log;
    }
}

}  // namespace
