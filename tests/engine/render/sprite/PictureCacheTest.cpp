// Pictures kept on disk: read back as they were painted, found again only by
// the same recipe and version, and never trusted when the file is damaged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/sprite/PictureCache.h"
#include "engine/render/sprite/SpriteFactory.h"

using engine::PictureCache;
namespace fs = std::filesystem;

namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    // Also clears what a killed run with the same process id may have left behind.
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // A 3 x 2 picture whose bytes say which painting made it; counts the paintings.
    PictureCache::Paint Painter(uint8_t seed) {
        // The painter counts through the fixture's pointer, so it must not be called after the
        // test has ended.
        return [this, seed] {
            ++painted;
            std::vector<uint8_t> px(3 * 2 * 4);
            // The first byte equals the seed, which lets a test tell from element 0 which painting
            // it was given.
            for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(seed + i);
            return px;
        };
    }
    std::vector<uint8_t> Fetch(const PictureCache& cache, const std::string& recipe, uint8_t seed = 7) {
        // Name and size are fixed here, so the tests vary only the recipe, the version and the
        // seed.
        return cache.Fetch("Ship", recipe, 3, 2, Painter(seed));
    }
    std::vector<fs::path> Entries() const {
        std::vector<fs::path> files;
        // The iterator throws when the folder does not exist, so call this only once a picture has
        // been stored.
        for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
        return files;
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path dir = fs::path(::testing::TempDir()) / ("picture-cache-" + std::to_string(::getpid()));
    int painted = 0;
};

TEST_F(PictureCacheTest, APictureIsPaintedOnceAndThenReadBackAsItWasPainted) {
    const PictureCache cache(dir, "v1");
    EXPECT_FALSE(fs::exists(dir)) << "nothing is made before a picture is painted";
    const auto first = Fetch(cache, "1 x 1");
    EXPECT_EQ(painted, 1);
    ASSERT_EQ(Entries().size(), 1u);
    // A second cache object on the same folder stands for a later run of the program.
    const PictureCache nextRun(dir, "v1");
    // Painting with seed 99 would give other bytes, so equal pictures prove that the file was
    // read.
    EXPECT_EQ(Fetch(nextRun, "1 x 1", 99), first) << "read back, not painted again";
    EXPECT_EQ(painted, 1);
    for (const fs::path& file : Entries()) EXPECT_EQ(file.extension(), ".pic") << "no temporary file is left";
}

TEST_F(PictureCacheTest, AChangedRecipeOrVersionMakesANewEntryInPlaceOfTheOld) {
    Fetch(PictureCache(dir, "v1"), "1 x 1", 1);
    const fs::path old = PictureCache(dir, "v1").EntryFor("Ship", "1 x 1");
    struct Case {
        const char* version;
        const char* recipe;
    };
    // The cases build on each other: the second starts with the entry the first one left, so each
    // has exactly one older entry to replace.
    for (const Case& c : {Case{"v1", "2 x 1"}, Case{"v2", "2 x 1"}}) {
        SCOPED_TRACE(std::string(c.version) + " " + c.recipe);
        const PictureCache cache(dir, c.version);
        const int before = painted;
        EXPECT_EQ(Fetch(cache, c.recipe, 2)[0], 2) << "painted by the new recipe";
        EXPECT_EQ(painted, before + 1);
        EXPECT_NE(cache.EntryFor("Ship", c.recipe), old);
        // Comparing the whole folder shows both that the new entry is there and that nothing else
        // is.
        EXPECT_EQ(Entries(), std::vector<fs::path>{cache.EntryFor("Ship", c.recipe)}) << "the older entry is gone";
    }
    const PictureCache other(dir, "v2");
    other.Fetch("Shield", "2 x 1", 3, 2, Painter(5));
    EXPECT_EQ(Entries().size(), 2u) << "another picture's entry stays";
}

TEST_F(PictureCacheTest, ADamagedEntryIsPaintedAgainWithALogLineAndReplaced) {
    const PictureCache cache(dir, "v1");
    const auto good = Fetch(cache, "1 x 1");
    const fs::path file = cache.EntryFor("Ship", "1 x 1");
    std::string original;
    {
        // The inner block closes the file before the loop below overwrites it.
        std::ifstream in(file, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    struct Damage {
        const char* what;
        std::string bytes;
        const char* logged;
    };
    std::string flipped = original, header = original, bigger = original;
    // Changes one bit of the last byte and keeps the length, so the size check passes and only the
    // checksum can notice.
    flipped.back() ^= 0x40;
    // The length stays right here too, so it is the header check that has to refuse the file.
    header[2] = 'X';
    bigger += "more";
    const Damage damages[] = {
        {"empty", "", "its size is wrong"},
        {"cut short", original.substr(0, original.size() - 5), "its size is wrong"},
        {"too long", bigger, "its size is wrong"},
        {"a pixel changed", flipped, "its checksum is wrong"},
        {"another header", header, "its header is not this picture's"},
    };
    // Every round ends with the entry rebuilt, so the next kind of damage again starts from a good
    // state.
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // The temporary stream closes at the end of this statement, so the damaged bytes are on
        // disk before Fetch reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << d.bytes;
        engine::log::Capture logs;
        const int before = painted;
        EXPECT_EQ(Fetch(cache, "1 x 1"), good);
        EXPECT_EQ(painted, before + 1) << "never trusted";
        EXPECT_TRUE(logs.Contains("is damaged (" + std::string(d.logged) + ")"));
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), original)
            << "rebuilt whole";
    }
}

TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenOnlyCostsThePainting) {
    // A plain file in the folder's place makes writing fail for any user, whereas a read-only
    // folder would not stop root.
    std::ofstream(dir) << "a file where the folder should be";
    const PictureCache cache(dir, "v1");
    engine::log::Capture logs;
    EXPECT_EQ(Fetch(cache, "1 x 1")[0], 7);
    EXPECT_EQ(Fetch(cache, "1 x 1")[0], 7);
    // Nothing could be stored, so both fetches had to paint.
    EXPECT_EQ(painted, 2);
    EXPECT_TRUE(logs.Contains("Not a directory")) << "the reason is the disk's";
    const auto lines = logs.lines();
    // Two writes failed, but the message may appear only once for the cache.
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("picture cache: cannot write in") != std::string::npos; }),
              1)
        << "said once";
    fs::remove(dir);
}

TEST_F(PictureCacheTest, OpeningRemovesTheTemporaryFilesOfKilledWritesButNoLiveOne) {
    const PictureCache cache(dir, "v1");
    Fetch(cache, "1 x 1");
    const fs::path entry = cache.EntryFor("Ship", "1 x 1");
    // One minute past the limit, so the file counts as abandoned however long the test takes.
    const auto longAgo = fs::file_time_type::clock::now() - PictureCache::kAbandonedAfter - std::chrono::minutes(1);
    struct File {
        std::string name;
        bool old;
        bool kept;
    };
    // The stem drops the entry's extension, so these names belong to the same picture as the real
    // entry.
    const std::string temporary = entry.stem().string() + ".pic.tmp-";
    const File files[] = {
        {temporary + "4242-0", true, false},  // killed mid-write
        {"Shield.0123456789abcdef.pic.tmp-4243-7", true, false},
        {temporary + "4244-1", false, true},  // a writer may still own it
        {entry.filename().string(), true, true},
        {"notes.txt", true, true},  // not the cache's
    };
    for (const File& f : files) {
        // The real entry is already there and must keep its content, as it is fetched again below.
        if (!fs::exists(dir / f.name)) std::ofstream(dir / f.name) << "half a picture";
        if (f.old) fs::last_write_time(dir / f.name, longAgo);
    }
    engine::log::Capture logs;
    // The cleaning is done by the constructor, so opening the folder is all it takes.
    const PictureCache reopened(dir, "v1");
    for (const File& f : files) EXPECT_EQ(fs::exists(dir / f.name), f.kept) << f.name;
    // Two rows above have kept set to false.
    EXPECT_TRUE(logs.Contains("removed 2 temporary files left by interrupted writes"));
    EXPECT_EQ(Fetch(reopened, "1 x 1"), Fetch(cache, "1 x 1")) << "the old entry is still good";
    // Both fetches read the stored entry, so the count still stands at the first painting.
    EXPECT_EQ(painted, 1);
}

TEST_F(PictureCacheTest, TheSpriteFactoryKeepsWhatItPaintsInTheCacheItIsGiven) {
    engine::SpriteFactory::UseDiskCache(std::make_shared<PictureCache>(dir, "v1"));
    const engine::SpriteFormat format{{0.5f, 0.25f}, 32, {0.5f, 0}};
    const auto sprite = engine::SpriteFactory::Get("test.cached-dot", format, [](engine::SpritePainter& p) {
        p.Fill(engine::Shape::Circle({0, 0.1f}, 0.1f), engine::Color::White());
    });
    // The factory's cache is shared by the whole process, so it is taken away before other tests
    // run. The sprite made above still stores its picture in the cache that was set when it was
    // made.
    engine::SpriteFactory::UseDiskCache(nullptr);
    EXPECT_FALSE(fs::exists(dir)) << "made, but not yet painted";
    // Asking for the pixels is what paints the picture and writes it to the folder.
    const auto& pixels = sprite->texture()->pixels();
    const PictureCache reader(dir, "v1");
    // The paint function given here fails the test, as it is called only when no fitting entry is
    // found. The recipe must come from the same format for the entry to match.
    const auto stored = reader.Fetch("test.cached-dot", engine::SpriteFactory::RecipeOf(format),
                                     sprite->texture()->width(), sprite->texture()->height(), [] {
                                         ADD_FAILURE() << "the factory stored its picture";
                                         return std::vector<uint8_t>{};
                                     });
    EXPECT_EQ(stored, pixels);
}

}  // namespace
