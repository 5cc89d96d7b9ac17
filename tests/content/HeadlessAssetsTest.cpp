// A headless run lays out and plays everything and makes nothing it would not
// show or sound: no picture is painted, no text rasterised, no sound synthesised.
#include <gtest/gtest.h>

#include <set>

#include "content/art/Art.h"
#include "content/audio/GameSounds.h"
#include "engine/render/Graphics.h"
#include "support/GameSceneFixture.h"

namespace {

class HeadlessAssets : public testing_support::GameSceneFixture {};

TEST_F(HeadlessAssets, ALevelPlayedHeadlessPaintsAndSynthesisesNothing) {
    Load(1);
    PlayUntilControl();
    std::set<std::string> drawn, painted;
    for (int frame = 0; frame < 240; ++frame) {  // the guns fire, the wave comes in
        rt.Step();
        for (const engine::DrawItem& item : rt.graphics().lastFrame().items()) {
            if (item.texture == engine::Texture::White().get()) continue;
            drawn.insert(item.texture->name());
            if (item.texture->painted()) painted.insert(item.texture->name());
        }
    }
    EXPECT_GT(drawn.size(), 10u) << "pictures and texts were drawn";
    EXPECT_TRUE(drawn.contains("ShipFalcon"));
    EXPECT_TRUE(painted.empty()) << *painted.begin();
    int asked = 0;
    for (const auto* names : {&content::GameEffectNames(), &content::GameMusicNames()})
        for (const std::string& name : *names)
            if (const engine::AudioClipPtr clip = content::GameSoundBank().Find(name)) {
                ++asked;
                EXPECT_FALSE(clip->made()) << name;
            }
    EXPECT_GT(asked, 5) << "the scene took its sounds";
}

}  // namespace
