// The tags of the game's objects, each named once. Scenes and templates set
// them; the game finds and tells objects apart by them. The main camera's is
// the engine's (engine::Camera::kMainTag).
#pragma once

namespace game::tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kAsteroid = "Asteroides";  // "asteroids"
inline constexpr const char* kBoss = "BossEnemy";
inline constexpr const char* kMiniBoss = "MiniBossEnemy";
inline constexpr const char* kProjectile = "Projectile";
inline constexpr const char* kRocket = "Rocket";
inline constexpr const char* kBonus = "Bonus";  // every pickup: bonuses, coins, energy
inline constexpr const char* kPlanet = "Planet";
// The HUD's widgets that the ship and the run look up.
inline constexpr const char* kScore = "Score";
inline constexpr const char* kHealth = "Health";
inline constexpr const char* kCoinsText = "CoinsText";
inline constexpr const char* kPowerIndicator = "PowerIndicatorUI";

}  // namespace game::tags
