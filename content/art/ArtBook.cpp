/*
 * Keeps the pictures in a list in the order they were added, with a map from name to list position
 * for lookup; rigs are few and are searched one by one. For both, the first of a name wins.
 */
#include "content/art/ArtBook.h"

#include "engine/core/Log.h"

namespace content::art {

void ArtBook::Add(const std::string& name, const engine::SpriteFormat& format, engine::SpriteFactory::Art paint) {
    if (index_.contains(name)) {
        engine::log::Error("art: '{}' is painted twice; keeping the first", name);
        return;
    }
    // The size before the push is the new entry's position, so this must come first.
    index_.emplace(name, entries_.size());
    entries_.push_back({name, format, std::move(paint)});
}

const ArtBook::Entry* ArtBook::Find(const std::string& name) const {
    const auto it = index_.find(name);
    // Points into the list, so a later Add may leave it dangling.
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void ArtBook::AddRig(BossRig rig) {
    if (FindRig(rig.name)) {
        engine::log::Error("art: the rig '{}' is given twice; keeping the first", rig.name);
        return;
    }
    rigs_.push_back(std::move(rig));
}

const BossRig* ArtBook::FindRig(const std::string& name) const {
    for (const BossRig& rig : rigs_)
        if (rig.name == name) return &rig;
    return nullptr;
}

}  // namespace content::art
