/*
 * Builds note patterns by joining text, with steps parted by spaces and bars by bar lines. The
 * other bar builders lay out a list of views and hand it to Bars, which copies the text, so the
 * views need only last for that call.
 */
#include "content/audio/Patterns.h"

#include <algorithm>

namespace content {

std::string Bars(const std::vector<std::string_view>& bars) {
    std::string out;
    for (std::string_view bar : bars) {
        if (!out.empty()) out += " | ";
        out += bar;
    }
    return out;
}

std::string Repeat(std::string_view bars, int times) {
    return Bars(std::vector<std::string_view>(static_cast<std::size_t>(std::max(times, 0)), bars));
}

// The rest gets one dot for each token of `bar`, which keeps the bars equally long; a count below
// 2 gives `bar` alone.
std::string OnceEvery(std::string_view bar, int bars) {
    std::string rest;
    for (std::size_t i = 0; i < bar.size(); ++i)
        if (bar[i] != ' ' && (i == 0 || bar[i - 1] == ' ')) rest += rest.empty() ? "." : " .";
    std::vector<std::string_view> out{bar};
    out.insert(out.end(), static_cast<std::size_t>(std::max(bars - 1, 0)), rest);
    return Bars(out);
}

std::string EndingWith(std::string_view bar, int bars, std::string_view last) {
    std::vector<std::string_view> out(static_cast<std::size_t>(std::max(bars - 1, 0)), bar);
    out.push_back(last);
    return Bars(out);
}

std::string OctaveUp(std::string_view note) {
    std::string out(note);
    // Only the last digit changes: "Bb1" gives "Bb2", and a note ending in 9 stays as it is.
    if (!out.empty() && out.back() >= '0' && out.back() < '9') ++out.back();
    return out;
}

std::string Follow(const std::vector<Chord>& chords, std::string_view bar) {
    std::vector<std::string> filled;
    for (const Chord& chord : chords) {
        std::string out;
        for (char c : bar) {
            if (c == 'R')
                out += chord.bass;
            else if (c == 'O')
                out += OctaveUp(chord.bass);
            else if (c == 'C')
                out += chord.notes;
            else
                out += c;
        }
        filled.push_back(std::move(out));
    }
    // Views are taken only now that `filled` has stopped growing, since growth can move its
    // strings.
    return Bars({filled.begin(), filled.end()});
}

}  // namespace content
