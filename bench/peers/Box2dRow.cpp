// Box2D 2.4 on W(N), its fastest set-up for it: dynamic bullets without gravity,
// kinematic enemies and ship moved by velocity, sensor fixtures filtered by
// category, spent bullets disabled rather than destroyed. BeginContact records
// the pairs; they are handled after the step, when the world is unlocked.
#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "bench/peers/LibraryRow.h"

namespace wbench {

namespace {

struct Listener : b2ContactListener {
    Pairs begins;
    void BeginContact(b2Contact* c) override {
        // Reads back the tag pointers that Circle stored. Which fixture of a pair comes first is
        // up to Box2D.
        begins.emplace_back(reinterpret_cast<Tag*>(c->GetFixtureA()->GetUserData().pointer),
                            reinterpret_cast<Tag*>(c->GetFixtureB()->GetUserData().pointer));
    }
};

b2Vec2 B2(V2 v) { return {v.x, v.y}; }

class Box2dRow : public LibraryRow<Box2dRow> {
public:
    explicit Box2dRow(int n) : LibraryRow(n) {
        // The world keeps only a pointer to the listener, so the row must stay where it is while
        // the world is in use.
        world_.SetContactListener(&listener_);
        bullets_.resize(n);
        for (int i = 0; i < n; ++i) {
            // Bullets wait disabled until Launch. They are dynamic because Box2D makes no contact
            // between two bodies that are both non-dynamic, and the enemies are kinematic.
            bullets_[i] = Make(b2_dynamicBody, {0, -kCullY}, {0, kBulletSpeed}, false);
            // Category and mask have to agree on both sides, so the only pairs reported are bullet
            // with enemy and enemy bullet with player.
            Circle(bullets_[i], kBulletR, kBulletCat, kEnemyCat, BulletTag(i));
        }
        for (int i = 0; i < kEnemies; ++i) {
            enemies_[i] = Make(b2_kinematicBody, B2(EnemyAt(i, 0, 0)), {0, 0}, true);
            Circle(enemies_[i], kEnemyR, kEnemyCat, kBulletCat, EnemyTag(i));
        }
        for (int i = 0; i < kEnemyBullets; ++i) {
            enemyBullets_[i] = Make(b2_dynamicBody, B2(EnemyBulletStart(i)), B2(EnemyBulletVelocity(i)), true);
            Circle(enemyBullets_[i], kEnemyBulletR, kEnemyBulletCat, kPlayerCat, EnemyBulletTag(i));
        }
        player_ = Make(b2_kinematicBody, B2(PlayerAt(0)), {0, 0}, true);
        Circle(player_, kPlayerR, kPlayerCat, kEnemyBulletCat, PlayerTag());
    }

    void Tick() {
        Settle(listener_.begins);
        // The time at the end of the coming step, since the velocities set below are meant to
        // arrive there.
        const float tn = static_cast<float>(frame_ + 1) * kDt;
        for (int i = 0; i < kEnemies; ++i) {
            const b2Vec2 target = B2(EnemyAt(i, tn, phase_[i]));
            const b2Vec2 d = target - enemies_[i]->GetPosition();
            if (d.LengthSquared() > 1.0f) {  // back at full HP, further along: a jump
                enemies_[i]->SetTransform(target, 0);
                enemies_[i]->SetLinearVelocity(b2Vec2_zero);
            } else {
                // Covering d in one step takes a velocity of d / kDt. Starting from the actual
                // position each time keeps errors from adding up.
                enemies_[i]->SetLinearVelocity((1.0f / kDt) * d);
            }
        }
        player_->SetLinearVelocity((1.0f / kDt) * (B2(PlayerAt(tn)) - player_->GetPosition()));
        world_.Step(kDt, 8, 3);
        ++frame_;
    }

private:
    // Lets the base template call the private functions below directly, without virtual calls.
    friend LibraryRow;

    b2Body* Make(b2BodyType type, b2Vec2 at, b2Vec2 velocity, bool enabled) {
        b2BodyDef bd;
        bd.type = type;
        bd.position = at;
        bd.linearVelocity = velocity;
        // A sleeping body could drop out of contact updates, and every body would no longer cost
        // the same from frame to frame.
        bd.allowSleep = false;
        bd.gravityScale = 0;
        bd.enabled = enabled;
        return world_.CreateBody(&bd);
    }
    static void Circle(b2Body* body, float r, uint16 cat, uint16 mask, Tag* tag) {
        b2CircleShape s;
        s.m_radius = r;
        b2FixtureDef fd;
        fd.shape = &s;
        fd.isSensor = true;
        fd.density = 1;
        fd.filter.categoryBits = cat;
        fd.filter.maskBits = mask;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(tag);
        // Box2D copies the shape and the definition, so both can be locals.
        body->CreateFixture(&fd);
    }

    float BulletY(int i) const { return bullets_[i]->GetPosition().y; }
    V2 EnemyBulletAt(int i) const {
        const b2Vec2 p = enemyBullets_[i]->GetPosition();
        return {p.x, p.y};
    }
    void Launch(int i, V2 at) {
        b2Body* b = bullets_[i];
        // Moved before it is enabled: enabling puts the fixture into collision detection at the
        // body's current position, which would otherwise be where the bullet last stopped.
        b->SetTransform(B2(at), 0);
        b->SetLinearVelocity({0, kBulletSpeed});
        b->SetEnabled(true);
    }
    void Disable(int i) { bullets_[i]->SetEnabled(false); }  // rather than destroyed
    void Recycle(int i) {
        // Enemies take turns as the source. The counter advances only in the next line, so
        // position and velocity come from the same count.
        enemyBullets_[i]->SetTransform(enemies_[ebCounter_ % kEnemies]->GetPosition(), 0);
        enemyBullets_[i]->SetLinearVelocity(B2(EnemyBulletVelocity(ebCounter_++)));
    }

    b2World world_{b2Vec2(0, 0)};
    Listener listener_;
    std::vector<b2Body*> bullets_;
    b2Body* enemies_[kEnemies];
    b2Body* enemyBullets_[kEnemyBullets];
    b2Body* player_;
};

}  // namespace

Result RunBox2d(int n, const Protocol& p) {
    Box2dRow row(n);
    return Measure("box2d-2.4", n, row, p);
}

}  // namespace wbench
