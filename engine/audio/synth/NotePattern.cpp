/*
 * Turns a voice's text into steps. ParsePattern cuts the text at white space, skips bar lines and
 * gives each other token to ParseStep, which reads notes through NoteFrequency. A failure comes
 * back as nullopt; ParsePattern reports it and puts a rest in its place, so a bad token does not
 * shift the steps after it.
 */
#include "engine/audio/synth/NotePattern.h"

#include <cctype>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::optional<PatternStep> ParseStep(std::string_view token) {
    if (token == ".") return PatternStep{};
    if (token == "-") return PatternStep{{}, true};
    if (token == "x") return PatternStep{{0.0f}, false};
    PatternStep step;
    while (!token.empty()) {
        const auto plus = token.find('+');
        // Without a "+", find gives npos and substr takes the whole token. One bad note rejects
        // the chord: "C4+H2" becomes a rest, not a lone C4.
        const auto f = NoteFrequency(token.substr(0, plus));
        if (!f) return std::nullopt;
        step.pitches.push_back(*f);
        token = plus == std::string_view::npos ? std::string_view{} : token.substr(plus + 1);
        if (plus != std::string_view::npos && token.empty()) return std::nullopt;  // a trailing "+"
    }
    return step;
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view note) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note.size() > 3) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (note.size() == 3) {
        if (note[1] == '#')
            ++semitone;
        else if (note[1] == 'b')
            --semitone;
        else
            return std::nullopt;
        i = 2;
    }
    if (!std::isdigit(static_cast<unsigned char>(note[i]))) return std::nullopt;
    const int octave = note[i] - '0';
    // C4 gives 12 * 5 + 0 = 60, nine semitones below A4, so about 261.6 Hz. Cb4 has semitone -1
    // and gives 59, the same key as B3.
    const int key = 12 * (octave + 1) + semitone;  // 69 is A4
    return 440.0f * std::exp2(static_cast<float>(key - 69) / 12.0f);
}

std::vector<PatternStep> ParsePattern(std::string_view text, const std::string& voice) {
    std::vector<PatternStep> steps;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[pos]))) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        if (token == "|") continue;
        if (auto step = ParseStep(token)) {
            steps.push_back(std::move(*step));
        } else {
            // The step number counts from one and leaves out bar lines.
            log::Warn("audio: voice '{}': step {} '{}' is not a note; playing a rest", voice, steps.size() + 1, token);
            steps.emplace_back();
        }
    }
    return steps;
}

}  // namespace engine
