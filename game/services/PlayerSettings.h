// PlayerSettings: how the player likes to steer and see the game, kept in the
// preference store. Each setting is one of a short list of choices, stepped
// through on the settings screen; a stored value outside its range (another
// program, an older build) is named in the log once and read as the default.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class Setting {
    SteeringMode,   // 1: the ship keeps its distance from the finger; 0: it flies to the finger
    TouchRatio,     // how far the ship moves for each unit the finger moves (relative steering)
    FingerOffset,   // world units the ship flies above the finger (steering to the finger)
    ScreenShake,    // 1: hits and explosions shake the camera
    HighContrast,   // 1: enemy bullets drawn outlined
    BackgroundDim,  // 0..1: how much of the backdrop is darkened
    TextSize,       // the menus' texts, times this size
};

struct PlayerSettings {
    static constexpr int kRelative = 1, kToFinger = 0;

    struct Entry {
        Setting setting;
        const char* key;    // in the preference store
        const char* label;  // language key of the row's name
        std::vector<float> choices;
        float fallback;
    };
    static const std::vector<Entry>& All();
    static const Entry& Of(Setting s);

    static float Get(Setting s);
    static bool On(Setting s) { return Get(s) != 0; }
    // Moves to the next (+1) or previous (-1) choice, wrapping around, and stores it.
    static void Step(Setting s, int direction);
    // The value as the settings screen shows it ("1.5×", "15%", a language key's text).
    static std::string Describe(Setting s);
    // The menus' text size, for the fonts of a menu screen.
    static float MenuTextScale() { return Get(Setting::TextSize); }
};

}  // namespace game
