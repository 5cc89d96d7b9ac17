/*
 * Builds in code the state machines for a pulsing halo, a hangar ship and the hangar's controls.
 * Each function makes its clips, whose curves address children by path, and joins them as states
 * of a new controller. The ship and the controls both use a parameter called "Despegar", a trigger
 * in one and a bool in the other, so a take-off that moves both has to set it on each.
 */
#include "content/scenes/MenuAnimations.h"

#include <string>

#include "content/scenes/ClipKit.h"

namespace content::animations {

using engine::AnimatedProperty;
using engine::AnimatorCondition;
using engine::AnimatorController;
using Controller = std::shared_ptr<AnimatorController>;

namespace {}  // namespace

Controller LevelHalo() {
    auto pulse = Clip("Pulse", 1.2f, true);
    // Both curves end on the value they start with, at the clip's full length, so the loop has no
    // jump.
    pulse->AddCurve("", AnimatedProperty::Alpha, {{0, 0.45f}, {0.6f, 1}, {1.2f, 0.45f}});
    pulse->AddCurve("", AnimatedProperty::LocalScale, {{0, 0.98f}, {0.6f, 1.04f}, {1.2f, 0.98f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Pulse", pulse);
    return c;
}

Controller HangarShip() {
    auto idle = Clip("Idle", 2.4f, true);
    idle->AddCurve("Craft", AnimatedProperty::LocalPositionY, {{0, 0}, {1.2f, 16}, {2.4f, 0}});
    idle->AddCurve("Craft/Flame", AnimatedProperty::Active, {{0, 0}});

    auto powerUp = Clip("PowerUp", 0.45f);
    powerUp->AddCurve("Craft", AnimatedProperty::LocalScale, {{0, 1}, {0.15f, 1.18f}, {0.45f, 1}});

    // Also the time of the last keys and of the closing event. The inner keys are fixed, so this
    // must stay above 0.75 s or they fall out of order.
    const float end = kTakeOffSeconds;
    auto takeOff = Clip("Despegar", end);
    takeOff->AddCurve("Craft", AnimatedProperty::LocalPositionY,
                      {{0, 0}, {0.25f, -24}, {0.45f, 40}, {0.75f, 420}, {end, 1900}});
    takeOff->AddCurve("Craft", AnimatedProperty::LocalScale, {{0, 1}, {0.25f, 0.94f}, {0.45f, 1.02f}, {end, 0.7f}});
    takeOff->AddCurve("Craft/Flame", AnimatedProperty::Active, {{0, 0}, {0.2f, 1}});
    takeOff->AddCurve("Craft/Flame", AnimatedProperty::LocalScale, {{0, 0.3f}, {0.25f, 0.8f}, {0.45f, 1.5f}, {end, 2}});
    takeOff->AddCurve("Info", AnimatedProperty::LocalPositionY, {{0, 0}, {0.5f, -1500}});
    takeOff->AddEvent(0.02f, "SoundOnAnimIn");
    takeOff->AddEvent(0.4f, "SoundOnAnimOut");
    takeOff->AddEvent(end, "OnCompleteAnimacion");

    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("PowerUp").AddTrigger("Despegar");
    c->AddState("Idle", idle);
    c->AddState("PowerUp", powerUp);
    c->AddState("Despegar", takeOff);
    c->AddTransition("Idle", "PowerUp").When(AnimatorCondition::Trigger("PowerUp"));
    // Lets a second trigger restart the swell before its 0.45 s are over.
    c->AddTransition("PowerUp", "PowerUp").When(AnimatorCondition::Trigger("PowerUp"));
    c->AddTransition("PowerUp", "Idle").ExitTime(1);
    // Take-off can begin at rest or in mid-swell. No transition leaves "Despegar", so the ship
    // does not drop back to Idle afterwards.
    c->AddTransition("Idle", "Despegar").When(AnimatorCondition::Trigger("Despegar"));
    c->AddTransition("PowerUp", "Despegar").When(AnimatorCondition::Trigger("Despegar"));
    return c;
}

Controller HangarMenu() {
    auto shown = Clip("Shown", 0);
    shown->AddCurve("Top", AnimatedProperty::LocalPositionY, {{0, 0}});
    shown->AddCurve("Bottom", AnimatedProperty::LocalPositionY, {{0, 0}});
    auto away = Clip("Away", 0.5f);
    // Far enough to take the ship's name and price off the top of a tall phone too.
    away->AddCurve("Top", AnimatedProperty::LocalPositionY, {{0, 0}, {0.5f, 1100}});
    away->AddCurve("Bottom", AnimatedProperty::LocalPositionY, {{0, 0}, {0.5f, -1400}});
    auto c = std::make_shared<AnimatorController>();
    // No transition leads back from Away, so clearing the bool does not bring the controls back.
    c->AddBool("Despegar");
    c->AddState("Shown", shown);
    c->AddState("Away", away);
    c->AddTransition("Shown", "Away").When(AnimatorCondition::IsTrue("Despegar"));
    return c;
}

}  // namespace content::animations
