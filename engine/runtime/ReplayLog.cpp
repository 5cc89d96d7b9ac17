/*
 * Turns a recorded run into lines of text and reads such text back, refusing what does not fit.
 * Write puts the header lines first, then "frames N", the frames with their events, and "end".
 * Parse walks the same lines through LineReader, cuts them with Words, and takes free text with
 * After. "frames" is the switch between the two halves: header words are understood before it,
 * frame lines after it. An event line belongs to the latest "f" line, so order matters there.
 */
#include "engine/runtime/ReplayLog.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

constexpr std::string_view kMagic = "nebula-vanguard replay";

// Shortest text that reads back as the same number.
template <class T>
std::string Exact(T value) {
    // The shortest form of a float or double is far below 64 characters, so the "0" is a fallback
    // that these values do not reach.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

// The words are views into `line`, valid as long as its text is. Runs of blanks give no empty
// words: "f  0.5" gives "f" and "0.5".
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        // find gives npos for the last word, and min turns that into the end of the line.
        const std::size_t stop = std::min(line.find(' ', start), line.size());
        out.push_back(line.substr(start, stop - start));
        at = stop;
    }
    return out;
}

// What follows `word` (one of the words of `line`) and the blank after it.
std::string_view After(std::string_view line, std::string_view word) {
    // `word` must be a view into `line` itself, not an equal string elsewhere, as its place is
    // found by subtracting pointers. In "start level 3 b", "level" begins at 6 and ends at 11;
    // past the blank, "3 b" is left.
    std::size_t at = static_cast<std::size_t>(word.data() - line.data()) + word.size();
    // One blank is skipped, so further blanks stay part of the value. At the end of the line
    // nothing is skipped and the result is empty.
    if (at < line.size()) ++at;
    return line.substr(at);
}

// The whole word must be the number: "12x" is refused. `out` may already be written when this
// returns false, so callers drop it on failure.
template <class T>
bool ReadNumber(std::string_view word, T& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    // from_chars also accepts "inf" and "nan", which would spoil times and positions.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// Reads the lines of a log one at a time, keeping the line number for errors.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool Next(std::string_view& line) {
        // A final "\n" yields no extra empty line, and a last line without one is still read; at_
        // then ends one past the size, hence >=.
        if (at_ >= text_.size()) return false;
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        line = text_.substr(at_, end - at_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a file that went through another system
        at_ = end + 1;
        ++number_;
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    int number_ = 0;
};

// The keyword and eight numbers, in the order Write puts them. The size is tested first, which
// keeps the indexing in range.
bool ReadClock(const std::vector<std::string_view>& w, Clock::State& c) {
    return w.size() == 9 && ReadNumber(w[1], c.time) && ReadNumber(w[2], c.delta) &&
           ReadNumber(w[3], c.unscaledDelta) && ReadNumber(w[4], c.unscaledTime) && ReadNumber(w[5], c.fixedTime) &&
           ReadNumber(w[6], c.accumulator) && ReadNumber(w[7], c.timeScale) && ReadNumber(w[8], c.frame);
}

bool ReadTouch(const std::vector<std::string_view>& w, TouchTracker::Queued& t) {
    // The kind must be exactly one of these letters; the length test keeps w[1][0] valid.
    if (w.size() != 5 || w[1].size() != 1 || std::string_view("pmrRc").find(w[1][0]) == std::string_view::npos)
        return false;
    t.kind = w[1][0];
    return ReadNumber(w[2], t.fingerId) && t.fingerId >= 0 && ReadNumber(w[3], t.position.x) &&
           ReadNumber(w[4], t.position.y);
}

// A frame line, "f SECONDS", and what follows it.
bool ReadFrameLine(const std::vector<std::string_view>& w, ReplayLog& log) {
    // Needs at least one word in `w`; Parse refuses empty lines before calling. The frame joins
    // the log once its time has been read and is not negative.
    if (w[0] == "f") {
        ReplayFrame frame;
        if (w.size() != 2 || !ReadNumber(w[1], frame.seconds) || frame.seconds < 0) return false;
        log.frames.push_back(std::move(frame));
        return true;
    }
    // An event ahead of the first "f" line has no frame to belong to.
    if (log.frames.empty()) return false;
    ReplayFrame& frame = log.frames.back();
    if (w[0] == "t") {
        TouchTracker::Queued t{};
        if (!ReadTouch(w, t)) return false;
        frame.touches.push_back(t);
        return true;
    }
    // The assignment is also the result: it stores true and returns it.
    if (w[0] == "b" && w.size() == 1) return frame.back = true;
    if (w[0] == "focus" && w.size() == 2 && (w[1] == "lost" || w[1] == "back")) {
        // One value per frame: a second focus line in the same frame would replace the first.
        frame.focus = w[1] == "lost" ? -1 : 1;
        return true;
    }
    return false;
}

}  // namespace

// With a key given twice, the first value wins; Parse keeps both, in order.
std::string ReplayLog::StartValue(const std::string& key, const std::string& fallback) const {
    for (const auto& [k, v] : start)
        if (k == key) return v;
    return fallback;
}

// Build, result, keys and values go out as they are, so none may hold a line break, and a key must
// be a single word, since Parse takes the second word of the line as the key.
std::string ReplayLog::Write() const {
    std::ostringstream out;
    out << kMagic << ' ' << kFormat << '\n';
    out << "build " << build << '\n';
    out << "seed " << seed << '\n';
    out << "clock " << Exact(clock.time) << ' ' << Exact(clock.delta) << ' ' << Exact(clock.unscaledDelta) << ' '
        << Exact(clock.unscaledTime) << ' ' << Exact(clock.fixedTime) << ' ' << Exact(clock.accumulator) << ' '
        << Exact(clock.timeScale) << ' ' << clock.frame << '\n';
    out << "screen " << screenWidth << ' ' << screenHeight << '\n';
    for (const auto& finger : held)
        out << "held " << finger.fingerId << ' ' << Exact(finger.position.x) << ' ' << Exact(finger.position.y) << '\n';
    for (const auto& [key, value] : start) out << "start " << key << ' ' << value << '\n';
    out << "result " << result << '\n';
    // Must follow the other header lines, because Parse reads everything after it as frames.
    out << "frames " << frames.size() << '\n';
    for (const ReplayFrame& f : frames) {
        // The time line opens the frame; the touches, back press and focus change after it attach
        // to it.
        out << "f " << Exact(f.seconds) << '\n';
        for (const auto& t : f.touches)
            out << "t " << t.kind << ' ' << t.fingerId << ' ' << Exact(t.position.x) << ' ' << Exact(t.position.y)
                << '\n';
        if (f.back) out << "b\n";
        if (f.focus != 0) out << "focus " << (f.focus < 0 ? "lost" : "back") << '\n';
    }
    out << "end\n";
    return out.str();
}

std::optional<ReplayLog> ReplayLog::Parse(std::string_view text, std::string_view expectedBuild, std::string& error) {
    LineReader lines(text);
    std::string_view line;
    // Sets `error` with the number of the line last read and returns nullopt, so a caller can
    // write `return fail(...)`.
    const auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lines.number()) + ": " + what;
        return std::nullopt;
    };
    if (!lines.Next(line) || line.substr(0, kMagic.size()) != kMagic) return fail("not a replay of this game");
    // The format starts one blank after the magic. The min keeps substr from throwing when the
    // line ends with the magic. It is compared as text, so "02" does not pass for "2".
    const std::string format(line.substr(std::min(line.size(), kMagic.size() + 1)));
    if (format != std::to_string(kFormat))
        return fail("a replay of format " + format + "; this build reads format " + std::to_string(kFormat));
    ReplayLog log;
    std::size_t expectedFrames = 0;
    bool framesSeen = false, ended = false;
    // Stops at "end"; what follows that line is not read.
    while (!ended && lines.Next(line)) {
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) return fail("an empty line");
        const std::string_view rest = After(line, w[0]);
        if (framesSeen) {
            if (w[0] == "end" && w.size() == 1) {
                ended = true;
            } else if (!ReadFrameLine(w, log)) {
                return fail("not a frame, a touch, a back press or a focus change: '" + std::string(line) + "'");
            }
            continue;
        }
        if (w[0] == "build") {
            log.build = std::string(rest);
            // Checked as soon as the line is read, so another build is reported as such before a
            // later line it may write differently is called damaged.
            if (log.build != expectedBuild)
                return fail("recorded by version " + log.build + "; this is version " + std::string(expectedBuild) +
                            ", which cannot play it back exactly");
        } else if (w[0] == "seed") {
            if (w.size() != 2 || !ReadNumber(w[1], log.seed)) return fail("a seed must be a whole number");
        } else if (w[0] == "clock") {
            if (!ReadClock(w, log.clock)) return fail("a clock needs eight numbers");
        } else if (w[0] == "screen") {
            // Sizes must be positive because StartPlayback divides by them. With no screen line
            // they stay 0, which it takes as no scaling.
            if (w.size() != 3 || !ReadNumber(w[1], log.screenWidth) || !ReadNumber(w[2], log.screenHeight) ||
                log.screenWidth <= 0 || log.screenHeight <= 0)
                return fail("a screen needs a width and a height in pixels");
        } else if (w[0] == "held") {
            TouchTracker::HeldFinger finger{};
            if (w.size() != 4 || !ReadNumber(w[1], finger.fingerId) || finger.fingerId < 0 ||
                !ReadNumber(w[2], finger.position.x) || !ReadNumber(w[3], finger.position.y))
                return fail("a held finger needs its number and where it is");
            log.held.push_back(finger);
        } else if (w[0] == "start") {
            if (w.size() < 3) return fail("a start value needs a name and a value");
            // The value is the rest of the line, not a word: "start name Red  Fox" keeps both
            // blanks.
            log.start.emplace_back(std::string(w[1]), std::string(After(line, w[1])));
        } else if (w[0] == "result") {
            log.result = std::string(rest);
        } else if (w[0] == "frames") {
            // The count is unsigned, so "-1" is refused as well.
            if (w.size() != 2 || !ReadNumber(w[1], expectedFrames)) return fail("a frame count must be a whole number");
            framesSeen = true;
        } else {
            return fail("unknown line '" + std::string(line) + "'");
        }
    }
    // The comparison above runs only when a build line is met; this catches a log without one.
    if (log.build.empty()) return fail("no build line");
    // "end" counts only after "frames"; before it, it is an unknown line. Reaching this point with
    // `ended` set thus means that both were there.
    if (!ended) return fail("the replay stops before its end (cut short?)");
    // Finds frames lost from the middle of a file that still has its "end".
    if (log.frames.size() != expectedFrames)
        return fail("it holds " + std::to_string(log.frames.size()) + " frames, not the " +
                    std::to_string(expectedFrames) + " it announces");
    return log;
}

}  // namespace engine
