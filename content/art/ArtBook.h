// ArtBook: every picture of the game by name, with its size and how it is
// painted, and the rigs that put the pictures of a boss together. Nothing is
// painted here: the sprite factory paints an entry the first time its pixels
// are needed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/art/BossRig.h"
#include "engine/render/sprite/SpriteFactory.h"

namespace content::art {

class ArtBook {
public:
    struct Entry {
        std::string name;
        engine::SpriteFormat format;
        engine::SpriteFactory::Art paint;
    };

    // A second entry under a name already taken is logged and left out.
    void Add(const std::string& name, const engine::SpriteFormat& format, engine::SpriteFactory::Art paint);
    // nullptr when there is none.
    const Entry* Find(const std::string& name) const;
    // In the order they were added.
    const std::vector<Entry>& entries() const { return entries_; }

    // A second rig under a name already taken is logged and left out.
    void AddRig(BossRig rig);
    const BossRig* FindRig(const std::string& name) const;
    const std::vector<BossRig>& rigs() const { return rigs_; }

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t> index_;
    std::vector<BossRig> rigs_;
};

}  // namespace content::art
