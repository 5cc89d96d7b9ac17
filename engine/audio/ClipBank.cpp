/*
 * Stores each clip under its name together with the recipe it was made from. Effect and Music both
 * go through Get, which returns the stored clip if the recipe is equal and otherwise makes one and
 * stores it.
 */
#include "engine/audio/ClipBank.h"

#include "engine/audio/synth/EffectSynth.h"
#include "engine/audio/synth/MusicSynth.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameReport.h"

namespace engine {

template <class Make>
AudioClipPtr ClipBank::Get(const std::string& name, Recipe recipe, Make make) {
    auto it = clips_.find(name);
    if (it != clips_.end()) {
        // The variant also compares its kind, so a name used for an effect and then for music
        // counts as different.
        if (it->second.recipe == recipe) return it->second.clip;
        log::Warn("audio: clip '{}' is described twice, differently; the later one wins", name);
    }
    const FrameReport::Timed timed("sound made", name);
    AudioClipPtr clip = make();
    // Overwrites an older entry of that name; whoever still holds the old clip keeps it alive
    // through the shared pointer.
    clips_.insert_or_assign(name, Entry{std::move(recipe), clip});
    return clip;
}

AudioClipPtr ClipBank::Effect(const std::string& name, const EffectParams& params) {
    return Get(name, params, [&] { return EffectSynth::Synthesize(name, params); });
}

AudioClipPtr ClipBank::Music(const std::string& name, const MusicScore& score) {
    return Get(name, score, [&] { return MusicSynth::Synthesize(name, score); });
}

AudioClipPtr ClipBank::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.clip;
}

}  // namespace engine
