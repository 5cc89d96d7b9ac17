/*
 * Gathers the pictures of all the art families into one book and hands them out as sprites by
 * name. The book is built on the first call that needs it and is constant from then on, so lookups
 * share it without locking. A request finds the entry by name and passes its name, format and
 * paint function to the sprite factory; the pixels come later, when something asks the texture for
 * them.
 */
#include "content/art/Art.h"

#include "content/art/ArtFamilies.h"
#include "engine/core/Log.h"

namespace content {

namespace art {

const ArtBook& GameArtBook() {
    static const ArtBook book = [] {
        ArtBook b;
        AddBackdropArt(b);
        AddPlanetArt(b);
        AddShipArt(b);
        AddWorld1Art(b);
        AddWorld2Art(b);
        AddWorld3Art(b);
        AddWorld4Art(b);
        AddWorld5Art(b);
        AddAsteroidArt(b);
        AddShotArt(b);
        AddPickupArt(b);  // before the interface, which borrows the coin and the cell
        AddEffectArt(b);
        AddHudArt(b);
        AddMenuArt(b);  // after the pickups and the interface, whose icons it borrows
        return b;
    }();
    return book;
}

}  // namespace art

namespace {

engine::SpriteRef Placeholder() {
    return engine::SpriteFactory::Get("art.placeholder", {{0.3f, 0.3f}, 64}, [](engine::SpritePainter& p) {
        p.Flood(engine::Color{1, 0, 1, 1});
    });
}

}  // namespace

engine::SpriteRef ArtSprite(const std::string& name) {
    if (const art::ArtBook::Entry* e = art::GameArtBook().Find(name))
        return engine::SpriteFactory::Get(e->name, e->format, e->paint);
    engine::log::Error("art: no picture named '{}'; showing a placeholder", name);
    return Placeholder();
}

// Asking for the pixels is what makes the painting happen; the returned value is not needed.
void PaintAllArt() {
    for (const art::ArtBook::Entry& e : art::GameArtBook().entries())
        engine::SpriteFactory::Get(e.name, e.format, e.paint)->texture()->pixels();
}

void PaintAllArt(engine::WorkerPool& workers) {
    // The sprites are made here on the calling thread, and only the pixel work goes to the pool.
    // Each job holds its own texture handle, so it does not depend on the loop's sprite.
    for (const art::ArtBook::Entry& e : art::GameArtBook().entries())
        workers.Submit(
            [texture = engine::SpriteFactory::Get(e.name, e.format, e.paint)->texture()] { texture->pixels(); });
}

void UseArtCache(const std::filesystem::path& directory) {
    engine::SpriteFactory::UseDiskCache(std::make_shared<engine::PictureCache>(directory, ArtVersion()));
}

// The pointer leads into the static book, so callers may keep it without owning it.
const BossRig* FindBossRig(const std::string& name) {
    const BossRig* rig = art::GameArtBook().FindRig(name);
    if (!rig) engine::log::Error("art: no boss rig named '{}'", name);
    return rig;
}

const std::vector<BossRig>& BossRigs() { return art::GameArtBook().rigs(); }

std::vector<std::string> ArtNames() {
    std::vector<std::string> names;
    for (const art::ArtBook::Entry& e : art::GameArtBook().entries()) names.push_back(e.name);
    return names;
}

}  // namespace content
