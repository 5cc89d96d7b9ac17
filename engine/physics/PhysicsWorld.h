// PhysicsWorld: the trigger world of the running game. It keeps every active,
// enabled collider in a TriggerWorld and runs one physics step after the per-step
// hooks: rigid-body moves, then the colliders read from their transforms, then the
// contact update, then the trigger callbacks.
//
// Callbacks reach every active and enabled component of both objects of a pair,
// the lower collider (by creation order) first, each told of the other collider.
// They are recorded during the step and delivered after it, each re-checked just
// before it goes out: a callback may deactivate, destroy or create objects, or
// move them, and a contact that ended meanwhile is not reported further.
//
// A collider that leaves (disabled, deactivated, destroyed) ends its contacts at
// once: both sides hear OnTriggerEnd right away, or, during the callbacks, after
// those already due. An inactive object's components hear nothing, so only the
// object of a collider that was merely disabled hears of its own leaving.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/LayerNames.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/TriggerWorld.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running game's world, or none.
    static PhysicsWorld* Current() { return current_; }

    TriggerWorld& triggers() { return triggers_; }
    LayerNames& layerNames() { return names_; }

    void Step();
    // Reads every collider's transform now, so that queries see where things are.
    void SyncTransforms();

    // Queries (see Physics2D); bad arguments are logged and find nothing.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float maxDistance, uint32_t layerMask);
    std::vector<Collider2D*> OverlapCircle(Vector2 centre, float radius, uint32_t layerMask);

    // Called by the components as they come and go. A collider that leaves is
    // parked: its body waits in the trigger world, shape and all, for its return.
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Forget(Collider2D& collider);  // for good, without callbacks
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Resized(BodyId body) { mirrors_[body].resized = true; }  // a size or the offset: made anew next step

private:
    struct Pending {
        ContactKind kind;
        Collider2D* a;
        Collider2D* b;
        uint32_t contact;     // begin and stay: must still be alive
        uint32_t regA, regB;  // a side registered anew since hears nothing
    };

    // What a body's world shape was last made of, apart from the collider's own
    // fields: a step reads this and the head of the object, where its layer and
    // transform lie, and reaches the collider only to reshape it.
    struct Mirror {
        const GameObject* object = nullptr;  // none: a free id or a parked body
        uint32_t changes = 0, turns = 0;     // the transform's counts when it was read
        int layer = 0;
        Vector2 offset;
        bool resized = true;  // its fields changed since: it is made anew
    };

    void Wake(Collider2D& c);
    void ApplyMoves();
    void Sync(BodyId id);
    void Reshape(BodyId id, int layer);
    void SyncFresh();
    int LayerOf(Collider2D& c);
    void Queue(ContactKind kind, Collider2D& a, Collider2D& b, uint32_t contact);
    void Drain();
    void Deliver(const Pending& e);
    bool Notify(Collider2D& receiver, Collider2D& other, ContactKind kind, uint32_t contact);

    static PhysicsWorld* current_;

    TriggerWorld triggers_;
    LayerNames names_;
    std::vector<Collider2D*> colliders_;  // by body id
    std::vector<Collider2D*> parked_;     // by body id
    std::vector<Mirror> mirrors_;         // by body id
    std::vector<Rigidbody2D*> bodies_;    // in registration order
    std::vector<BodyId> fresh_;           // registered since the last step: their fields may be set yet
    std::vector<Pending> queue_;
    std::vector<BodyId> found_;
    std::vector<BodyId> ended_;  // scratch: the partners of a collider that leaves
    uint32_t nextOrder_ = 1;
    bool draining_ = false;
};

}  // namespace engine
