/*
 * Gathers the recipes of effects and music into one catalogue, built on first use and constant
 * afterwards, and turns a recipe into a clip when its name is asked for. The catalogue holds
 * recipes only; clips belong to the bank passed in or to the program's own.
 */
#include "content/audio/GameSounds.h"

#include <map>

#include "content/audio/EffectSounds.h"
#include "content/audio/FrontEndMusic.h"
#include "content/audio/WorldMusic.h"
#include "engine/core/Log.h"

namespace content {

namespace {

struct Catalogue {
    std::map<std::string, SoundRecipe> recipes;
    std::vector<std::string> effects, music;

    Catalogue() {
        Add(EffectSounds(), effects);
        Add(FrontEndMusic(), music);
        Add(WorldMusic(), music);
    }

    void Add(std::vector<NamedSound> sounds, std::vector<std::string>& names) {
        for (NamedSound& s : sounds) {
            // The name is copied into the list before it is moved into the map, since a moved-from
            // string can no longer be relied on. For a repeated name emplace keeps the first
            // recipe.
            names.push_back(s.name);
            recipes.emplace(std::move(s.name), std::move(s.recipe));
        }
    }
};

const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

const std::vector<std::string>& GameEffectNames() { return TheCatalogue().effects; }
const std::vector<std::string>& GameMusicNames() { return TheCatalogue().music; }

void AddGameSounds(engine::ClipBank& bank) {
    for (const std::string& name : GameEffectNames()) GameSound(bank, name);
    for (const std::string& name : GameMusicNames()) GameSound(bank, name);
}

engine::AudioClipPtr GameSound(engine::ClipBank& bank, const std::string& name) {
    const auto& recipes = TheCatalogue().recipes;
    const auto it = recipes.find(name);
    if (it == recipes.end()) {
        engine::log::Warn("audio: the game has no sound '{}'", name);
        return nullptr;
    }
    struct Make {
        engine::ClipBank& bank;
        const std::string& name;
        engine::AudioClipPtr operator()(const engine::EffectParams& p) const { return bank.Effect(name, p); }
        engine::AudioClipPtr operator()(const engine::MusicScore& s) const { return bank.Music(name, s); }
    };
    // The type of the recipe picks the overload, and so Effect or Music; a further recipe type
    // would need its own.
    return std::visit(Make{bank, name}, it->second);
}

engine::ClipBank& GameSoundBank() {
    static engine::ClipBank bank;
    return bank;
}

engine::AudioClipPtr GameSound(const std::string& name) { return GameSound(GameSoundBank(), name); }

void MakeGameSounds(engine::WorkerPool& workers) {
    // Clips are looked up here, on the calling thread. A job captures its clip by value, because
    // the loop variable may be gone when it runs, and calls samples to have the sound made.
    for (const auto* names : {&GameEffectNames(), &GameMusicNames()})
        for (const std::string& name : *names)
            if (engine::AudioClipPtr clip = GameSound(name)) workers.Submit([clip] { clip->samples(); });
}

}  // namespace content
