/*
 * Checks that saved preferences survive closing, damage, foreign rows, locks, and read-only or
 * full disks without the player's progress being overwritten. Most tests write through a
 * SqlitePrefStore and then look at the result from outside, either by reopening the file or
 * through a second SQLite connection that sees only what was committed. Captured log lines show
 * that the reason for a failure is told. The stores are closed before a reopening that has to
 * prove the value came from the file, and the disk tests skip themselves where mounting is not
 * allowed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefTransaction.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/DiskFaults.h"
#include "support/ScratchDir.h"

using namespace engine;
using testing_support::MountedDir;
namespace fs = std::filesystem;

namespace {

// A second program's connection to the same file.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    // Returns SQLite's result code, so a caller can assert that a lock or a table was really
    // obtained before the test goes on.
    int Run(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    // The integer stored under `key`, or -1.
    int Stored(const std::string& key) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // A missing row and a step that fails both give -1, so the tests store only values that
        // cannot be mistaken for it.
        const int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return v;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqlitePrefs : public ::testing::Test {
protected:
    testing_support::ScratchDir scratch{"prefs"};
    // The order of these members matters: dir refers into scratch, and file is built from dir, so
    // scratch has to be constructed first.
    const fs::path& dir = scratch.path();
    fs::path file = dir / "prefs.db";

    // A store holding Coins 120 and Energy 7, closed again.
    void SaveProgress() {
        // The store closes when this function returns, which leaves the file free for the locks,
        // mounts and mode changes that the tests make next.
        auto store = SqlitePrefStore::Open(file);
        store->SetInt("Coins", 120);
        store->SetInt("Energy", 7);
    }
    // Looks for "damaged" in the file names, the mark of a file that was moved aside. The tests
    // use it to prove that a healthy file was not taken for a broken one.
    bool AnythingSetAside() const {
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
        return false;
    }
};

TEST_F(SqlitePrefs, ValuesSurviveCloseAndReopen) {
    {
        // The inner block closes this store, so the values below can only come from the file.
        auto store = SqlitePrefStore::Open(file);
        ASSERT_TRUE(store);
        store->SetInt("Coins", 120);
        store->SetFloat("volume", 0.25f);
        store->SetString("Music", "Off");
        store->SetString("", "empty keys are keys too");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
    }
    auto store = SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Coins", 0), 120);
    EXPECT_FLOAT_EQ(store->GetFloat("volume", 0), 0.25f);
    EXPECT_EQ(store->GetString("Music", "On"), "Off");
    EXPECT_EQ(store->GetString("", "x"), "empty keys are keys too");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("never", 7), 7);
}

TEST_F(SqlitePrefs, GarbageFileIsKeptAsideAndStoreStillWorks) {
    {
        std::ofstream junk(file, std::ios::binary);
        // The bytes run 0, 37, 74 and so on, which is not the header of an SQLite file. The 4096
        // bytes are compared with the size of the kept file below.
        for (int i = 0; i < 4096; ++i) junk.put(static_cast<char>((i * 37) & 0xff));
    }
    log::Capture logs;
    auto store = SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(logs.Contains("is damaged"));
    ASSERT_FALSE(store->setAside().empty());
    EXPECT_TRUE(fs::exists(store->setAside())) << "the damaged file is kept, never deleted";
    EXPECT_EQ(fs::file_size(store->setAside()), 4096u);
    EXPECT_FALSE(store->HasKey("Coins"));
    store->SetInt("Coins", 5);
    // Closed first, so that the 5 read next has been through the new file that took the place of
    // the damaged one.
    store.reset();
    EXPECT_EQ(SqlitePrefStore::Open(file)->GetInt("Coins", 0), 5);
}

// A value stored with one type reads as the caller's default with another, in
// both stores.
TEST(PrefStores, TypeMismatchReadsAsDefault) {
    MemoryPrefStore mem;
    // The process id keeps test runs that go on at the same time out of each other's file.
    fs::path file = fs::path(::testing::TempDir()) / ("mismatch-" + std::to_string(::getpid()) + ".db");
    fs::remove(file);
    auto sql = SqlitePrefStore::Open(file);
    // Both stores go through the same steps by way of their common base, so a difference in how
    // they treat types fails here.
    for (PrefStore* s : {static_cast<PrefStore*>(&mem), static_cast<PrefStore*>(sql.get())}) {
        s->SetString("Energy", "5");
        s->SetInt("Music", 1);
        EXPECT_EQ(s->GetInt("Energy", -1), -1);
        EXPECT_EQ(s->GetString("Music", "On"), "On");
        // Even an integer is not widened to a float: the stored 1 reads as the default 2.5.
        EXPECT_EQ(s->GetFloat("Music", 2.5f), 2.5f);
        EXPECT_TRUE(s->HasKey("Music"));
    }
    sql.reset();
    fs::remove(file);
}

// Rows that another program (or a damaged write) left: each is kept when it
// makes sense, and otherwise left out with a line in the log; the file is not
// "damaged" and stays in use.
TEST_F(SqlitePrefs, RowsOfAnotherProgramAreReadAsFarAsTheyMakeSense) {
    {
        OtherProgram other(file);
        // The table has no key constraint and its value column has no type, so SQLite accepts the
        // NULL key and keeps the mismatched values as they are inserted.
        ASSERT_EQ(other.Run("CREATE TABLE prefs (key TEXT, kind TEXT, value)"), SQLITE_OK);
        // Two of the numbers fail by their size and not by their type: 5000000000 is above
        // 2147483647, the largest 32-bit integer, and 1e300 is above the largest float, about
        // 3.4e38.
        ASSERT_EQ(other.Run("INSERT INTO prefs VALUES (NULL, 'i', 5), ('Coins', NULL, 7), ('Energy', 'i', 'abc'), "
                            "('levelStar_0', 'i', 5000000000), ('volume', 'f', 'loud'), ('Music', 's', NULL), "
                            "('odd', 'q', 1), ('levelPassed', 'i', 4), ('Sound', 's', 'Off'), ('pitch', 'f', 1e300)"),
                  SQLITE_OK);
    }
    log::Capture logs;
    auto store = SqlitePrefStore::Open(file);
    EXPECT_FALSE(AnythingSetAside());
    EXPECT_EQ(store->GetInt("levelPassed", 0), 4);
    EXPECT_EQ(store->GetString("Sound", "On"), "Off");
    const struct {
        const char* key;
        const char* logged;
    } leftOut[] = {
        {"", "without a key"},
        {"Coins", "'Coins' has no kind; ignored"},
        {"Energy", "'Energy' should hold a whole number of 32 bits but holds text 'abc'"},
        {"levelStar_0", "'levelStar_0' should hold a whole number of 32 bits but holds an integer '5000000000'"},
        {"volume", "'volume' should hold a number but holds text 'loud'"},
        {"Music", "'Music' should hold text but holds nothing (NULL)"},
        {"odd", "'odd' has an unknown kind 'q'"},
        {"pitch", "'pitch' should hold a number"},
    };
    for (const auto& c : leftOut) {
        EXPECT_FALSE(store->HasKey(c.key)) << c.key;
        EXPECT_TRUE(logs.Contains(c.logged)) << c.logged;
    }
    // Coins already has a row without a kind in this table. The new value has to win over that row
    // when the file is read again.
    store->SetInt("Coins", 3);
    store.reset();
    EXPECT_EQ(SqlitePrefStore::Open(file)->GetInt("Coins", 0), 3) << "the file stays in use";
}

TEST(PrefStores, AValueOfTheWrongTypeIsLoggedOnceAndReadsAsTheDefault) {
    MemoryPrefStore store;
    store.SetString("Energy", "5");
    log::Capture logs;
    EXPECT_EQ(store.GetInt("Energy", 5), 5);
    // The second read repeats the mismatch on purpose: it must give the default again but add no
    // second line to the log.
    EXPECT_EQ(store.GetInt("Energy", 5), 5);
    const auto lines = logs.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find(
                                           "'Energy' holds a string ('5') where an integer is expected; using the "
                                           "default 5") != std::string::npos;
                            }),
              1);
}

TEST_F(SqlitePrefs, ATransactionReachesTheDiskWhole) {
    auto store = SqlitePrefStore::Open(file);
    OtherProgram other(file);
    // Opening the store may have committed already, so the test compares with this count and not
    // with zero.
    const int before = store->commits();
    {
        PrefTransaction outer(*store);
        store->SetInt("Coins", 50);
        {
            PrefTransaction inner(*store);
            store->SetInt("Energy", 9);
        }
        EXPECT_EQ(store->GetInt("Energy", 0), 9) << "the game reads its writes at once";
        // The other connection cannot see uncommitted rows. Had the end of the inner transaction
        // committed, this would read 9 instead of -1.
        EXPECT_EQ(other.Stored("Energy"), -1) << "an inner transaction joins the outer one";
        EXPECT_EQ(other.Stored("Coins"), -1);
    }
    EXPECT_EQ(other.Stored("Coins"), 50);
    EXPECT_EQ(other.Stored("Energy"), 9);
    EXPECT_EQ(store->commits(), before + 1);
}

TEST_F(SqlitePrefs, AFileLockedAtStartIsLeftAloneNeverOverwritten) {
    SaveProgress();
    OtherProgram other(file);
    // The lock is taken before the store opens, and the 121 is still uncommitted then. If the
    // store wrote its own values or set the file aside, the change made by the other program would
    // be lost.
    ASSERT_EQ(
        other.Run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 121 WHERE key = 'Coins'"),
        SQLITE_OK);
    log::Capture logs;
    {
        auto store = SqlitePrefStore::Open(file);
        EXPECT_TRUE(store->leavesFileAlone());
        EXPECT_TRUE(logs.Contains("another program holds a lock on it"));
        store->SetInt("Coins", 0);  // a new player's start must not reach the file
        // The commit comes while the store is still open, so the store closes after it. Closing
        // must not write the 0 either, which is why 121 is expected below.
        other.Run("COMMIT");
    }
    EXPECT_FALSE(logs.Contains("damaged"));
    EXPECT_FALSE(AnythingSetAside());
    EXPECT_EQ(other.Stored("Coins"), 121);
    EXPECT_EQ(other.Stored("Energy"), 7);
}

TEST_F(SqlitePrefs, WritesRefusedWhileLockedAreSavedWhenTheLockGoes) {
    auto store = SqlitePrefStore::Open(file);
    OtherProgram other(file);
    ASSERT_EQ(other.Run("BEGIN EXCLUSIVE"), SQLITE_OK);
    log::Capture logs;
    store->SetInt("Coins", 10);
    store->SetInt("Energy", 4);
    // The write fails on disk but not for the game: the value stays in memory and is read back as
    // 10, while saved() tells that the file lags behind.
    EXPECT_FALSE(store->saved());
    EXPECT_EQ(store->GetInt("Coins", 0), 10);
    const auto lines = logs.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("cannot save") != std::string::npos; }),
              1)
        << "said once, not at every write";
    other.Run("COMMIT");
    // This write also carries the two that were refused: after it the file holds Coins 10 and
    // Energy 4, not just the new key.
    store->SetInt("levelPassed", 1);
    EXPECT_TRUE(store->saved());
    EXPECT_TRUE(logs.Contains("saved to"));
    EXPECT_EQ(other.Stored("Coins"), 10);
    EXPECT_EQ(other.Stored("Energy"), 4);
}

// A healthy file on a read-only disk, in either journal mode: every value is
// read, nothing is set aside, the log says why nothing is saved, and what was
// kept meanwhile is saved once the disk can be written again.
TEST_F(SqlitePrefs, AReadOnlyDiskIsReadAndWrittenLater) {
    for (const char* mode : {"DELETE", "WAL"}) {
        SCOPED_TRACE(mode);
        scratch.Clear();
        SaveProgress();
        // WAL mode is recorded in the file itself, so it still holds when the store opens it. The
        // temporary connection closes at the end of this statement, before the folder becomes
        // read-only.
        OtherProgram(file).Run(std::string("PRAGMA journal_mode=") + mode);
        auto readOnly = MountedDir::ReadOnly(dir);
        if (!readOnly) GTEST_SKIP() << "no right to mount";
        log::Capture logs;
        auto store = SqlitePrefStore::Open(file);
        EXPECT_FALSE(store->leavesFileAlone());
        EXPECT_EQ(store->GetInt("Coins", 0), 120);
        EXPECT_EQ(store->GetInt("Energy", 0), 7);
        store->SetInt("Coins", 200);
        EXPECT_TRUE(logs.Contains("it is read-only"));
        EXPECT_FALSE(logs.Contains("damaged"));
        // The disk has to be writable again before Flush, which then saves the 200 that was held
        // in memory.
        readOnly->Undo();
        EXPECT_TRUE(store->Flush());
        store.reset();
        EXPECT_FALSE(AnythingSetAside());
        EXPECT_EQ(OtherProgram(file).Stored("Coins"), 200);
    }
}

TEST_F(SqlitePrefs, AFullDiskKeepsTheFileAndSavesWhenThereIsRoom) {
    // The small disk is mounted before any progress is saved, so that the file lies on it and
    // shares its 256 KiB with the filler.
    auto disk = MountedDir::Small(dir, 256 * 1024);
    if (!disk) GTEST_SKIP() << "no right to mount";
    SaveProgress();
    auto store = SqlitePrefStore::Open(file);
    const fs::path filler = dir / "filler";
    {
        std::ofstream fill(filler, std::ios::binary);
        const std::string block(4096, 'x');
        // Writes blocks until the stream fails, which is how the test knows that no room is left.
        while (fill.write(block.data(), block.size())) {
        }
    }
    log::Capture logs;
    // A value of 64 KiB needs new pages, so it cannot fit into room left over inside the database
    // file. The small Coins write after it has to wait as well.
    store->SetString("big", std::string(64 * 1024, 'y'));
    store->SetInt("Coins", 300);
    EXPECT_TRUE(logs.Contains("the disk is full"));
    EXPECT_FALSE(store->saved());
    EXPECT_EQ(OtherProgram(file).Stored("Coins"), 120) << "what was saved stays";

    // A new start on the full disk still reads the saved progress.
    EXPECT_EQ(SqlitePrefStore::Open(file)->GetInt("Coins", 0), 120);
    fs::remove(filler);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(OtherProgram(file).Stored("Coins"), 300);
    store.reset();
    EXPECT_FALSE(AnythingSetAside());
}

}  // namespace
