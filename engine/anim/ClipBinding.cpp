/*
 * Resolves the tracks of a clip to objects below a root, then writes curve values into them. Bind
 * looks up each path once and keeps the matches in targets_; Apply evaluates every kept curve at
 * one time and hands the result to ApplyTrack, which writes a colour channel, a transform value or
 * the active flag. Targets point at the clip's own tracks, so the clip has to stay alive for as
 * long as it is bound.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"

namespace engine {

namespace {
// Looks at direct children only; if several share the name, the first in child order wins.
GameObject* ChildNamed(GameObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i).name() == name) return &parent.child(i);
    return nullptr;
}

// Walks down one name at a time: 'body/arm' finds 'body' under the root, then 'arm' under that. An
// empty path gives the root itself, and the first missing name gives nullptr.
GameObject* FindPath(GameObject& root, const std::string& path) {
    GameObject* at = &root;
    std::string_view rest = path;
    while (at && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        // Without a slash, find gives npos and substr takes the whole remainder, so the last name
        // needs no case of its own.
        at = ChildNamed(*at, rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return at;
}

std::string Describe(const std::string& path) { return path.empty() ? "the animated object" : "'" + path + "'"; }

bool IsColour(AnimatedProperty p) {
    return p == AnimatedProperty::ColorR || p == AnimatedProperty::ColorG || p == AnimatedProperty::ColorB ||
           p == AnimatedProperty::Alpha;
}

float& ChannelOf(Color& c, AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::ColorR:
            return c.r;
        case AnimatedProperty::ColorG:
            return c.g;
        case AnimatedProperty::ColorB:
            return c.b;
        default:
            return c.a;
    }
}
}  // namespace

std::vector<std::string> ClipBinding::Bind(GameObject& root, const AnimationClip* clip) {
    // Old targets go first, so binding a null clip leaves nothing bound.
    targets_.clear();
    std::vector<std::string> problems;
    if (!clip) return problems;
    for (const ClipTrack& track : clip->tracks()) {
        GameObject* object = FindPath(root, track.path);
        if (!object) {
            problems.push_back("clip '" + clip->name() + "' animates " + Describe(track.path) + ", which is not there");
            continue;
        }
        Target target{&track, LastingRef<GameObject>(object), {}, nullptr};
        if (IsColour(track.property)) {
            target.tint = object->GetComponent<Tintable>();
            // The raw tint pointer cannot tell whether its object still exists, so the same object
            // is also held as a Component reference. If no Tintable was found, the cast gives null
            // as well, and one check covers both.
            target.tintOwner = LastingRef<Component>(dynamic_cast<Component*>(target.tint));
            if (!target.tintOwner) {
                problems.push_back("clip '" + clip->name() + "' colours " + Describe(track.path) +
                                   ", which has nothing to colour");
                continue;
            }
        }
        targets_.push_back(std::move(target));
    }
    return problems;
}

void ClipBinding::Apply(float clipTime) const {
    // A colour track needs its tint component to be there still; the other tracks have no tint and
    // need only the object.
    for (const Target& t : targets_)
        if (t.object && (!t.tint || t.tintOwner)) ApplyTrack(t, t.track->curve.Evaluate(clipTime));
}

void ClipBinding::ApplyTrack(const Target& target, float value) {
    if (target.tint) {
        // The colour is read, changed in one channel and written back, so a red track and an alpha
        // track on the same object keep each other's values.
        Color c = target.tint->color();
        ChannelOf(c, target.track->property) = value;
        target.tint->SetColor(c);
        return;
    }
    GameObject& go = *target.object;
    Transform& tf = go.transform();
    Vector3 p = tf.localPosition();
    Vector3 s = tf.localScale();
    switch (target.track->property) {
        case AnimatedProperty::LocalPositionX:
            p.x = value;
            break;
        case AnimatedProperty::LocalPositionY:
            p.y = value;
            break;
        case AnimatedProperty::LocalScale:
            s = {value, value, value};
            break;
        case AnimatedProperty::LocalScaleX:
            s.x = value;
            break;
        case AnimatedProperty::LocalScaleY:
            s.y = value;
            break;
        case AnimatedProperty::LocalRotation:
            tf.SetLocalRotation(value);
            return;
        case AnimatedProperty::Active:
            // The curve value is cut at one half: 0.49 deactivates the object, 0.5 activates it.
            go.SetActive(value >= 0.5f);
            return;
        default:
            return;  // colours are handled above
    }
    tf.SetLocalPosition(p);
    tf.SetLocalScale(s);
}

}  // namespace engine
