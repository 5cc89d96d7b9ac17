/*
 * Keeps each usable, unparked shape in one of two flat lists per layer and works out contacts and
 * query answers from them. Enlist and Unlist add and drop the entries, and keep places_, the
 * widest extents, occupied_ and staleGrids_ in agreement with the lists. Step gathers pairs layer
 * by layer, marks the known ones as seen, sorts the new ones and merges both into a fresh contact
 * array, whose indices hold until the next Step. Queries rebuild a stale grid before they look in
 * it, so they follow changes made since the last step.
 */
#include "engine/physics/TriggerWorld.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Wider than this many cells on either axis, a shape is tested on its own.
constexpr float kMaxSpanCells = 8;
// What a parked body that had no usable shape keeps.
constexpr TriggerShape kNoShape = TriggerShape::Circle({}, -1);

// Calls `fn` with the index of each set bit, lowest first: 0b1010 gives 1, then 3. The bits are a
// copy, so `fn` may change the mask they came from.
template <class Fn>
void ForEachBit(uint32_t bits, Fn&& fn) {
    while (bits) {
        fn(std::countr_zero(bits));
        bits &= bits - 1;
    }
}

// Sorts by `key`, a byte at a time from the lowest, skipping the bytes that all
// keys share: a step's new pairs differ in a few bytes of their two orders.
template <class T>
void RadixSortByKey(std::vector<T>& items, std::vector<T>& scratch) {
    constexpr std::size_t kFewItems = 64;  // a comparison sort is quicker
    if (items.size() < kFewItems) {
        std::sort(items.begin(), items.end(), [](const T& x, const T& y) { return x.key < y.key; });
        return;
    }
    uint64_t differ = 0;
    // Collects the bits in which some key departs from the first: 0x0102 and 0x0103 leave 0x01, so
    // one pass is enough. Equal keys leave 0 and need no pass.
    for (const T& it : items) differ |= it.key ^ items[0].key;
    scratch.resize(items.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xFF) == 0) continue;
        // Counting one slot up makes the running sum give where each byte value begins: bytes 2,
        // 0, 2 put value 0 at slot 0 and value 2 at slot 1.
        std::array<uint32_t, 257> start{};
        for (const T& it : items) ++start[((it.key >> shift) & 0xFF) + 1];
        for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
        // Walking forward keeps items with equal bytes in their present order, on which the sort
        // depends: each pass must preserve what the lower bytes settled.
        for (const T& it : items) scratch[start[(it.key >> shift) & 0xFF]++] = it;
        items.swap(scratch);
    }
}

}  // namespace

TriggerWorld::TriggerWorld() { SetCellSize(kDefaultCellSize); }

// A new cell size can turn a regular shape into an oversized one or back, so besides marking every
// grid stale this moves the shapes whose list no longer fits.
void TriggerWorld::SetCellSize(float size) {
    cellSize_ = size;
    for (SpatialGrid& g : grids_) g.SetCellSize(size);
    staleGrids_ = ~0u;
    for (BodyId id = 0; id < bodies_.size(); ++id) {
        const Place at = places_[id];
        if (at.list == kUnlisted) continue;
        const TriggerShape shape = lists_[at.list].shapes[at.index];
        // Odd lists hold the oversized shapes, so a body is left alone when its list's parity
        // already agrees with the new test.
        if ((at.list % 2 != 0) == IsOversized(shape)) continue;
        Unlist(id);
        Enlist(id, shape);
    }
}

// Extents are half-sizes, hence the doubling. With cells of size 1, an extent of 4 spans 8 cells
// and is still regular; 4.5 spans 9 and is oversized.
bool TriggerWorld::IsOversized(const TriggerShape& s) const {
    return std::max(s.extent.x, s.extent.y) * 2 > kMaxSpanCells * cellSize_;
}

// Fills the gap with the list's last entry, so removal takes constant time but changes the order
// and one other body's index. Grids refer to shapes by that index, so the layer's grid goes stale.
// Does nothing for an unlisted body.
void TriggerWorld::Unlist(BodyId id) {
    Place& at = places_[id];
    if (at.list == kUnlisted) return;
    List& list = lists_[at.list];
    const BodyId last = list.ids.back();
    // The extent has to be read before the last shape overwrites this slot.
    list.widest.Remove(list.shapes[at.index].extent);
    list.shapes[at.index] = list.shapes.back();
    list.ids[at.index] = last;
    places_[last].index = at.index;
    list.shapes.pop_back();
    list.ids.pop_back();
    const int layer = LayerOfList(at.list);
    staleGrids_ |= 1u << layer;
    // A layer's two lists share one bit, which may be cleared only when both are empty.
    if (Regular(layer).empty() && Oversized(layer).empty()) occupied_ &= ~(1u << layer);
    at.list = kUnlisted;
}

// The body must be unlisted and the shape usable: a second call without Unlist would leave the old
// entry behind. The layer is read from the body, so it must be set first. An oversized shape on
// layer 3 goes to list 7, and 7 / 2 leads back to 3.
void TriggerWorld::Enlist(BodyId id, const TriggerShape& shape) {
    const int layer = bodies_[id].layer;
    Place& at = places_[id];
    at.list = ListOf(layer, IsOversized(shape));
    List& list = lists_[at.list];
    at.index = static_cast<uint32_t>(list.size());
    list.shapes.push_back(shape);
    list.ids.push_back(id);
    list.widest.Add(shape.extent);
    staleGrids_ |= 1u << layer;
    occupied_ |= 1u << layer;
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
        // An id taken through `wanted` may still be listed here while its body lives; such entries
        // are dropped.
        if (!bodies_[id].live) return id;
    }
    bodies_.emplace_back();
    places_.emplace_back();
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
    if (def.shape.IsUsable()) Enlist(id, def.shape);
    ++bodyCount_;
    return id;
}

// Contacts are only marked dead, not erased, so that the indices held by events and by the
// partners' lists stay good until the next Step. A contact already ended from the partner's side
// is passed over, and is not reported twice.
void TriggerWorld::EndContacts(BodyId id, std::vector<BodyId>* endedWith) {
    for (uint32_t k = bodies_[id].contacts; k != kNoContact;) {
        Contact& c = contacts_[k];
        const bool mine = c.first == id;
        if (c.alive) {
            c.alive = false;
            if (c.announced && endedWith) endedWith->push_back(mine ? c.second : c.first);
        }
        // The link to follow depends on which side of the contact this body is, since one entry
        // sits in two lists.
        k = mine ? c.nextOfFirst : c.nextOfSecond;
    }
    bodies_[id].contacts = kNoContact;
}

// A parked body can be removed too: its contacts and listing are already gone, so those two steps
// find nothing to do.
void TriggerWorld::Remove(BodyId id, std::vector<BodyId>* endedWith) {
    if (!IsLive(id)) return;
    EndContacts(id, endedWith);
    Unlist(id);
    bodies_[id].live = false;
    bodies_[id].parked = false;
    free_.push_back(id);
    --bodyCount_;
}

void TriggerWorld::Park(BodyId id, std::vector<BodyId>* endedWith) {
    if (!IsLive(id) || bodies_[id].parked) return;
    EndContacts(id, endedWith);
    if (parkedShapes_.size() <= id) parkedShapes_.resize(bodies_.size());
    const Place at = places_[id];
    // Copied out before Unlist, which gives the slot to another shape.
    parkedShapes_[id] = at.list == kUnlisted ? kNoShape : lists_[at.list].shapes[at.index];
    Unlist(id);
    bodies_[id].parked = true;
}

// Enlist picks the list afresh, so a layer, shape or cell size changed while the body was parked
// takes effect here.
void TriggerWorld::Unpark(BodyId id) {
    if (!IsParked(id)) return;
    bodies_[id].parked = false;
    if (parkedShapes_[id].IsUsable()) Enlist(id, parkedShapes_[id]);
}

void TriggerWorld::Reshape(BodyId id, const TriggerShape& shape) {
    if (bodies_[id].parked) {
        parkedShapes_[id] = shape.IsUsable() ? shape : kNoShape;
        return;
    }
    Unlist(id);
    if (shape.IsUsable()) Enlist(id, shape);
}

// Unlist goes by the old list number and Enlist by the body's layer, so the layer may be set
// before either. An unlisted body just keeps the new layer for when it is next listed. Contacts
// are left for the next Step to sort out.
void TriggerWorld::Relayer(BodyId id, int layer) {
    if (!LayerMatrix::IsLayer(layer)) return;
    const Place at = places_[id];
    bodies_[id].layer = static_cast<uint8_t>(layer);
    if (at.list == kUnlisted) return;
    // A copy, because Unlist overwrites the listed shape.
    const TriggerShape shape = lists_[at.list].shapes[at.index];
    Unlist(id);
    Enlist(id, shape);
}

SpatialGrid& TriggerWorld::GridOf(int layer) {
    SpatialGrid& grid = grids_[layer];
    if (staleGrids_ & (1u << layer)) {
        const List& list = Regular(layer);
        boxes_.resize(list.size());
        // Box i belongs to list entry i, so the indices the grid reports lead straight to ids and
        // shapes.
        for (std::size_t i = 0; i < list.size(); ++i) boxes_[i] = list.shapes[i].bounds();
        grid.Build(boxes_);
        staleGrids_ &= ~(1u << layer);
    }
    return grid;
}

// ---- the step ------------------------------------------------------------------

void TriggerWorld::Step() {
    newPairs_.clear();
    ForEachBit(occupied_, [&](int a) {
        const uint32_t meets = matrix_.Row(a) & occupied_;
        // Masks off the layers below `a` so that two layers are paired once: 2 and 5 meet at a =
        // 2, and at a = 5 layer 2 is gone. The oversized search below needs the whole row, because
        // it sets the wide shapes of `a` against the regular ones of `b`, which is not the same
        // work as the reverse.
        ForEachBit(meets & (~0u << a), [&](int b) { FindGridPairs(a, b); });
        if (!Oversized(a).empty()) ForEachBit(meets, [&](int b) { FindOversizedPairs(a, b); });
    });
    RadixSortByKey(newPairs_, sortScratch_);
    UpdateContacts();
}

// The larger layer is binned in a grid over the area of the smaller one, whose
// shapes look in it; when the smaller one is too spread out for that, it is filed
// in its hashed grid and the larger one's shapes look there.
void TriggerWorld::FindGridPairs(int a, int b) {
    List& listA = lists_[ListOf(a, false)];
    List& listB = lists_[ListOf(b, false)];
    if (listA.empty() || listB.empty()) return;
    // Within one layer both sides are the same list, and the index tests below keep a shape from
    // meeting itself or a pair from being tested twice.
    const bool aLooks = listA.size() <= listB.size();
    const List& few = aLooks ? listA : listB;
    List& many = aLooks ? listB : listA;
    if (binGrid_.Build(many.shapes, many.widest.Of(many.shapes), few.shapes)) {
        for (uint32_t i = 0; i < few.size(); ++i) {
            const TriggerShape& s = few.shapes[i];
            binGrid_.ForEachNear(s, [&](const BinGrid::Binned& o) {
                if (a != b || o.index > i) TestPair(few.ids[i], s, many.ids[o.index], o.shape);  // each pair once
            });
        }
        return;
    }
    // Here the roles turn round: the smaller side is filed, so `f` indexes `few` and `i` indexes
    // `many`.
    SpatialGrid& grid = GridOf(aLooks ? a : b);
    for (uint32_t i = 0; i < many.size(); ++i)
        grid.Query(many.shapes[i].bounds(), [&](uint32_t f) {
            if (a != b || f > i) TestPair(many.ids[i], many.shapes[i], few.ids[f], few.shapes[f]);
        });
}

void TriggerWorld::FindOversizedPairs(int a, int b) {
    const List& big = Oversized(a);
    const List& regular = Regular(b);
    const List& wide = Oversized(b);
    for (std::size_t i = 0; i < big.size(); ++i) {
        const Rect box = big.shapes[i].bounds();
        for (std::size_t j = 0; j < regular.size(); ++j)
            if (box.Touches(regular.shapes[j].bounds()))
                TestPair(big.ids[i], big.shapes[i], regular.ids[j], regular.shapes[j]);
        for (std::size_t j = 0; j < wide.size(); ++j)  // each pair of two wide shapes once
            if (wide.ids[j] > big.ids[i] && box.Touches(wide.shapes[j].bounds()))
                TestPair(big.ids[i], big.shapes[i], wide.ids[j], wide.shapes[j]);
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
        // Equal keys cannot meet here, as TestPair marks a live contact seen instead of adding a
        // pair. With contacts 3 (seen) and 7 (unseen) and new pair 5, the events are Stay 3, Begin
        // 5, End 7, and the next array holds 3 and 5 at indices 0 and 1. A dead contact was
        // skipped above, so its pair can begin again.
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
            // A pair added more than once in the step yields a single Begin.
            do ++j;
            while (j < m && newPairs_[j].key == p.key);
        }
    }
    // Covers ended and dead contacts as well: a body with none left would otherwise keep a head
    // index into the old array.
    for (const Contact& c : contacts_) {
        bodies_[c.first].contacts = bodies_[c.second].contacts = kNoContact;
        bodies_[c.first].contactCount = bodies_[c.second].contactCount = 0;
    }
    contacts_.swap(nextContacts_);
    LinkContacts();
}

// Threads each body's contacts into a list, in key order.
void TriggerWorld::LinkContacts() {
    // Going backwards and putting each contact at the head leaves the lists ascending: if a body
    // has contacts 0 and 1, 1 goes in first and then 0, which links on to 1.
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
        // Dead contacts stay linked until the next step, so the key alone is not enough.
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
    auto consider = [&](BodyId id, const TriggerShape& shape) {
        float t;
        if (!shape.Raycast(origin, dir, maxDistance, t)) return;
        // On equal distances the lower order wins, so the answer does not depend on how the lists
        // happen to be arranged.
        if (!found || t < bestDistance || (t == bestDistance && bodies_[id].order < bodies_[best].order)) {
            best = id;
            bestDistance = t;
            found = true;
        }
    };
    ForEachBit(layerMask & occupied_, [&](int l) {
        const List& regular = Regular(l);
        GridOf(l).Trace(origin, dir, maxDistance, [&](uint32_t i) {
            consider(regular.ids[i], regular.shapes[i]);
            // The nearest distance so far, infinity until something is hit; it carries over from
            // one layer to the next.
            return bestDistance;
        });
        const List& wide = Oversized(l);
        for (std::size_t i = 0; i < wide.size(); ++i) consider(wide.ids[i], wide.shapes[i]);
    });
    if (!found) return std::nullopt;
    return RayHit{best, origin + dir * bestDistance, bestDistance};
}

void TriggerWorld::Overlap(const TriggerShape& shape, uint32_t layerMask, std::vector<BodyId>& out) {
    const std::size_t from = out.size();
    auto consider = [&](const List& list, std::size_t i) {
        if (shape.Touches(list.shapes[i])) out.push_back(list.ids[i]);
    };
    const Rect box = shape.bounds();
    ForEachBit(layerMask & occupied_, [&](int l) {
        GridOf(l).Query(box, [&](uint32_t i) { consider(Regular(l), i); });
        for (std::size_t i = 0; i < Oversized(l).size(); ++i) consider(Oversized(l), i);
    });
    // Only what this call appended is sorted; earlier contents of `out` stay in place.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
              [&](BodyId x, BodyId y) { return bodies_[x].order < bodies_[y].order; });
}

}  // namespace engine
