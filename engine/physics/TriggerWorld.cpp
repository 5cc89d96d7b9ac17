#include "engine/physics/TriggerWorld.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Wider than this many cells on either axis, a shape is tested on its own.
constexpr float kMaxSpanCells = 8;

template <class Fn>
void ForEachBit(uint32_t bits, Fn&& fn) {
    while (bits) {
        fn(std::countr_zero(bits));
        bits &= bits - 1;
    }
}

}  // namespace

TriggerWorld::TriggerWorld() { SetCellSize(kDefaultCellSize); }

void TriggerWorld::SetCellSize(float size) {
    cellSize_ = size;
    for (Layer& l : layers_) {
        l.grid.SetCellSize(size);
        l.gridStale = true;
    }
    for (BodyId id = 0; id < bodies_.size(); ++id) {
        Body& b = bodies_[id];
        if (!b.valid || b.oversized == IsOversized(b.shape)) continue;
        Unlist(id);
        b.oversized = !b.oversized;
        Enlist(id);
    }
}

bool TriggerWorld::IsOversized(const TriggerShape& s) const {
    return std::max(s.extent.x, s.extent.y) * 2 > kMaxSpanCells * cellSize_;
}

// Only valid bodies are listed.
void TriggerWorld::Unlist(BodyId id) {
    const Body& b = bodies_[id];
    if (!b.valid) return;
    List& list = ListOf(b);
    list[b.listIndex] = list.back();
    bodies_[list[b.listIndex].id].listIndex = b.listIndex;
    list.pop_back();
    MarkStale(b.layer);
}

void TriggerWorld::Enlist(BodyId id) {
    Body& b = bodies_[id];
    if (!b.valid) return;
    List& list = ListOf(b);
    b.listIndex = static_cast<uint32_t>(list.size());
    list.push_back({b.shape.bounds(), id});
    MarkStale(b.layer);
}

BodyId TriggerWorld::TakeFreeId(BodyId wanted) {
    if (wanted < bodies_.size() && !bodies_[wanted].live) {
        // Its entry in the free list goes stale; drop the stale ones now and then.
        if (free_.size() > 2 * (bodies_.size() - bodyCount_) + 16)
            std::erase_if(free_, [&](BodyId id) { return bodies_[id].live || id == wanted; });
        return wanted;
    }
    while (!free_.empty()) {
        const BodyId id = free_.back();
        free_.pop_back();
        if (!bodies_[id].live) return id;
    }
    bodies_.emplace_back();
    return static_cast<BodyId>(bodies_.size() - 1);
}

BodyId TriggerWorld::Add(const BodyDef& def, BodyId wanted) {
    const BodyId id = TakeFreeId(wanted);
    Body& b = bodies_[id];
    b = Body{};
    b.group = def.group;
    b.order = def.order;
    b.layer = static_cast<uint8_t>(LayerMatrix::IsLayer(def.layer) ? def.layer : 0);
    b.live = true;
    b.shape = def.shape;
    b.valid = def.shape.IsUsable();
    b.oversized = b.valid && IsOversized(def.shape);
    Enlist(id);
    ++bodyCount_;
    return id;
}

void TriggerWorld::Remove(BodyId id, std::vector<BodyId>* endedWith) {
    if (!IsLive(id)) return;
    for (uint32_t k = bodies_[id].contacts; k != kNoContact;) {
        Contact& c = contacts_[k];
        const bool mine = c.first == id;
        if (c.alive) {
            c.alive = false;
            if (c.announced && endedWith) endedWith->push_back(mine ? c.second : c.first);
        }
        k = mine ? c.nextOfFirst : c.nextOfSecond;
    }
    Unlist(id);
    bodies_[id].live = false;
    bodies_[id].valid = false;
    bodies_[id].contacts = kNoContact;
    free_.push_back(id);
    --bodyCount_;
}

void TriggerWorld::Reshape(BodyId id, const TriggerShape& shape) {
    Unlist(id);
    Body& b = bodies_[id];
    b.shape = shape;
    b.valid = shape.IsUsable();
    b.oversized = b.valid && IsOversized(shape);
    Enlist(id);
}

void TriggerWorld::Relayer(BodyId id, int layer) {
    Body& b = bodies_[id];
    if (!LayerMatrix::IsLayer(layer)) return;
    Unlist(id);
    b.layer = static_cast<uint8_t>(layer);
    Enlist(id);
}

SpatialGrid& TriggerWorld::GridOf(int layer) {
    Layer& l = layers_[layer];
    if (l.gridStale) {
        l.grid.Build(l.regular);
        l.gridStale = false;
    }
    return l.grid;
}

uint32_t TriggerWorld::OccupiedLayers() const {
    uint32_t bits = 0;
    for (int l = 0; l < LayerMatrix::kLayers; ++l)
        if (!layers_[l].regular.empty() || !layers_[l].oversized.empty()) bits |= 1u << l;
    return bits;
}

// ---- the step ------------------------------------------------------------------

void TriggerWorld::Step() {
    newPairs_.clear();
    const uint32_t occupied = OccupiedLayers();
    ForEachBit(occupied, [&](int a) {
        const uint32_t meets = matrix_.Row(a) & occupied;
        ForEachBit(meets & (~0u << a), [&](int b) { FindGridPairs(a, b); });
        if (!layers_[a].oversized.empty()) ForEachBit(meets, [&](int b) { FindOversizedPairs(a, b); });
    });
    std::sort(newPairs_.begin(), newPairs_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    UpdateContacts();
}

// The smaller layer files its shapes in a grid; the larger one probes it.
void TriggerWorld::FindGridPairs(int a, int b) {
    const List& listA = layers_[a].regular;
    const List& listB = layers_[b].regular;
    if (listA.empty() || listB.empty()) return;
    const bool aFiles = listA.size() <= listB.size();
    SpatialGrid& grid = GridOf(aFiles ? a : b);
    for (const SpatialGrid::Item& probe : aFiles ? listB : listA) {
        grid.Query(probe.box, [&](BodyId other) {
            if (a != b || other > probe.id) TestPair(probe.id, other);  // within one layer, each pair once
        });
    }
}

void TriggerWorld::FindOversizedPairs(int a, int b) {
    const Layer& lb = layers_[b];
    for (const SpatialGrid::Item& big : layers_[a].oversized) {
        for (const SpatialGrid::Item& it : lb.regular)
            if (big.box.Touches(it.box)) TestPair(big.id, it.id);
        for (const SpatialGrid::Item& it : lb.oversized)  // each pair of two wide shapes once
            if (it.id > big.id && big.box.Touches(it.box)) TestPair(big.id, it.id);
    }
}

// Walks the last step's contacts and this step's new pairs together, both sorted:
// a contact seen again stays, one not seen ends, a new pair begins.
void TriggerWorld::UpdateContacts() {
    nextContacts_.clear();
    events_.clear();
    std::size_t i = 0, j = 0;
    const std::size_t n = contacts_.size(), m = newPairs_.size();
    for (;;) {
        while (i < n && !contacts_[i].alive) ++i;
        if (i == n && j == m) break;
        const uint32_t at = static_cast<uint32_t>(nextContacts_.size());
        if (j == m || (i < n && contacts_[i].key < newPairs_[j].key)) {  // a new pair is never a contact
            Contact c = contacts_[i++];
            if (!c.seen) {
                events_.push_back({ContactKind::End, c.first, c.second, kNoContact});
                continue;
            }
            c.seen = false;
            c.announced = true;
            nextContacts_.push_back(c);
            events_.push_back({ContactKind::Stay, c.first, c.second, at});
        } else {
            const Pair& p = newPairs_[j];
            nextContacts_.push_back({p.key, p.first, p.second, kNoContact, kNoContact, true, false, false});
            events_.push_back({ContactKind::Begin, p.first, p.second, at});
            do ++j;
            while (j < m && newPairs_[j].key == p.key);
        }
    }
    for (const Contact& c : contacts_) {
        bodies_[c.first].contacts = bodies_[c.second].contacts = kNoContact;
        bodies_[c.first].contactCount = bodies_[c.second].contactCount = 0;
    }
    contacts_.swap(nextContacts_);
    LinkContacts();
}

// Threads each body's contacts into a list, in key order.
void TriggerWorld::LinkContacts() {
    for (uint32_t k = static_cast<uint32_t>(contacts_.size()); k-- > 0;) {
        Contact& c = contacts_[k];
        Body& first = bodies_[c.first];
        Body& second = bodies_[c.second];
        c.nextOfFirst = std::exchange(first.contacts, k);
        c.nextOfSecond = std::exchange(second.contacts, k);
        ++first.contactCount;
        ++second.contactCount;
    }
}

// Looks along the shorter of the two bodies' lists.
uint32_t TriggerWorld::FindContact(const Pair& pair) const {
    const bool firstShorter = bodies_[pair.first].contactCount <= bodies_[pair.second].contactCount;
    const BodyId from = firstShorter ? pair.first : pair.second;
    for (uint32_t k = bodies_[from].contacts; k != kNoContact;) {
        const Contact& c = contacts_[k];
        if (c.key == pair.key && c.alive) return k;
        k = c.first == from ? c.nextOfFirst : c.nextOfSecond;
    }
    return kNoContact;
}

// ---- queries --------------------------------------------------------------------

std::optional<TriggerWorld::RayHit> TriggerWorld::Raycast(Vector2 origin, Vector2 dir, float maxDistance,
                                                          uint32_t layerMask) {
    BodyId best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    bool found = false;
    auto consider = [&](BodyId id) {
        const Body& b = bodies_[id];
        float t;
        if (!b.shape.Raycast(origin, dir, maxDistance, t)) return;
        if (!found || t < bestDistance || (t == bestDistance && b.order < bodies_[best].order)) {
            best = id;
            bestDistance = t;
            found = true;
        }
    };
    ForEachBit(layerMask & OccupiedLayers(), [&](int l) {
        GridOf(l).Trace(origin, dir, maxDistance, [&](BodyId id) {
            consider(id);
            return bestDistance;
        });
        for (const SpatialGrid::Item& it : layers_[l].oversized) consider(it.id);
    });
    if (!found) return std::nullopt;
    return RayHit{best, origin + dir * bestDistance, bestDistance};
}

void TriggerWorld::Overlap(const TriggerShape& shape, uint32_t layerMask, std::vector<BodyId>& out) {
    const std::size_t from = out.size();
    auto consider = [&](BodyId id) {
        const Body& b = bodies_[id];
        if (shape.Touches(b.shape)) out.push_back(id);
    };
    const Rect box = shape.bounds();
    ForEachBit(layerMask & OccupiedLayers(), [&](int l) {
        GridOf(l).Query(box, consider);
        for (const SpatialGrid::Item& it : layers_[l].oversized) consider(it.id);
    });
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
              [&](BodyId x, BodyId y) { return bodies_[x].order < bodies_[y].order; });
}

}  // namespace engine
