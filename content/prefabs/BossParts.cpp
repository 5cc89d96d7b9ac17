/*
 * Turns a boss rig into child objects with sprites and muzzles, and collects what it made in a
 * BossLooks for the caller. Each part of the rig is added once, and a second time with its side
 * negated if it is mirrored.
 */
#include "content/prefabs/BossParts.h"

#include "content/prefabs/Parts.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;

void AddMuzzles(GameObject& part, const BossPart& p, float side, BossLooks& looks) {
    for (const BossMuzzle& m : p.muzzles) {
        GameObject& muzzle = part.AddChild("Muzzle" + std::to_string(m.attack));
        muzzle.transform().SetLocalPosition(Vector2{m.at.x * side, m.at.y});
        muzzle.transform().SetLocalRotation(180);
        (m.attack == 1 ? looks.muzzles1 : looks.muzzles2).emplace_back(muzzle);
    }
}

void AddPart(GameObject& boss, const BossPart& p, float side, int sortingOrder, BossLooks& looks) {
    const bool isCore = p.role == BossPartRole::Core;
    // The core's muzzles hang from the boss itself and its sprite from a separate child, so
    // scaling or shaking Core moves neither muzzles nor other parts. The suffix must stay as it
    // is: the boss animations test for it to reverse a part's turn.
    GameObject& part = isCore ? boss : boss.AddChild(side > 0 ? p.art : p.art + " (mirrored)");
    if (!isCore) {
        part.transform().SetLocalPosition(Vector2{p.at.x * side, p.at.y});
        part.transform().SetLocalScale({p.scale, p.scale, 1});
    }
    engine::SpriteRenderer& sprite = AddSprite(isCore ? boss.AddChild("Core") : part, p.art, sortingOrder + p.order);
    sprite.flipX = side < 0;
    AddMuzzles(part, p, side, looks);
    switch (p.role) {
        case BossPartRole::Core:
            looks.core = sprite;
            looks.sprites.emplace_back(sprite);
            break;
        case BossPartRole::Arm:
        case BossPartRole::Turret:
            (p.role == BossPartRole::Arm ? looks.arms : looks.turrets).emplace_back(part);
            looks.sprites.emplace_back(sprite);
            break;
        case BossPartRole::Light:
            sprite.blend = engine::BlendMode::Additive;
            looks.lights.emplace_back(sprite);
            break;
        case BossPartRole::Glow:
            sprite.blend = engine::BlendMode::Additive;
            // Starts hidden; the Active curves of the rage clips switch it on.
            part.SetActive(false);
            looks.glow = part;
            break;
    }
}

}  // namespace

BossLooks AddBossParts(GameObject& boss, const BossRig& rig, int sortingOrder) {
    BossLooks looks;
    for (const BossPart& p : rig.parts) {
        AddPart(boss, p, 1, sortingOrder, looks);
        if (p.mirrored) AddPart(boss, p, -1, sortingOrder, looks);
    }
    return looks;
}

}  // namespace content
