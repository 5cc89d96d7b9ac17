/*
 * Builds the animator controllers of the game scene in code: clips made of curves, put into states
 * and joined by transitions. Game code steers them through named parameters, and the clips answer
 * with named events, so these strings must match the ones the components use. A curve's path is
 * relative to the object with the animator, and an empty path is that object itself. Each call
 * makes a new controller.
 */
#include "content/scenes/GameAnimations.h"

#include <string>

#include "content/scenes/ClipKit.h"

namespace content::animations {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;
using Controller = std::shared_ptr<AnimatorController>;

namespace {

// A shake of the camera: decaying jitter around its place.
std::shared_ptr<AnimationClip> Shake(const std::string& name, float length, float amplitude) {
    auto clip = Clip(name, length);
    std::vector<engine::Keyframe> x, y;
    // The division is cut to a whole number: 0.5 s gives 12 steps and 13 keys, 0.22 s gives 5
    // steps. A length under 0.04 would give no steps and a division by zero below.
    const int steps = static_cast<int>(length / 0.04f);
    for (int i = 0; i <= steps; ++i) {
        const float t = length * static_cast<float>(i) / static_cast<float>(steps);
        const float a = amplitude * (1 - t / length);
        // A fixed pattern takes the place of random numbers, so a shake looks the same each time.
        // Both factors stay between -1 and 1, which makes the amplitude the limit. For the big
        // shake at i = 1 they are -0.6 and 1, with a at about 0.2, so the camera moves to about
        // (-0.12, 0.2).
        const float sx = (i % 2 == 0 ? 1.0f : -1.0f) * ((i * 7) % 5 + 1) / 5.0f;
        const float sy = (i % 3 == 0 ? -1.0f : 1.0f) * ((i * 3) % 4 + 1) / 4.0f;
        // The last key is a plain zero, so the camera ends exactly at its place.
        x.push_back({t, i == steps ? 0 : a * sx});
        y.push_back({t, i == steps ? 0 : a * sy});
    }
    clip->AddCurve("", AnimatedProperty::LocalPositionX, x);
    clip->AddCurve("", AnimatedProperty::LocalPositionY, y);
    return clip;
}

// Each state leaves for `target` on `trigger`, itself included, so that a trigger
// always ends up consumed instead of waiting to fire later.
void OnTrigger(AnimatorController& c, std::initializer_list<const char*> states, const char* trigger,
               const char* target) {
    for (const char* from : states) c.AddTransition(from, target).When(AnimatorCondition::Trigger(trigger));
}

}  // namespace

Controller CameraShakes() {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("ShakeCameraDestruction").AddTrigger("ShakeCameraImpact");
    c->AddState("Still");
    c->AddState("Destruction", Shake("Destruction", 0.5f, 0.22f));
    c->AddState("Impact", Shake("Impact", 0.22f, 0.09f));
    OnTrigger(*c, {"Still", "Destruction", "Impact"}, "ShakeCameraDestruction", "Destruction");
    OnTrigger(*c, {"Still", "Impact"}, "ShakeCameraImpact", "Impact");
    // A small shake does not cut a big one short.
    OnTrigger(*c, {"Destruction"}, "ShakeCameraImpact", "Destruction");
    // No trigger is needed to come to rest: the state is left when its clip has played through.
    c->AddTransition("Destruction", "Still").ExitTime(1);
    c->AddTransition("Impact", "Still").ExitTime(1);
    return c;
}

// Two resting states, hidden and shown, each with its own blink for a hit. The bool chooses
// between the resting states and the trigger starts the blink.
Controller ShieldLook() {
    auto hidden = Clip("Hidden", 0);
    hidden->AddCurve("", AnimatedProperty::Alpha, {{0, 0}});
    auto shown = Clip("Shown", 1.2f, true);
    shown->AddCurve("", AnimatedProperty::Alpha, {{0, 0.65f}, {0.6f, 0.95f}, {1.2f, 0.65f}});
    shown->AddCurve("", AnimatedProperty::LocalScale, {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}});
    // A blink ends on the alpha its resting state starts with, 0 or 0.65, so the return shows no
    // jump.
    auto blink = [](const std::string& name, float rest) {
        auto clip = Clip(name, 0.9f);
        clip->AddCurve("", AnimatedProperty::Alpha,
                       {{0, 0.9f}, {0.15f, 0.15f}, {0.3f, 0.8f}, {0.45f, 0.15f}, {0.6f, 0.7f}, {0.9f, rest}});
        return clip;
    };
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Impact").AddBool("BoosterShield");
    c->AddState("Hidden", hidden);
    c->AddState("Shown", shown);
    c->AddState("HitHidden", blink("HitHidden", 0));
    c->AddState("HitShown", blink("HitShown", 0.65f));
    c->AddTransition("Hidden", "Shown").When(AnimatorCondition::IsTrue("BoosterShield"));
    c->AddTransition("Shown", "Hidden").When(AnimatorCondition::IsFalse("BoosterShield"));
    c->AddTransition("Hidden", "HitHidden").When(AnimatorCondition::Trigger("Impact"));
    c->AddTransition("Shown", "HitShown").When(AnimatorCondition::Trigger("Impact"));
    // If the booster changes during a blink, these two cut it short and go to the resting state
    // that now fits; otherwise the blink plays to its end.
    c->AddTransition("HitHidden", "Shown").When(AnimatorCondition::IsTrue("BoosterShield"));
    c->AddTransition("HitShown", "Hidden").When(AnimatorCondition::IsFalse("BoosterShield"));
    c->AddTransition("HitHidden", "Hidden").ExitTime(1);
    c->AddTransition("HitShown", "Shown").ExitTime(1);
    return c;
}

Controller StartOverlay(float length) {
    auto clip = Clip("Intro", length);
    // The length must be over 0.7 to keep the keys in order. With 3 s the overlay is fully visible
    // from 0.3 to 2.6 and gone at 3.
    clip->AddCurve("", AnimatedProperty::Alpha, {{0, 0}, {0.3f, 1}, {length - 0.4f, 1}, {length, 0}});
    clip->AddCurve("", AnimatedProperty::LocalScale, {{0, 0.85f}, {0.35f, 1}, {length, 1.05f}});
    // Play begins just before the overlay goes, while its components still hear events.
    clip->AddEvent(length - 0.05f, "FinAnimacionInicio");
    clip->AddCurve("", AnimatedProperty::Active, {{0, 1}, {length, 0}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Intro", clip);
    return c;
}

// The panel grows slightly past its size and settles at 0.25 s, when the caller's event fires.
// There is no second state, so it stays open.
Controller PanelOpen(const std::string& endEvent) {
    auto clip = Clip("Open", 0.25f);
    clip->AddCurve("", AnimatedProperty::LocalScale, {{0, 0.82f}, {0.18f, 1.03f}, {0.25f, 1}});
    clip->AddCurve("", AnimatedProperty::Alpha, {{0, 0}, {0.2f, 1}});
    clip->AddEvent(0.25f, endEvent);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Open", clip);
    return c;
}

Controller WinPanel(const std::string& starsPath, int stars) {
    auto open = Clip("Open", 0.35f);
    open->AddCurve("", AnimatedProperty::LocalScale, {{0, 0.82f}, {0.25f, 1.03f}, {0.35f, 1}});
    open->AddEvent(0.35f, "CallShowStar");
    auto c = std::make_shared<AnimatorController>();
    // The start value of -1 equals no star count, so the panel waits in "Open" until the number is
    // set; the event at the end of that clip is the cue.
    c->AddInteger("Start", -1);
    c->AddState("Open", open);
    for (int n = 0; n <= stars; ++n) {
        // Each star adds 0.35 s. For three stars they begin at 0.15, 0.5 and 0.85, the last
        // settles at 1.17, and end is 1.35. The coin event then comes at 1.55 and the energy event
        // at 1.95, in a clip of 2.05 s. With no stars the rewards still come, at 0.5 and 0.9.
        const float pop = 0.35f, end = 0.3f + pop * static_cast<float>(n);
        auto clip = Clip("Stars" + std::to_string(n), end + 0.7f);
        for (int k = 0; k < n; ++k) {
            const float t = 0.15f + pop * static_cast<float>(k);
            // A star is held almost invisible until its turn, springs to 1.25 and settles at 1.
            // Its object must be called Star0, Star1 and so on under starsPath.
            clip->AddCurve(starsPath + "/Star" + std::to_string(k), AnimatedProperty::LocalScale,
                           {{0, 0.01f}, {t, 0.01f}, {t + 0.2f, 1.25f}, {t + 0.32f, 1}});
            clip->AddEvent(t + 0.1f, "Effect");
        }
        clip->AddEvent(end + 0.2f, "RecivedRewardWinCoin");
        clip->AddEvent(end + 0.6f, "RecivedRewardWinEnergy");
        const std::string state = "Stars" + std::to_string(n);
        c->AddState(state, clip);
        c->AddTransition("Open", state).When(AnimatorCondition::Equals("Start", n));
    }
    return c;
}

Controller SwitchIcon() {
    // Both clips have no length and simply hold a pose. Each sets both children, since a state has
    // to undo what the other one showed.
    auto on = Clip("On", 0);
    on->AddCurve("On", AnimatedProperty::Active, {{0, 1}});
    on->AddCurve("Off", AnimatedProperty::Active, {{0, 0}});
    auto off = Clip("Off", 0);
    off->AddCurve("On", AnimatedProperty::Active, {{0, 0}});
    off->AddCurve("Off", AnimatedProperty::Active, {{0, 1}});
    auto c = std::make_shared<AnimatorController>();
    for (const char* t : {"IsActive", "Active", "NotActive", "On", "Off"}) c->AddTrigger(t);
    c->AddState("On", on);
    c->AddState("Off", off);
    // Several trigger names lead to the same state. Both states accept every trigger, so asking
    // for the look already shown also uses the trigger up.
    for (const char* t : {"IsActive", "Active", "On"}) OnTrigger(*c, {"On", "Off"}, t, "On");
    for (const char* t : {"NotActive", "Off"}) OnTrigger(*c, {"On", "Off"}, t, "Off");
    return c;
}

}  // namespace content::animations
