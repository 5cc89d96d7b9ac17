// AnimationClip: authored animation data, shared by every animator that plays it.
//
// Tracks address an object by its path below the animated object ("" is the
// object itself, "Panel/Star1" a grandchild, matched by name, inactive objects
// included) and one property of it. Colour channels and alpha go to the first
// Tintable component of that object. Events name a message that the animated
// object receives (GameObject::SendMessage) when playback passes their time.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {

enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalScale,  // x, y and z together
    LocalScaleX,
    LocalScaleY,
    LocalRotation,
    ColorR,
    ColorG,
    ColorB,
    Alpha,
    Active,  // held between keys; on when the value is 0.5 or more
};

struct ClipTrack {
    std::string path;
    AnimatedProperty property;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time;
    std::string functionName;
};

struct ColorKeyframe {
    float time;
    Color value;
};

class AnimationClip {
public:
    // Sums of frame times drift below exact values: a time this close counts as
    // reached, by events and exit times alike.
    static constexpr double kTimeSlack = 1e-5;

    // `length` in seconds. A clip of length 0 is a pose: it shows its keys at
    // time 0 and counts as finished at once (it cannot loop).
    AnimationClip(std::string name, float length, bool loop = false);

    AnimationClip& AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
    // Four tracks: red, green, blue and alpha.
    AnimationClip& AddColorCurve(const std::string& path, const std::vector<ColorKeyframe>& keys);
    AnimationClip& AddEvent(float time, std::string functionName);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<ClipTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The clip time shown `stateTime` seconds after the clip started: wrapped
    // when looping, held at the end otherwise.
    float ClipTime(double stateTime) const;
    // Playback progress: 1 is one full pass (1.5 is halfway through the second).
    double NormalizedTime(double stateTime) const;
    // The events passed while playback goes from `from` to `to` seconds, in the
    // order they are passed: once per pass, however long the step. `from` itself
    // counts only with `includeFrom` (the first update of a state).
    void EventsPassed(double from, double to, bool includeFrom, std::vector<const AnimationEvent*>& out) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<ClipTrack> tracks_;
    std::vector<AnimationEvent> events_;  // by time; equal times in the order added
};

}  // namespace engine
