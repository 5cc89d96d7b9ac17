// The game's templates as the runs see them.
#include <gtest/gtest.h>

#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "engine/core/Core.h"
#include "engine/runtime/Runtime.h"

namespace {

// A template is built once per program, whenever something first reads it. If
// building it drew from the run's generator, a seed would replay a different run
// depending on the runs before it in the same program.
TEST(Prefabs, ReadingATemplateDrawsNothingFromTheRun) {
    auto firstDraw = [](bool readTemplates) {
        engine::RuntimeOptions options;
        options.seed = 42;
        engine::Runtime rt(std::move(options));
        if (readTemplates) {
            content::PrefabSet fresh;  // templates no one has read yet
            content::AddEffectPrefabs(fresh);
            content::AddShotPrefabs(fresh);
            content::AddPickupPrefabs(fresh);
            content::AddEnemyPrefabs(fresh);
            content::AddPlanetPrefabs(fresh);
            const content::NameCatalogue names = fresh.Catalogue();
            for (const auto* kind : {&names.enemies, &names.asteroids, &names.bonuses, &names.planets})
                for (const std::string& name : *kind) fresh.Get(name).Template();
        }
        return engine::Random::value();
    };
    EXPECT_EQ(firstDraw(true), firstDraw(false));
}

}  // namespace
