// ClipBinding: a clip's tracks tied to the objects they animate under one root.
// Targets are found once, when a state starts; each is held as a Ref, so a
// target destroyed since is skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Tintable;

class ClipBinding {
public:
    // Returns a description of every track that found nothing to animate.
    std::vector<std::string> Bind(GameObject& root, const AnimationClip* clip);
    void Clear() { targets_.clear(); }
    // Shows the clip as it is at `clipTime`.
    void Apply(float clipTime) const;

private:
    struct Target {
        const ClipTrack* track;
        // Parts of the animated object itself, in whichever life it is.
        LastingRef<GameObject> object;
        LastingRef<Component> tintOwner;  // the component that is `tint`
        Tintable* tint = nullptr;
    };
    static void ApplyTrack(const Target& target, float value);

    std::vector<Target> targets_;
};

}  // namespace engine
