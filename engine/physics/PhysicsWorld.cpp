#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

PhysicsWorld* PhysicsWorld::current_ = nullptr;

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// The hook that hears each ContactKind.
constexpr Component::Hook kHeard[] = {Component::kTriggerBegin, Component::kTriggerStay, Component::kTriggerEnd};
}  // namespace

PhysicsWorld::PhysicsWorld() {
    if (current_) {
        std::fprintf(stderr, "engine: a second physics world was created while one runs\n");
        std::abort();
    }
    current_ = this;
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider2D* c : colliders_)
        if (c) c->world_ = nullptr;
    for (Collider2D* c : parked_)
        if (c) {
            c->world_ = nullptr;
            c->parked_ = false;
        }
    for (Rigidbody2D* b : bodies_) b->world_ = nullptr;
    current_ = nullptr;
}

// ---- membership -------------------------------------------------------------------

void PhysicsWorld::Register(Collider2D& c) {
    if (c.parked_ && c.world_ == this) return Wake(c);
    if (c.world_) return;
    const BodyId lastId = c.order_ == 0 ? TriggerWorld::kNoBody : c.body_;
    if (c.order_ == 0) c.order_ = nextOrder_++;
    ++c.registration_;
    BodyDef def;
    def.shape = c.worldShape();
    def.layer = LayerOf(c);
    def.order = c.order_;
    def.group = reinterpret_cast<uintptr_t>(&c.gameObject());
    c.body_ = triggers_.Add(def, lastId);
    c.world_ = this;
    if (colliders_.size() <= c.body_) {
        colliders_.resize(c.body_ + 1);
        parked_.resize(c.body_ + 1);
        mirrors_.resize(c.body_ + 1);
    }
    colliders_[c.body_] = &c;
    mirrors_[c.body_] = Mirror{};
    mirrors_[c.body_].object = &c.gameObject();
    fresh_.push_back(c.body_);
}

// Its body comes back with the shape it was parked with, which is what the last
// sync made of it: the next sync moves it on from there like any other.
void PhysicsWorld::Wake(Collider2D& c) {
    triggers_.Unpark(c.body_);
    c.parked_ = false;
    ++c.registration_;
    parked_[c.body_] = nullptr;
    colliders_[c.body_] = &c;
    mirrors_[c.body_].object = &c.gameObject();
    fresh_.push_back(c.body_);
}

void PhysicsWorld::Unregister(Collider2D& c) {
    if (c.world_ != this || c.parked_) return;
    ended_.clear();
    triggers_.Park(c.body_, &ended_);
    colliders_[c.body_] = nullptr;
    mirrors_[c.body_].object = nullptr;  // what it was made of stays, for its return
    parked_[c.body_] = &c;
    c.parked_ = true;
    for (BodyId p : ended_) Queue(ContactKind::End, *colliders_[p], c, TriggerWorld::kNoContact);
    Drain();  // last: a callback may leave in turn
}

void PhysicsWorld::Forget(Collider2D& c) {
    if (c.world_ != this) return;
    triggers_.Remove(c.body_);
    colliders_[c.body_] = nullptr;
    mirrors_[c.body_] = {};
    parked_[c.body_] = nullptr;
    c.world_ = nullptr;
    c.parked_ = false;
}

void PhysicsWorld::Register(Rigidbody2D& b) {
    if (b.world_) return;
    b.world_ = this;
    bodies_.push_back(&b);
}

void PhysicsWorld::Unregister(Rigidbody2D& b) {
    if (b.world_ != this) return;
    b.world_ = nullptr;
    std::erase(bodies_, &b);
}

// ---- the step ---------------------------------------------------------------------

void PhysicsWorld::Step() {
    if (draining_) {
        log::Error("a physics step was asked for from inside a trigger callback; ignored");
        return;
    }
    ApplyMoves();
    SyncTransforms();
    triggers_.Step();
    for (const ContactEvent& e : triggers_.events())
        Queue(e.kind, *colliders_[e.first], *colliders_[e.second], e.contact);
    Drain();
}

void PhysicsWorld::ApplyMoves() {
    for (Rigidbody2D* b : bodies_) {
        if (!b->target_) continue;
        Transform& t = b->transform();
        t.SetPosition({b->target_->x, b->target_->y, t.position().z});
        b->target_.reset();
    }
}

// The objects lie apart in memory: ask for the one a few bodies on while this one is read.
void PhysicsWorld::SyncTransforms() {
    constexpr std::size_t kAhead = 8, kObjectHead = 128;
    const std::size_t n = mirrors_.size();
    for (BodyId id = 0; id < n; ++id) {
        if (id + kAhead < n)
            if (const GameObject* ahead = mirrors_[id + kAhead].object) PrefetchHead<kObjectHead>(ahead);
        if (mirrors_[id].object) Sync(id);
    }
    fresh_.clear();
}

// A collider added in code is enabled before its fields are set; a query reads
// them as they are now.
void PhysicsWorld::SyncFresh() {
    for (BodyId id : fresh_)
        if (mirrors_[id].object) Sync(id);
    fresh_.clear();
}

void PhysicsWorld::Sync(BodyId id) {
    Mirror& m = mirrors_[id];
    const Transform& t = m.object->transform();
    const int layer = m.object->layer();
    if (!m.resized && layer == m.layer) {
        if (t.changes() == m.changes) return;  // nothing it is made of changed
        // Only moved: its size stands. The centre is read after the count, so later changes count anew.
        if (t.turns() == m.turns) {
            m.changes = t.changes();
            if (triggers_.MoveTo(id, Collider2D::CentreOf(t, m.offset))) return;
        }
    }
    Reshape(id, layer);
}

// Apart from Sync, which runs for every collider at every step and mostly finds it
// only moved: this is for the rest, with its warnings.
void PhysicsWorld::Reshape(BodyId id, int layer) {
    Collider2D& c = *colliders_[id];
    Mirror& m = mirrors_[id];
    const Transform& t = c.gameObject().transform();
    const TriggerShape shape = c.worldShape();  // reads the world values, so later changes count anew
    m.changes = t.changes();
    m.turns = t.turns();
    m.layer = layer;
    m.offset = c.offset();
    m.resized = false;
    triggers_.SetShape(id, shape);
    if (!triggers_.IsUsable(id) && !c.warnedShape_) {
        c.warnedShape_ = true;
        log::Warn("collider on '{}' has no usable shape (centre {}, {}; extent {}, {}): it touches nothing",
                  c.gameObject().name(), shape.centre.x, shape.centre.y, shape.extent.x, shape.extent.y);
    }
    triggers_.SetLayer(id, LayerOf(c));
}

int PhysicsWorld::LayerOf(Collider2D& c) {
    const int layer = c.gameObject().layer();
    if (LayerMatrix::IsLayer(layer)) return layer;
    if (!c.warnedLayer_) {
        c.warnedLayer_ = true;
        log::Warn("'{}' is on layer {}, outside 0..{}: its collider counts as layer 0", c.gameObject().name(), layer,
                  LayerMatrix::kLayers - 1);
    }
    return 0;
}

// ---- callbacks ----------------------------------------------------------------------

// Most objects never listen to a contact going on or ending: those calls are
// skipped. A begin is always queued, since its delivery is what makes it known.
void PhysicsWorld::Queue(ContactKind kind, Collider2D& a, Collider2D& b, uint32_t contact) {
    const Component::Hook hook = kHeard[static_cast<int>(kind)];
    if (kind != ContactKind::Begin && !a.gameObject().Hears(hook) && !b.gameObject().Hears(hook)) return;
    queue_.push_back({kind, &a, &b, contact, a.registration_, b.registration_});
}

void PhysicsWorld::Drain() {
    if (draining_) return;  // the outer drain reaches what was added
    draining_ = true;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const Pending e = queue_[i];
        Deliver(e);
    }
    queue_.clear();
    draining_ = false;
}

void PhysicsWorld::Deliver(const Pending& e) {
    if (e.kind != ContactKind::End) {
        if (!triggers_.ContactAlive(e.contact)) return;
        if (e.kind == ContactKind::Begin) triggers_.Announce(e.contact);
    }
    if (e.a->registration_ == e.regA && !Notify(*e.a, *e.b, e.kind, e.contact)) return;
    if (e.b->registration_ == e.regB) Notify(*e.b, *e.a, e.kind, e.contact);
}

// False once the contact has ended during the calls.
bool PhysicsWorld::Notify(Collider2D& receiver, Collider2D& other, ContactKind kind, uint32_t contact) {
    GameObject& go = receiver.gameObject();
    const std::size_t n = go.components().size();
    for (std::size_t i = 0; i < n && i < go.components().size(); ++i) {
        Component& c = *go.components()[i];
        if (!c.Overrides(kHeard[static_cast<int>(kind)]) || !c.enabled() || !go.activeInHierarchy()) continue;
        switch (kind) {
            case ContactKind::Begin:
                c.OnTriggerBegin(other);
                break;
            case ContactKind::Stay:
                c.OnTriggerStay(other);
                break;
            case ContactKind::End:
                c.OnTriggerEnd(other);
                break;
        }
        if (kind != ContactKind::End && !triggers_.ContactAlive(contact)) return false;
    }
    return true;
}

// ---- queries ------------------------------------------------------------------------

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float maxDistance, uint32_t layerMask) {
    const Vector2 dir = direction.Normalized();
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0 || dir == Vector2{}) {
        log::Warn("ray cast from ({}, {}) along ({}, {}) for {} ignored: not a ray", origin.x, origin.y, direction.x,
                  direction.y, maxDistance);
        return {};
    }
    SyncFresh();
    const auto hit = triggers_.Raycast(origin, dir, maxDistance, layerMask);
    if (!hit) return {};
    return {colliders_[hit->body], hit->point, hit->distance};
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (!Finite(centre) || !std::isfinite(radius) || radius < 0) {
        log::Warn("circle overlap at ({}, {}) with radius {} ignored", centre.x, centre.y, radius);
        return out;
    }
    SyncFresh();
    found_.clear();
    triggers_.Overlap(TriggerShape::Circle(centre, radius), layerMask, found_);
    out.reserve(found_.size());
    for (BodyId id : found_) out.push_back(colliders_[id]);
    return out;
}

}  // namespace engine
