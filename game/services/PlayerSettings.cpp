/*
 * Each setting is a row of one table with its preference key, its allowed choices and a fallback.
 * Get reads the stored number and returns the matching choice, Step moves to a neighbouring choice
 * and stores it, and Describe turns the result of Get into words for the screen. Nothing is cached
 * here, so a stored change shows at the next Get.
 */
#include "game/services/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/services/Localization.h"

namespace game {

namespace {

std::vector<float> SettingSteps(float from, float to, float step) {
    std::vector<float> out;
    // Rounding keeps the last value when the float division falls just short: 0 to 0.6 by 0.1
    // gives n = 6 and seven values. Multiplying by i, rather than adding up, keeps errors from
    // growing.
    const int n = static_cast<int>(std::lround((to - from) / step));
    for (int i = 0; i <= n; ++i) out.push_back(from + static_cast<float>(i) * step);
    return out;
}

// The choice nearest `value`, or -1 when it lies outside every choice.
int NearestChoice(const PlayerSettings::Entry& entry, float value) {
    if (!std::isfinite(value)) return -1;
    int best = -1;
    // The reach is half the first gap plus a small margin, so choices must be ascending and evenly
    // spaced. For steps of 0.1 it is 0.051: a stored 1.04 becomes 1.0, while 2.5 is too far from
    // 2.0 and gives -1.
    float bestGap = 1e-3f + (entry.choices.size() > 1 ? (entry.choices[1] - entry.choices[0]) / 2 : 0);
    for (std::size_t i = 0; i < entry.choices.size(); ++i) {
        const float gap = std::fabs(entry.choices[i] - value);
        // On an exact tie the later choice wins, so 0.5 between 0 and 1 becomes 1.
        if (gap <= bestGap) {
            best = static_cast<int>(i);
            bestGap = gap;
        }
    }
    return best;
}

std::string Translated(const std::string& key) {
    return Localization::Instance ? Localization::Instance->GetString(key) : key;
}

std::string FormatValue(const char* format, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

const std::vector<PlayerSettings::Entry>& PlayerSettings::All() {
    // Of uses the enumerator as an index, so the rows must stand in the order of Setting.
    static const std::vector<Entry> entries = {
        {Setting::SteeringMode, "SteeringMode", "steering", {0, 1}, kRelative},
        {Setting::TouchRatio, "TouchRatio", "touchratio", SettingSteps(1, 2, 0.1f), 1},
        {Setting::FingerOffset, "FingerOffset", "fingeroffset", SettingSteps(0, 2, 0.25f), 1},
        {Setting::ScreenShake, "ScreenShake", "screenshake", {0, 1}, 1},
        {Setting::HighContrast, "HighContrast", "highcontrast", {0, 1}, 0},
        {Setting::BackgroundDim, "BackgroundDim", "backgrounddim", SettingSteps(0, 0.6f, 0.1f), 0},
        {Setting::TextSize, "TextSize", "textsize", {1, 1.15f, 1.3f}, 1},
    };
    return entries;
}

const PlayerSettings::Entry& PlayerSettings::Of(Setting s) { return All()[static_cast<std::size_t>(s)]; }

// Returns an exact choice from the table or the fallback, and writes nothing: a stored value out
// of range stays until Step replaces it, and is logged once per key.
float PlayerSettings::Get(Setting s) {
    const Entry& entry = Of(s);
    if (!engine::Prefs::HasKey(entry.key)) return entry.fallback;
    const float stored = engine::Prefs::GetFloat(entry.key, entry.fallback);
    const int index = NearestChoice(entry, stored);
    if (index >= 0) return entry.choices[static_cast<std::size_t>(index)];
    static std::set<std::string> warned;
    if (warned.insert(entry.key).second)
        engine::log::Warn("settings: stored {} {} is out of range; using {}", entry.key, stored, entry.fallback);
    return entry.fallback;
}

void PlayerSettings::Step(Setting s, int direction) {
    const Entry& entry = Of(s);
    const int count = static_cast<int>(entry.choices.size());
    const int now = std::max(NearestChoice(entry, Get(s)), 0);
    // The remainder of a negative number is negative in C++, hence the added count. With 11
    // choices, a step back from 0 gives -1, then 10, the last one. A direction of 0 steps forward.
    const int next = ((now + (direction < 0 ? -1 : 1)) % count + count) % count;
    engine::Prefs::SetFloat(entry.key, entry.choices[static_cast<std::size_t>(next)]);
}

std::string PlayerSettings::Describe(Setting s) {
    const float v = Get(s);
    switch (s) {
        case Setting::SteeringMode:
            return Translated(v == kRelative ? "steeringrelative" : "steeringfinger");
        case Setting::TouchRatio:
            return FormatValue("%.1f\xc3\x97", v);  // the multiplication sign
        // Finger offset 1 reads "10%", and a dim of 0.3 reads "30%".
        case Setting::FingerOffset:                 // a world unit is a tenth of the screen's height
        case Setting::BackgroundDim:
            return FormatValue("%.0f%%", (s == Setting::FingerOffset ? 10.0 : 100.0) * v);
        case Setting::TextSize:
            // The limits lie between the choices 1, 1.15 and 1.3, so no exact float comparison is
            // needed.
            return Translated(v < 1.1f ? "textnormal" : v < 1.2f ? "textlarge" : "textlargest");
        case Setting::ScreenShake:
        case Setting::HighContrast:
            break;
    }
    return Translated(v != 0 ? "on" : "off");
}

}  // namespace game
