/*
 * Builds the state machine and the clips of a boss from its row and the names of its parts.
 * BossAnimator puts the entrance in front of a calm cycle of moves, hunts and volleys; a full boss
 * also gets death, rage and a second copy of the cycle at its own pace. The clips do more than
 * show: their events call the attacks and the final Destruction, so key times and clip lengths set
 * the rhythm of the fight. Curves find their targets by name, so the part names must match the
 * objects under the boss.
 */
#include "content/prefabs/BossAnimations.h"

#include <algorithm>
#include <type_traits>

#include "engine/anim/AnimationClip.h"
#include "game/enemies/BossAttack1.h"
#include "game/enemies/BossAttack2.h"
#include "game/enemies/BossInvulnerable.h"
#include "game/enemies/BossMove.h"

namespace content {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;
using Clip = std::shared_ptr<AnimationClip>;

namespace {

constexpr float kEntrance = 3.2f;
constexpr float kGiveUp = 4;  // passes of a hunt's clip before it gives up

bool Mirrored(const std::string& name) { return name.ends_with("(mirrored)"); }

Clip NewClip(const std::string& name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

// What every state of the fight shows: the lamps pulse, the arms swing, and the
// glow of a boss in a rage burns.
void FightLook(AnimationClip& clip, const BossPartNames& parts, bool enraged, float swing) {
    // The pulsing and swinging curves end on the value they start with, so a looping hunt shows no
    // jump between passes.
    const float l = clip.length();
    for (const std::string& light : parts.lights) {
        clip.AddCurve(light, AnimatedProperty::Alpha, {{0, 0.35f}, {l / 2, 1}, {l, 0.35f}});
        clip.AddCurve(light, AnimatedProperty::LocalScale, {{0, 0.85f}, {l / 2, 1.1f}, {l, 0.85f}});
    }
    for (const std::string& arm : parts.arms) {
        // Mirrored arms turn the other way, so a pair moves symmetrically. With a swing of 12 an
        // arm goes to 12, back to -6 and home to 0.
        const float s = Mirrored(arm) ? -swing : swing;
        clip.AddCurve(arm, AnimatedProperty::LocalRotation, {{0, 0}, {l / 4, s}, {3 * l / 4, -s / 2}, {l, 0}});
    }
    if (parts.glow.empty()) return;
    clip.AddCurve(parts.glow, AnimatedProperty::Active, {{0, enraged ? 1.0f : 0.0f}});
    if (enraged) clip.AddCurve(parts.glow, AnimatedProperty::Alpha, {{0, 0.55f}, {l / 2, 1}, {l, 0.55f}});
}

Clip Entrance(const BossDefinition& d, const BossPartNames& parts) {
    Clip c = NewClip(d.name + "Entrance", kEntrance);
    const float y = d.fightY;
    // Fast at first, then braking: with a `fightY` of 2.5 the boss goes from 7.8 to 3.5, 2.75 and
    // 2.5, the last step taking 0.6 s.
    c->AddCurve("", AnimatedProperty::LocalPositionY,
                {{0, kBossEntranceTop}, {1.3f, y + 1.0f}, {2.0f, y + 0.25f}, {2.6f, y}});
    c->AddEvent(0, "LanzaAudioWarning");
    c->AddEvent(1.7f, "LanzaAudioMontajeIniBoss");
    c->AddCurve("BossHud/Warning", AnimatedProperty::Active, {{0, 1}, {2.9f, 0}});
    std::vector<engine::Keyframe> blink;
    // Ten keys 0.3 s apart end at 2.7 s, before the banner goes off at 2.9 s; even keys are bright
    // and odd ones dim.
    for (int i = 0; i <= 9; ++i) blink.push_back({i * 0.3f, i % 2 == 0 ? 1.0f : 0.2f});
    c->AddCurve("BossHud/Warning", AnimatedProperty::Alpha, blink);
    c->AddCurve("BossHud/Bar", AnimatedProperty::Active, {{0, 0}, {2.4f, 1}});
    for (const std::string& light : parts.lights) c->AddCurve(light, AnimatedProperty::Alpha, {{0, 0}, {2.6f, 1}});
    if (!parts.glow.empty()) c->AddCurve(parts.glow, AnimatedProperty::Active, {{0, 0}});
    return c;
}

Clip Fight(const std::string& name, float length, const BossPartNames& parts, bool enraged, bool loop = false) {
    Clip c = NewClip(name, length, loop);
    FightLook(*c, parts, enraged, 7);
    return c;
}

// `volleys` calls of `event`, `interval` apart, the core kicking back at each.
Clip Volleys(const std::string& name, const BossAttackDefinition& a, int volleys, const std::string& event,
             const BossPartNames& parts, bool enraged) {
    constexpr float kLead = 0.2f, kTail = 0.35f;
    // Three volleys 0.3 s apart give 0.2 + 0.6 + 0.35 = 1.15 s, with events at 0.2, 0.5 and 0.8 s.
    // The tail leaves room after the last event before the state exits at the clip's end.
    const float length = kLead + static_cast<float>(volleys - 1) * a.interval + kTail;
    Clip c = NewClip(name, length);
    FightLook(*c, parts, enraged, 12);
    std::vector<engine::Keyframe> kick{{0, 1}};
    for (int i = 0; i < volleys; ++i) {
        const float t = kLead + static_cast<float>(i) * a.interval;
        c->AddEvent(t, event);
        kick.push_back({t, 1.06f});
        // The core must be back at rest before the next volley, or the keys would run out of
        // order. At an interval of 0.22 s it returns after 0.132 s; from 0.25 s up the limit of
        // 0.15 s applies.
        kick.push_back({t + std::min(0.15f, a.interval * 0.6f), 1});
    }
    c->AddCurve(parts.core, AnimatedProperty::LocalScale, kick);
    return c;
}

Clip Enrage(const BossPartNames& parts) {
    Clip c = NewClip("Enrage", 1.3f);
    if (!parts.glow.empty()) {
        c->AddCurve(parts.glow, AnimatedProperty::Active, {{0, 1}});
        c->AddCurve(parts.glow, AnimatedProperty::Alpha, {{0, 0}, {0.4f, 1}, {1.3f, 0.7f}});
        c->AddCurve(parts.glow, AnimatedProperty::LocalScale, {{0, 0.7f}, {0.5f, 1.2f}, {1.3f, 1}});
    }
    c->AddCurve(parts.core, AnimatedProperty::LocalScale, {{0, 1}, {0.3f, 1.1f}, {0.6f, 0.97f}, {1.3f, 1}});
    // Ends on white because the fight clips have no colour curve for the core that would clear a
    // leftover tint.
    c->AddColorCurve(parts.core,
                     {{0, engine::Color::White()}, {0.4f, {1, 0.45f, 0.4f, 1}}, {1.3f, engine::Color::White()}});
    for (const std::string& light : parts.lights)
        c->AddCurve(light, AnimatedProperty::LocalScale, {{0, 1}, {0.4f, 1.6f}, {1.3f, 1}});
    return c;
}

Clip Death(const BossPartNames& parts) {
    constexpr float kLength = 2.8f;
    Clip c = NewClip("Death", kLength);
    for (float t : {0.0f, 1.3f, 2.5f}) c->AddEvent(t, "Explocion");
    // Comes at 2.75 s, just after the core has faded out at 2.7 s and still inside the clip.
    c->AddEvent(kLength - 0.05f, "Destruction");
    c->AddCurve("BossHud/Bar", AnimatedProperty::Active, {{0, 0}});
    for (std::size_t i = 0; i < parts.blasts.size(); ++i) {
        // Blasts start 0.32 s apart and last 0.6 s, so neighbours overlap. The seventh runs from
        // 2.07 to 2.67 s; an eighth would last until 2.99 s, past the end of the clip.
        const float t = 0.15f + 0.32f * static_cast<float>(i);
        c->AddCurve(parts.blasts[i], AnimatedProperty::Active, {{0, 0}, {t, 1}, {t + 0.6f, 0}});
    }
    std::vector<engine::Keyframe> shake;
    // These 29 keys, 0.1 s apart, span exactly the 2.8 s of the clip; a new length needs a new
    // count.
    for (int i = 0; i <= 28; ++i) shake.push_back({i * 0.1f, i % 2 == 0 ? -0.07f : 0.07f});
    c->AddCurve(parts.core, AnimatedProperty::LocalPositionX, shake);
    c->AddColorCurve(
        parts.core,
        {{0, {1, 0.6f, 0.5f, 1}}, {1.2f, {1, 0.85f, 0.7f, 1}}, {2.3f, {1, 0.5f, 0.4f, 1}}, {2.7f, {1, 1, 1, 0}}});
    for (const auto* group : {&parts.arms, &parts.turrets})
        for (const std::string& part : *group) {
            c->AddCurve(part, AnimatedProperty::LocalRotation, {{0, 0}, {2.4f, Mirrored(part) ? 35.0f : -35.0f}});
            c->AddCurve(part, AnimatedProperty::Alpha, {{0, 1}, {1.8f, 1}, {2.5f, 0}});
        }
    if (!parts.glow.empty()) {
        c->AddCurve(parts.glow, AnimatedProperty::Active, {{0, 1}});
        c->AddCurve(parts.glow, AnimatedProperty::Alpha, {{0, 1}, {2.2f, 1}, {2.7f, 0}});
    }
    return c;
}

template <class B>
engine::BehaviourFactory Chase(float speed, float range, bool random = false) {
    // Each call makes a new behaviour, so states do not share one. The `if constexpr` compiles its
    // line for BossAttack1 alone, so the other types need no such field.
    return [speed, range, random] {
        auto b = std::make_unique<B>();
        b->speed = speed;
        b->attackRange = range;
        if constexpr (std::is_same_v<B, game::BossAttack1>) b->randondAttack1 = random;
        return b;
    };
}

// One turn of the fight: its states, named with `prefix`, played `pace` times
// as fast. Returns the names of the states, the first being where it starts.
std::vector<std::string> Cycle(AnimatorController& c, const BossDefinition& d, const BossPartNames& parts,
                               const std::string& prefix, float pace) {
    const bool enraged = !prefix.empty();
    const auto name = [&](const char* s) { return prefix + s; };
    // `pace` raises the playing speed and the chase speed by the same factor: at 1.15 the 1.4 s of
    // Move1 take about 1.22 s, and the boss moves 1.15 times as fast.
    c.AddState(name("Move1"), Fight(d.name + name("Move1"), 1.4f, parts, enraged), pace)
        .AddBehaviour(Chase<game::BossMove>(d.moveSpeed * pace, 0.5f));
    c.AddState(name("Hunt1"), Fight(d.name + name("Hunt1"), 0.8f, parts, enraged, true), pace)
        .AddBehaviour(Chase<game::BossAttack1>(d.attack1Speed * pace, d.attack1Range, d.randomAttack1));
    c.AddState(name("Fire1"),
               Volleys(d.name + name("Fire1"), d.attack1, d.attack1.volleys, "AttackFireType1", parts, enraged), pace);
    c.AddState(name("Move2"), Fight(d.name + name("Move2"), 1.2f, parts, enraged), pace)
        .AddBehaviour(Chase<game::BossMove>(d.moveSpeed * pace, 0.5f));
    c.AddState(name("Hunt2"), Fight(d.name + name("Hunt2"), 0.8f, parts, enraged, true), pace)
        .AddBehaviour(Chase<game::BossAttack2>(d.attack2Speed * pace, d.attack2Range));
    c.AddState(name("Fire2"),
               Volleys(d.name + name("Fire2"), d.attack2, d.attack2.volleys, "AttackFireType2", parts, enraged), pace);
    std::vector<std::string> states{name("Move1"), name("Hunt1"), name("Fire1"),
                                    name("Move2"), name("Hunt2"), name("Fire2")};

    c.AddTransition(name("Move1"), name("Hunt1")).ExitTime(1);
    if (d.randomAttack1) {
        c.AddState(
            name("Fire1Long"),
            Volleys(d.name + name("Fire1Long"), d.attack1, d.attack1.volleys * 2, "AttackFireType1", parts, enraged),
            pace);
        states.push_back(name("Fire1Long"));
        // Fire1 answers the same trigger without asking for the number, so this narrower
        // transition is added first to be considered before it.
        c.AddTransition(name("Hunt1"), name("Fire1Long"))
            .When(AnimatorCondition::Trigger("Attack1"))
            .When(AnimatorCondition::Equals("RandondAttack1", 3));
        c.AddTransition(name("Fire1Long"), name("Move2")).ExitTime(1);
    }
    c.AddTransition(name("Hunt1"), name("Fire1")).When(AnimatorCondition::Trigger("Attack1"));
    // Without the trigger, four passes of 0.8 s, which is 3.2 s at pace 1, end the hunt and the
    // boss moves on without firing.
    c.AddTransition(name("Hunt1"), name("Move2")).ExitTime(kGiveUp);
    c.AddTransition(name("Fire1"), name("Move2")).ExitTime(1);
    c.AddTransition(name("Move2"), name("Hunt2")).ExitTime(1);
    c.AddTransition(name("Hunt2"), name("Fire2")).When(AnimatorCondition::Trigger("Attack2"));
    c.AddTransition(name("Hunt2"), name("Move1")).ExitTime(kGiveUp);
    c.AddTransition(name("Fire2"), name("Move1")).ExitTime(1);
    return states;
}

}  // namespace

std::shared_ptr<AnimatorController> BossAnimator(const BossDefinition& d, const BossPartNames& parts) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Attack1").AddTrigger("Attack2").AddInteger("RandondAttack1");
    c->AddBool("IsEnraged").AddBool("Death");
    c->AddState("Entrance", Entrance(d, parts));
    const std::vector<std::string> calm = Cycle(*c, d, parts, "", 1);
    c->AddTransition("Entrance", calm.front()).ExitTime(1);
    if (d.miniBoss) return c;

    // Death leaves any state at once; rage waits for the state's own way on, if
    // one is due in the same update.
    c->AddState("Death", Death(parts)).AddBehaviour<game::BossDeath>();
    c->AddAnyStateTransition("Death").When(AnimatorCondition::IsTrue("Death"));
    c->AddState("Enrage", Enrage(parts)).AddBehaviour<game::BossEnraged>();
    // Only the calm states lead to Enrage, so a raging state cannot enter it again while the flag
    // stays true, and a flag raised during the entrance takes effect once the cycle has begun.
    for (const std::string& s : calm) c->AddTransition(s, "Enrage").When(AnimatorCondition::IsTrue("IsEnraged"));
    // Its own transitions stay among the raging states, so only Death leads out of this cycle.
    const std::vector<std::string> rage = Cycle(*c, d, parts, "Rage", d.rage);
    c->AddTransition("Enrage", rage.front()).ExitTime(1);
    return c;
}

}  // namespace content
