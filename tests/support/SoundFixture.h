// The audio service as the start-up scene sets it up — three channels and a
// clip for every field, each clip named after its field — over the null audio
// backend, which records every play.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/runtime/Runtime.h"
#include "game/services/SoundManager.h"

namespace testing_support {

class SoundFixture : public ::testing::Test {
protected:
    engine::Runtime rt;
    game::SoundManager* sound = nullptr;

    void SetUp() override;
    engine::NullAudioBackend& audio() { return dynamic_cast<engine::NullAudioBackend&>(rt.audio()); }
    // The clip of the newest play on `channel` ("Music", "UI", "FX"); "" without one.
    std::string LastPlayed(const std::string& channel);
    static game::Clip MakeClip(const std::string& name);
};

}  // namespace testing_support
