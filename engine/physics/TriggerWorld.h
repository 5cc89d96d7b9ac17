// TriggerWorld: shapes on layers that report when they begin, keep and stop
// overlapping, and answer ray casts and overlap queries. It knows nothing of
// objects or components; PhysicsWorld ties it to colliders.
//
// Each Step forms the pairs of overlapping shapes whose layers meet (never two of
// one group), compares them with the last step's and lists one event per pair:
// begin, stay or end, sorted by the bodies' orders. For each pair of layers, the
// larger side is binned in a dense grid made for the step over the area of the
// smaller one, whose shapes look there (BinGrid); a smaller side too spread out
// for that is filed in the layer's hashed grid, which the queries use.
// Shapes many cells wide are kept out of the grids and tested one by one.
//
// What a step reads every time lies in flat arrays: each layer lists the shapes
// of its bodies side by side, so moving a body writes one entry and binning walks
// memory in order; what only pairs need (orders, groups, contacts) is kept apart.
//
// Queries see the shapes as last set. Ids of removed bodies are reused.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/BinGrid.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/physics/TriggerShape.h"
#include "engine/physics/WidestExtent.h"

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
    // Takes the body out of the steps and the queries as Remove does, ending its
    // contacts the same way, but keeps its id, order, group, layer and shape until
    // Unpark puts it back as it was: what sleeps in an object pool comes back
    // without being made anew. A parked body keeps the shape changes it is given.
    void Park(BodyId id, std::vector<BodyId>* endedWith = nullptr);
    void Unpark(BodyId id);
    bool IsParked(BodyId id) const { return IsLive(id) && bodies_[id].parked; }
    // A shape that is not usable (TriggerShape::IsUsable) takes part in nothing.
    void SetShape(BodyId id, const TriggerShape& shape) {
        const Place at = places_[id];
        if (at.list != kUnlisted) {
            const TriggerShape& listed = lists_[at.list].shapes[at.index];
            // Bit for bit: a listed extent is never NaN.
            if (shape.kind == listed.kind && Bits(shape.extent) == Bits(listed.extent) && MoveTo(id, shape.centre))
                return;
        }
        Reshape(id, shape);
    }
    // Moves a usable shape, as it is, to a finite `centre`; false (and nothing
    // done) otherwise. A -0 read as a change costs one rebuild.
    bool MoveTo(BodyId id, Vector2 centre) {
        const Place at = places_[id];
        if (at.list == kUnlisted || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return false;
        TriggerShape& listed = lists_[at.list].shapes[at.index];
        if (Bits(centre) != Bits(listed.centre)) {
            listed.centre = centre;  // it stays where it is listed
            staleGrids_ |= 1u << LayerOfList(at.list);
        }
        return true;
    }
    void SetLayer(BodyId id, int layer) {
        if (layer != bodies_[id].layer) Relayer(id, layer);
    }

    bool IsLive(BodyId id) const { return id < bodies_.size() && bodies_[id].live; }
    bool IsUsable(BodyId id) const { return places_[id].list != kUnlisted; }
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
    // What pairs and queries need of a body; its shape is kept where it is listed.
    struct Body {
        uintptr_t group = 0;
        uint32_t order = 0;
        uint32_t contacts = kNoContact;  // first of its contacts
        uint32_t contactCount = 0;
        uint8_t layer = 0;
        bool live = false;
        bool parked = false;
    };
    // Where a body's shape is listed: every step reads it, so it is kept small.
    static constexpr uint8_t kUnlisted = 0xFF;
    struct Place {
        uint32_t index = 0;
        uint8_t list = kUnlisted;  // see ListOf; kUnlisted while its shape is not usable
    };
    // The usable shapes of one layer, of one kind of size, side by side.
    struct List {
        std::vector<TriggerShape> shapes;
        std::vector<BodyId> ids;
        WidestExtent widest;
        std::size_t size() const { return ids.size(); }
        bool empty() const { return ids.empty(); }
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

    static uint64_t Bits(Vector2 v) { return std::bit_cast<uint64_t>(v); }
    // Each layer has two lists: the shapes filed in its grid, and those too wide for it.
    static constexpr uint8_t ListOf(int layer, bool oversized) { return static_cast<uint8_t>(layer * 2 + oversized); }
    static constexpr int LayerOfList(uint8_t list) { return list / 2; }
    const List& Regular(int layer) const { return lists_[ListOf(layer, false)]; }
    const List& Oversized(int layer) const { return lists_[ListOf(layer, true)]; }

    BodyId TakeFreeId(BodyId wanted);
    void EndContacts(BodyId id, std::vector<BodyId>* endedWith);
    void Reshape(BodyId id, const TriggerShape& shape);
    void Relayer(BodyId id, int layer);
    bool IsOversized(const TriggerShape& s) const;
    void Unlist(BodyId id);
    void Enlist(BodyId id, const TriggerShape& shape);
    SpatialGrid& GridOf(int layer);

    void FindGridPairs(int a, int b);
    void FindOversizedPairs(int a, int b);
    // An overlap that is already a contact is marked seen; a new one is kept aside.
    void TestPair(BodyId i, const TriggerShape& si, BodyId j, const TriggerShape& sj) {
        if (!si.Touches(sj)) return;
        const Body& p = bodies_[i];
        const Body& q = bodies_[j];
        if (p.group != 0 && p.group == q.group) return;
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
    std::vector<Place> places_;               // by body id, as bodies_
    std::vector<BodyId> free_;                // may hold ids taken since through `wanted`
    std::vector<TriggerShape> parkedShapes_;  // by body id, for the parked ones; not usable: none
    std::array<List, std::size_t{2} * LayerMatrix::kLayers> lists_;
    std::array<SpatialGrid, LayerMatrix::kLayers> grids_;
    uint32_t staleGrids_ = ~0u;  // a bit per layer whose grid no longer matches its list
    uint32_t occupied_ = 0;      // a bit per layer with a listed shape
    LayerMatrix matrix_;
    float cellSize_ = kDefaultCellSize;
    std::size_t bodyCount_ = 0;

    std::vector<Contact> contacts_, nextContacts_;  // sorted by key
    std::vector<Pair> newPairs_, sortScratch_;
    std::vector<ContactEvent> events_;
    BinGrid binGrid_;          // step scratch: the larger side of one pair of layers
    std::vector<Rect> boxes_;  // scratch: the boxes a grid is built from
};

}  // namespace engine
