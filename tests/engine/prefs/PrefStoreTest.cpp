#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SqlitePrefs : public ::testing::Test {
protected:
    fs::path dir = fs::path(::testing::TempDir()) / ("prefs-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "prefs.db";
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SqlitePrefs, ValuesSurviveCloseAndReopen) {
    {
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
    fs::create_directories(dir);
    {
        std::ofstream junk(file, std::ios::binary);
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
    store.reset();
    EXPECT_EQ(SqlitePrefStore::Open(file)->GetInt("Coins", 0), 5);
}

// A value stored with one type reads as the caller's default with another, in
// both stores.
TEST(PrefStores, TypeMismatchReadsAsDefault) {
    MemoryPrefStore mem;
    fs::path file = fs::path(::testing::TempDir()) / ("mismatch-" + std::to_string(::getpid()) + ".db");
    fs::remove(file);
    auto sql = SqlitePrefStore::Open(file);
    for (PrefStore* s : {static_cast<PrefStore*>(&mem), static_cast<PrefStore*>(sql.get())}) {
        s->SetString("Energy", "5");
        s->SetInt("Music", 1);
        EXPECT_EQ(s->GetInt("Energy", -1), -1);
        EXPECT_EQ(s->GetString("Music", "On"), "On");
        EXPECT_EQ(s->GetFloat("Music", 2.5f), 2.5f);
        EXPECT_TRUE(s->HasKey("Music"));
    }
    sql.reset();
    fs::remove(file);
}

}  // namespace
