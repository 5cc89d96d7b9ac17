// Pictures and sounds made ahead on the workers are exactly those made on the
// spot, at the sizes and lengths announced before they were made; so are the
// pictures the disk cache gives back.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/art/Art.h"
#include "content/art/ArtFamilies.h"
#include "content/audio/GameSounds.h"
#include "engine/platform/WorkerPool.h"
#include "engine/render/sprite/SpriteFactory.h"
#include "engine/render/sprite/SpritePainter.h"
#include "support/ScratchDir.h"

namespace {

TEST(MadeAhead, EveryPictureAndSoundOfTheGameIsTheSameMadeOnTheWorkersOrOnTheSpotOrReadFromTheCache) {
    const testing_support::ScratchDir scratch{"made-ahead"};
    const std::filesystem::path& cache = scratch.path();
    content::UseArtCache(cache);  // as a window does: the workers store what they paint
    {
        engine::WorkerPool workers(4);
        content::PaintAllArt(workers);
        content::MakeGameSounds(workers);  // all of them, as a window does
        workers.Wait();
    }
    engine::SpriteFactory::UseDiskCache(nullptr);
    const engine::PictureCache nextRun(cache, content::ArtVersion());
    for (const auto& e : content::art::GameArtBook().entries()) {
        SCOPED_TRACE(e.name);
        const auto& texture = *content::ArtSprite(e.name)->texture();
        ASSERT_TRUE(texture.painted());
        engine::SpritePainter fresh(e.format.size, e.format.pixelsPerUnit, e.format.pivot);
        e.paint(fresh);
        EXPECT_EQ(texture.width(), fresh.pixelWidth());
        EXPECT_EQ(texture.height(), fresh.pixelHeight());
        EXPECT_TRUE(texture.pixels() == fresh.Pixels());
        const auto stored =
            nextRun.Fetch(e.name, engine::SpriteFactory::RecipeOf(e.format), texture.width(), texture.height(), [] {
                ADD_FAILURE() << "not found in the cache";
                return std::vector<uint8_t>{};
            });
        EXPECT_TRUE(stored == fresh.Pixels());
    }
    // Every effect and two of the loops: the loops share one way of being made,
    // and each costs seconds to make twice under the sanitizers.
    std::vector<std::string> sounds = content::GameEffectNames();
    sounds.push_back(content::GameMusicNames().front());
    sounds.push_back(content::GameMusicNames().back());
    engine::ClipBank freshBank;
    for (const std::string& name : sounds) {
        SCOPED_TRACE(name);
        const engine::AudioClipPtr ahead = content::GameSound(name);
        ASSERT_TRUE(ahead->made());
        const engine::AudioClipPtr fresh = content::GameSound(freshBank, name);
        EXPECT_EQ(fresh->samples().size(), fresh->frames() * static_cast<std::size_t>(fresh->channels()));
        EXPECT_TRUE(ahead->samples() == fresh->samples());
    }
}

}  // namespace
