#include "content/art/ArtBook.h"

#include "engine/core/Log.h"

namespace content::art {

void ArtBook::Add(const std::string& name, const engine::SpriteFormat& format, engine::SpriteFactory::Art paint) {
    if (index_.contains(name)) {
        engine::log::Error("art: '{}' is painted twice; keeping the first", name);
        return;
    }
    index_.emplace(name, entries_.size());
    entries_.push_back({name, format, std::move(paint)});
}

const ArtBook::Entry* ArtBook::Find(const std::string& name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

}  // namespace content::art
