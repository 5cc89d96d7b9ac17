// TriggerWorld: shapes on layers that report when they begin, keep and stop
// overlapping, and answer ray casts and overlap queries. It knows nothing of
// objects or components; PhysicsWorld ties it to colliders.
//
// Each Step forms the pairs of overlapping shapes whose layers meet (never two of
// one group), compares them with the last step's and lists one event per pair:
// begin, stay or end, sorted by the bodies' orders. Pairs are found through one
// uniform grid per layer, built for the smaller side of each pair of layers and
// probed by the larger one; shapes many cells wide are kept out of the grids and
// tested one by one.
//
// Queries see the shapes as last set. Ids of removed bodies are reused.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/physics/TriggerShape.h"

namespace engine {

using BodyId = uint32_t;

enum class ContactKind : uint8_t { Begin, Stay, End };

struct BodyDef {
    TriggerShape shape;
    int layer = 0;        // 0..31
    uint32_t order = 0;   // unique per body: events and query results follow it
    uintptr_t group = 0;  // bodies of one non-zero group never meet
};

struct ContactEvent {
    ContactKind kind;
    BodyId first, second;  // `first` has the lower order
    uint32_t contact;      // for ContactAlive and Announce; kNoContact on an end
};

class TriggerWorld {
public:
    static constexpr uint32_t kNoContact = ~0u;
    static constexpr BodyId kNoBody = ~0u;
    static constexpr float kDefaultCellSize = 1.0f;

    TriggerWorld();

    // A positive, finite size.
    void SetCellSize(float size);
    float cellSize() const { return cellSize_; }
    LayerMatrix& layers() { return matrix_; }
    const LayerMatrix& layers() const { return matrix_; }

    // The body gets id `wanted` if that one is free: a body that comes back to its
    // old id keeps the ids in creation order, so that walks over them go through
    // memory in order.
    BodyId Add(const BodyDef& def, BodyId wanted = kNoBody);
    // Ends every contact of the body at once. The partners of the contacts that
    // were announced (see Announce) are appended to `endedWith`, in event order.
    void Remove(BodyId id, std::vector<BodyId>* endedWith = nullptr);
    // A shape that is not usable (TriggerShape::IsUsable) takes part in nothing.
    void SetShape(BodyId id, const TriggerShape& shape) {
        Body& b = bodies_[id];
        if (shape.kind != b.shape.kind || !(shape.extent == b.shape.extent)) return Reshape(id, shape);
        if (shape.centre == b.shape.centre) return;
        if (!b.valid || !shape.IsUsable()) return Reshape(id, shape);
        b.shape.centre = shape.centre;  // only moved: it stays in its list
        ListOf(b)[b.listIndex].box = shape.bounds();
        MarkStale(b.layer);
    }
    void SetLayer(BodyId id, int layer) {
        if (layer != bodies_[id].layer) Relayer(id, layer);
    }

    bool IsLive(BodyId id) const { return id < bodies_.size() && bodies_[id].live; }
    bool IsUsable(BodyId id) const { return bodies_[id].valid; }
    uint32_t order(BodyId id) const { return bodies_[id].order; }

    void Step();
    // The events of the last step.
    std::span<const ContactEvent> events() const { return events_; }
    // False once either body was removed. Contact numbers hold until the next step.
    bool ContactAlive(uint32_t contact) const { return contact < contacts_.size() && contacts_[contact].alive; }
    // Marks a begun contact as delivered: its removal will then name the partner.
    // Every contact that lives on into the next step counts as announced.
    void Announce(uint32_t contact) { contacts_[contact].announced = true; }

    struct RayHit {
        BodyId body;
        Vector2 point;
        float distance;
    };
    // The nearest shape on the layers of `layerMask` along the unit vector `dir`;
    // a ray that starts inside a shape hits it at distance 0.
    std::optional<RayHit> Raycast(Vector2 origin, Vector2 dir, float maxDistance, uint32_t layerMask);
    // Every shape on the layers of `layerMask` that overlaps `shape`, by order.
    void Overlap(const TriggerShape& shape, uint32_t layerMask, std::vector<BodyId>& out);

private:
    struct Body {
        TriggerShape shape;
        uintptr_t group = 0;
        uint32_t order = 0;
        uint32_t listIndex = 0;          // place in its layer's list, while valid
        uint32_t contacts = kNoContact;  // first of its contacts
        uint32_t contactCount = 0;
        uint8_t layer = 0;
        bool live = false;
        bool valid = false;  // usable, and so listed
        bool oversized = false;
    };
    using List = std::vector<SpatialGrid::Item>;  // the valid bodies of a layer and their boxes
    struct Layer {
        List regular;    // filed in the grid
        List oversized;  // too wide for it
        SpatialGrid grid;
        bool gridStale = true;
    };
    struct Contact {
        uint64_t key;
        BodyId first, second;
        uint32_t nextOfFirst, nextOfSecond;  // the two bodies' contact lists
        bool alive, announced;
        bool seen;  // found again by this step
    };
    struct Pair {
        uint64_t key;
        BodyId first, second;
    };

    BodyId TakeFreeId(BodyId wanted);
    void Reshape(BodyId id, const TriggerShape& shape);
    void Relayer(BodyId id, int layer);
    bool IsOversized(const TriggerShape& s) const;
    List& ListOf(const Body& b) { return b.oversized ? layers_[b.layer].oversized : layers_[b.layer].regular; }
    void Unlist(BodyId id);
    void Enlist(BodyId id);
    void MarkStale(int layer) { layers_[layer].gridStale = true; }
    SpatialGrid& GridOf(int layer);
    uint32_t OccupiedLayers() const;

    void FindGridPairs(int a, int b);
    void FindOversizedPairs(int a, int b);
    // An overlap that is already a contact is marked seen; a new one is kept aside.
    void TestPair(BodyId i, BodyId j) {
        const Body& p = bodies_[i];
        const Body& q = bodies_[j];
        if ((p.group != 0 && p.group == q.group) || !p.shape.Touches(q.shape)) return;
        const Pair pair = p.order < q.order ? Pair{uint64_t(p.order) << 32 | q.order, i, j}
                                            : Pair{uint64_t(q.order) << 32 | p.order, j, i};
        if (const uint32_t k = FindContact(pair); k != kNoContact)
            contacts_[k].seen = true;
        else
            newPairs_.push_back(pair);
    }
    uint32_t FindContact(const Pair& pair) const;
    void UpdateContacts();
    void LinkContacts();

    std::vector<Body> bodies_;
    std::vector<BodyId> free_;  // may hold ids taken since through `wanted`
    std::array<Layer, LayerMatrix::kLayers> layers_;
    LayerMatrix matrix_;
    float cellSize_ = kDefaultCellSize;
    std::size_t bodyCount_ = 0;

    std::vector<Contact> contacts_, nextContacts_;  // sorted by key
    std::vector<Pair> newPairs_;
    std::vector<ContactEvent> events_;
};

}  // namespace engine
