// ClipBank: synthesised clips by name, each made once. Content asks for its
// sounds wherever it builds objects (prefabs are built again for every copy);
// only the first request pays for the synthesis.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/EffectParams.h"
#include "engine/audio/synth/MusicScore.h"

namespace engine {

class ClipBank {
public:
    // The clip of that name, synthesised on the first call. Asking again under the
    // same name with other parameters is reported and makes the clip anew.
    AudioClipPtr Effect(const std::string& name, const EffectParams& params);
    AudioClipPtr Music(const std::string& name, const MusicScore& score);

    // A clip made before, or nullptr.
    AudioClipPtr Find(const std::string& name) const;
    std::size_t size() const { return clips_.size(); }

private:
    using Recipe = std::variant<EffectParams, MusicScore>;
    struct Entry {
        Recipe recipe;
        AudioClipPtr clip;
    };
    template <class Make>
    AudioClipPtr Get(const std::string& name, Recipe recipe, Make make);

    std::map<std::string, Entry> clips_;
};

}  // namespace engine
