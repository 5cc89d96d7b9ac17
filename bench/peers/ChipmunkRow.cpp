// Chipmunk 7 on W(N), its fastest set-up for it: every body kinematic and moved
// by its velocity, sensor shapes filtered by category, a spatial hash of 0.25
// unit cells, and spent bullets' shapes taken out of the space (their bodies
// stay). Begin callbacks record the pairs; they are handled after the step.
#include <chipmunk/chipmunk.h>

#include <utility>
#include <vector>

#include "bench/peers/LibraryRow.h"

namespace wbench {

namespace {

// Connects Chipmunk to the game rules in LibraryRow, which calls back here to launch, disable and
// recycle bodies. Tick first lets Settle act on the pairs of the previous step, then gives the
// enemies and the player velocities towards their next places, then steps the space, during which
// Record refills pairs_. Record only appends, because Chipmunk does not allow shapes to be removed
// from a space while it is stepping. Each shape carries a Tag pointer as its user data, which
// leads a contact back to a bullet or enemy index.
cpBool Record(cpArbiter* arb, cpSpace*, cpDataPointer data) {
    CP_ARBITER_GET_SHAPES(arb, a, b);
    static_cast<Pairs*>(data)->emplace_back(static_cast<Tag*>(cpShapeGetUserData(a)),
                                            static_cast<Tag*>(cpShapeGetUserData(b)));
    return cpTrue;
}

cpVect Cp(V2 v) { return cpv(v.x, v.y); }

class ChipmunkRow : public LibraryRow<ChipmunkRow> {
public:
    explicit ChipmunkRow(int n) : LibraryRow(n) {
        cpSpaceSetGravity(space_, cpvzero);
        // The last argument sizes the hash table at ten cells per shape: n = 1000 gives 10 * 1261
        // = 12610.
        cpSpaceUseSpatialHash(space_, 0.25, 10 * (n + kEnemies + kEnemyBullets + 1));
        // Circle also uses the category as the collision type, so these handlers match the pairs
        // that the filters let through.
        for (auto [a, b] : {std::pair{kBulletCat, kEnemyCat}, std::pair{kEnemyBulletCat, kPlayerCat}}) {
            cpCollisionHandler* h = cpSpaceAddCollisionHandler(space_, a, b);
            h->beginFunc = Record;
            h->userData = &pairs_;
        }
        bullets_.resize(n);
        // Bullet shapes stay out of the space until Launch adds them.
        for (int i = 0; i < n; ++i) {
            bullets_[i].body = Body();
            bullets_[i].shape = Circle(bullets_[i].body, kBulletR, kBulletCat, kEnemyCat, BulletTag(i));
        }
        for (int i = 0; i < kEnemies; ++i) {
            enemies_[i] = Body();
            cpBodySetPosition(enemies_[i], Cp(EnemyAt(i, 0, 0)));
            cpSpaceAddShape(space_, Circle(enemies_[i], kEnemyR, kEnemyCat, kBulletCat, EnemyTag(i)));
        }
        for (int i = 0; i < kEnemyBullets; ++i) {
            enemyBullets_[i] = Body();
            cpBodySetPosition(enemyBullets_[i], Cp(EnemyBulletStart(i)));
            cpBodySetVelocity(enemyBullets_[i], Cp(EnemyBulletVelocity(i)));
            cpSpaceAddShape(space_,
                            Circle(enemyBullets_[i], kEnemyBulletR, kEnemyBulletCat, kPlayerCat, EnemyBulletTag(i)));
        }
        player_ = Body();
        cpBodySetPosition(player_, Cp(PlayerAt(0)));
        cpSpaceAddShape(space_, Circle(player_, kPlayerR, kPlayerCat, kEnemyBulletCat, PlayerTag()));
    }
    // The space goes first because it still points at its bodies and shapes. shapes_ also holds
    // those of disabled bullets.
    ~ChipmunkRow() {
        cpSpaceFree(space_);  // frees neither bodies nor shapes
        for (cpShape* s : shapes_) cpShapeFree(s);
        for (cpBody* b : bodies_) cpBodyFree(b);
    }

    void Tick() {
        // Must precede the targets below, since a kill changes the phase_ they read.
        Settle(pairs_);
        const float tn = static_cast<float>(frame_ + 1) * kDt;
        for (int i = 0; i < kEnemies; ++i) {
            const cpVect target = Cp(EnemyAt(i, tn, phase_[i]));
            const cpVect d = cpvsub(target, cpBodyGetPosition(enemies_[i]));
            if (cpvlengthsq(d) > 1.0) {  // back at full HP, further along: a jump
                cpBodySetPosition(enemies_[i], target);
                // Without this the step would carry the enemy on past the target it was just put
                // on.
                cpBodySetVelocity(enemies_[i], cpvzero);
            } else {
                // Offset over kDt lands the step on the target: 0.05 units gives 3 units/s, and 3
                // / 60 is 0.05.
                cpBodySetVelocity(enemies_[i], cpvmult(d, 1.0 / kDt));
            }
        }
        cpBodySetVelocity(player_, cpvmult(cpvsub(Cp(PlayerAt(tn)), cpBodyGetPosition(player_)), 1.0 / kDt));
        cpSpaceStep(space_, kDt);
        ++frame_;
    }

private:
    // Lets the base class reach the private hooks below through its cast to Row.
    friend LibraryRow;

    struct Bullet {
        cpBody* body;
        cpShape* shape;
    };

    cpBody* Body() { return cpSpaceAddBody(space_, bodies_.emplace_back(cpBodyNewKinematic())); }
    cpShape* Circle(cpBody* body, float r, cpBitmask cat, cpBitmask mask, Tag* tag) {
        cpShape* s = shapes_.emplace_back(cpCircleShapeNew(body, r, cpvzero));
        cpShapeSetSensor(s, cpTrue);
        cpShapeSetFilter(s, cpShapeFilterNew(CP_NO_GROUP, cat, mask));
        cpShapeSetCollisionType(s, cat);
        cpShapeSetUserData(s, tag);
        return s;
    }

    cpFloat BulletY(int i) const { return cpBodyGetPosition(bullets_[i].body).y; }
    V2 EnemyBulletAt(int i) const {
        const cpVect p = cpBodyGetPosition(enemyBullets_[i]);
        return {static_cast<float>(p.x), static_cast<float>(p.y)};
    }
    // A disabled bullet's body keeps flying, so its position must be set anew, and before the
    // shape joins the space there.
    void Launch(int i, V2 at) {
        cpBodySetPosition(bullets_[i].body, Cp(at));
        cpBodySetVelocity(bullets_[i].body, cpv(0, kBulletSpeed));
        cpSpaceAddShape(space_, bullets_[i].shape);
    }
    void Disable(int i) { cpSpaceRemoveShape(space_, bullets_[i].shape); }  // its body stays
    // One counter value picks both enemy and velocity: 61 gives enemy 1 and velocity 61. The shape
    // never leaves the space.
    void Recycle(int i) {
        cpBodySetPosition(enemyBullets_[i], cpBodyGetPosition(enemies_[ebCounter_ % kEnemies]));
        cpBodySetVelocity(enemyBullets_[i], Cp(EnemyBulletVelocity(ebCounter_++)));
    }

    cpSpace* space_ = cpSpaceNew();
    std::vector<cpBody*> bodies_;
    std::vector<cpShape*> shapes_;
    Pairs pairs_;
    std::vector<Bullet> bullets_;
    cpBody* enemies_[kEnemies];
    cpBody* enemyBullets_[kEnemyBullets];
    cpBody* player_;
};

}  // namespace

Result RunChipmunk(int n, const Protocol& p) {
    ChipmunkRow row(n);
    return Measure("chipmunk-7", n, row, p);
}

}  // namespace wbench
