// The families of the game's art, each adding its pictures to the book.
#pragma once

#include "content/art/ArtBook.h"

namespace content::art {

void AddShipArt(ArtBook& book);      // the player's ships and what goes with them
void AddEnemyArt(ArtBook& book);     // enemies, asteroids, bosses
void AddShotArt(ArtBook& book);      // everything fired
void AddPickupArt(ArtBook& book);    // bonuses, coins, energy
void AddEffectArt(ArtBook& book);    // particle pictures
void AddBackdropArt(ArtBook& book);  // scrolling tiles and planets
void AddHudArt(ArtBook& book);       // the interface
void AddMenuArt(ArtBook& book);      // level select and the hangar

// The book with every family in it, made once.
const ArtBook& GameArtBook();

}  // namespace content::art
