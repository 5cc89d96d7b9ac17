// The families of the game's art, each adding its pictures to the book.
#pragma once

#include "content/art/ArtBook.h"

namespace content::art {

void AddShipArt(ArtBook& book);      // the player's ships and what goes with them
void AddAsteroidArt(ArtBook& book);  // the rocks of the showers
// Each world's enemies, its mini-boss and its boss (worlds/WorldNArt.cpp).
void AddWorld1Art(ArtBook& book);
void AddWorld2Art(ArtBook& book);
void AddWorld3Art(ArtBook& book);
void AddWorld4Art(ArtBook& book);
void AddWorld5Art(ArtBook& book);
void AddShotArt(ArtBook& book);      // everything fired
void AddPickupArt(ArtBook& book);    // bonuses, coins, energy
void AddEffectArt(ArtBook& book);    // particle pictures
void AddBackdropArt(ArtBook& book);  // scrolling tiles and the nebulas of level select
void AddPlanetArt(ArtBook& book);    // the planets that drift behind every world
void AddHudArt(ArtBook& book);       // the interface
void AddMenuArt(ArtBook& book);      // level select and the hangar

// The book with every family in it, made once.
const ArtBook& GameArtBook();

}  // namespace content::art
