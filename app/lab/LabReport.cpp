/*
 * Reduces the single runs to figures for each level, judges them and writes the results as CSV
 * tables, a text report, gnuplot plots and a page holding them. Summarise comes first, Judge works
 * on its figures and on the raw runs, and WriteReport puts everything on disk. levels.csv is the
 * link between the parts: the plots are drawn from it by column number, and ReadLevelFigures can
 * load it again later.
 */
#include "app/lab/LabReport.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace app::lab {

namespace {

namespace fs = std::filesystem;

// Lives and score are means over all the runs, but seconds and stars only over the wins, since the
// time of a lost run says nothing about how long winning takes. A win in 60 s and a loss after 30
// s give a win rate of 0.5 and 60 seconds.
SkillFigures Figures(const std::vector<const LabRun*>& runs) {
    SkillFigures f;
    double lives = 0, score = 0;
    for (const LabRun* r : runs) {
        ++f.runs;
        lives += r->livesLost;
        score += r->score;
        if (r->end != LabRun::End::Won) continue;
        ++f.wins;
        f.seconds += r->seconds;
        f.stars += r->stars;
    }
    // With no runs the means would divide by zero; `runs` at 0 tells the readers of these figures
    // that there is nothing to show.
    if (f.runs == 0) return f;
    f.winRate = static_cast<double>(f.wins) / f.runs;
    f.livesLost = lives / f.runs;
    f.score = score / f.runs;
    if (f.wins > 0) {
        f.seconds /= f.wins;
        f.stars /= f.wins;
    }
    return f;
}

// Mean lives lost per run, weighted by the runs of each skill, plus the strong autopilot's minutes
// to win. Five strong runs losing 0.4 lives and five slow ones losing 1.6 give 1.0; with wins of
// 90 s the difficulty is 2.5.
double Difficulty(const SkillFigures& strong, const SkillFigures& slow) {
    const int runs = strong.runs + slow.runs;
    const double lives = runs > 0 ? (strong.livesLost * strong.runs + slow.livesLost * slow.runs) / runs : 0;
    return lives + strong.seconds / 60;
}

std::string Join(const std::vector<int>& levels) {
    std::string out;
    for (int level : levels) out += (out.empty() ? "" : ", ") + std::to_string(level);
    return out.empty() ? "none" : out;
}

// The values must follow the order of the header line, as nothing but their position ties them to
// it.
void WriteRunsCsv(const fs::path& file, const std::vector<LabRun>& runs) {
    std::ofstream out(file);
    out << "level,skill,seed,end,stars,score,seconds,lives_lost,peak_objects,slowest_frame_ms,frame_p99_ms,"
           "mean_frame_ms,peak_at_s\n";
    for (const LabRun& r : runs)
        out << fmt::format("{},{},{},{},{},{},{},{},{},{:.3f},{:.3f},{:.4f},{:.1f}\n", r.job.level,
                           SkillName(r.job.skill), r.job.seed, EndName(r.end), r.stars, r.score, r.seconds, r.livesLost,
                           r.peakObjects, r.slowestFrameMs, r.frameP99Ms, r.meanFrameMs, r.peakAtSeconds);
}

// Three places depend on this order: the values written by WriteLevelsCsv, the column numbers in
// the plot script (1 level, 3 difficulty, 4 to 6 win rates, 7 and 8 seconds) and the cells read by
// ReadLevelFigures. That function also compares the whole line, so a table written with other
// columns is refused.
constexpr const char* kLevelColumns =
    "level,world,difficulty,strong_win,slow_win,idle_win,strong_seconds,slow_seconds,strong_stars,slow_stars,"
    "strong_lives_lost,slow_lives_lost,strong_score,peak_objects,peak_at_s,slowest_frame_ms,frame_p99_ms";

void WriteLevelsCsv(const fs::path& file, const std::vector<LevelFigures>& levels) {
    std::ofstream out(file);
    out << kLevelColumns << '\n';
    for (const LevelFigures& l : levels)
        out << fmt::format(
            "{},{},{:.3f},{:.3f},{:.3f},{:.3f},{:.1f},{:.1f},{:.2f},{:.2f},{:.2f},{:.2f},{:.0f},{},{:.1f},"
            "{:.3f},{:.3f}\n",
            l.level, WorldOf(l.level), l.difficulty, l.strong.winRate, l.slow.winRate, l.idle.winRate, l.strong.seconds,
            l.slow.seconds, l.strong.stars, l.slow.stars, l.strong.livesLost, l.slow.livesLost, l.strong.score,
            l.peakObjects, l.peakAtSeconds, l.slowestFrameMs, l.frameP99Ms);
}

// A dash marks a skill that was not played, apart from "0/5", which was played and never won.
std::string WinCell(const SkillFigures& f) { return f.runs == 0 ? "-" : fmt::format("{}/{}", f.wins, f.runs); }

std::string TextReport(const std::vector<LevelFigures>& levels, const Verdict& verdict, const std::string& how) {
    std::string out = "Level lab: " + how + "\n\n";
    // The widths match those of the rows below. The last two columns are 8 and 9 wide here because
    // each row adds " ms" to numbers of 5 and 6.
    out += fmt::format("{:>5} {:>5} {:>6} {:>7} {:>7} {:>7} {:>7} {:>6} {:>6} {:>6} {:>7} {:>8} {:>8} {:>9}\n", "level",
                       "world", "diff", "strong", "slow", "idle", "time s", "stars", "lives", "slowL", "score",
                       "objects", "p99", "slowest");
    for (const LevelFigures& l : levels)
        out += fmt::format(
            "{:>5} {:>5} {:>6.2f} {:>7} {:>7} {:>7} {:>7.0f} {:>6.2f} {:>6.2f} {:>6.2f} {:>7.0f} {:>8} {:>5.2f} ms "
            "{:>6.2f} ms\n",
            l.level, WorldOf(l.level), l.difficulty, WinCell(l.strong), WinCell(l.slow), WinCell(l.idle),
            l.strong.seconds, l.strong.stars, l.strong.livesLost, l.slow.livesLost, l.strong.score, l.peakObjects,
            l.frameP99Ms, l.slowestFrameMs);
    out +=
        "\n(wins/runs by skill; time and stars over the strong autopilot's wins; lives lost per run by the strong\n"
        "and the slow autopilot; objects: the most ships, rocks, shots and pickups at once in any run; p99 and\n"
        "slowest: the 99th percentile and the slowest of the frames in play, in the worst run, everything but\n"
        "drawing, in wall time on a machine that may be running other work)\n\n";
    // On a tie the first level wins. An empty list gives end(), which must not be dereferenced.
    const auto busiest = std::max_element(levels.begin(), levels.end(),
                                          [](const auto& a, const auto& b) { return a.peakObjects < b.peakObjects; });
    if (busiest != levels.end())
        out += fmt::format("Busiest moment: level {}, {} objects at {:.0f} s\n", busiest->level, busiest->peakObjects,
                           busiest->peakAtSeconds);
    for (const std::string& refused : verdict.refusedFiles) out += "Refused: " + refused + "\n";
    out += "Never won by the strong autopilot: " + Join(verdict.neverWon) + "\n";
    out += "Won by a ship left alone on more than 2 of 20 seeds: " + Join(verdict.wonIdle) + "\n";
    out += "Runs that failed: " + Join(verdict.failedRuns) + "\n";
    out += verdict.passed() ? "PASSED\n" : "FAILED\n";
    return out;
}

// The three plots, drawn from levels.csv by gnuplot.
constexpr const char* kPlots = R"(set datafile separator ','
set terminal pngcairo size 1100,420 font 'Open Sans,10'
set key outside right top
set grid ytics
set xlabel 'level'
set xrange [0.5:*]
set yrange [0:*]
set xtics 1, {xstep}
world(l) = int((l - 1) / 12)
set palette defined (0 '#5a8cff', 1 '#ff4a4a', 2 '#30c090', 3 '#b060ff', 4 '#ffb030')
set cbrange [0:4]
unset colorbox
set style fill solid 0.85 noborder
set output 'difficulty.png'
set title 'Difficulty by level (lives lost by the autopilots + minutes to win), coloured by world'
set ylabel 'difficulty'
plot 'levels.csv' skip 1 using 1:3:(world($1)) with boxes palette notitle
set output 'time.png'
set title 'Time to win by level (mean over the wins), seconds'
set ylabel 'seconds'
plot 'levels.csv' skip 1 using 1:7 with linespoints lw 4 pt 7 title 'strong', \
     '' skip 1 using 1:8 with linespoints lw 2 pt 5 title 'slow'
set output 'winrate.png'
set title 'Win rate by level and skill'
set ylabel 'win rate'
set yrange [0:1.05]
plot 'levels.csv' skip 1 using 1:4 with linespoints lw 4 pt 7 title 'strong', \
     '' skip 1 using 1:5 with linespoints lw 2 pt 5 title 'slow reactions', \
     '' skip 1 using 1:6 with linespoints lw 2 pt 9 title 'left alone'
)";

bool DrawPlots(const fs::path& dir, std::size_t levels) {
    // The script goes through fmt, so a literal brace added to kPlots would have to be doubled. Up
    // to 24 levels each one gets a tick, beyond that each third. The stream is a temporary, closed
    // at the end of this statement, so the script is complete on disk before gnuplot reads it.
    std::ofstream(dir / "plots.gp") << fmt::format(fmt::runtime(kPlots), fmt::arg("xstep", levels <= 24 ? 1 : 3));
    // The script names its input and pictures without a path, so gnuplot has to run inside the
    // report's directory.
    const std::string command = "cd '" + dir.string() + "' && gnuplot plots.gp 2>gnuplot.log";
    // A single quote in the path would end the quoting in the command, so the path is tested first
    // and the shell is then not started at all.
    if (dir.string().find('\'') != std::string::npos || std::system(command.c_str()) != 0) {
        engine::log::Warn("lab: gnuplot drew no plots (is it installed? see {})", (dir / "gnuplot.log").string());
        return false;
    }
    return true;
}

// Going character by character keeps the ampersands it adds from being escaped again.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

void WriteHtml(const fs::path& file, const std::string& report, bool plots) {
    std::ofstream out(file);
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Level lab</title>\n"
           "<style>body{background:#10131c;color:#dde;font-family:sans-serif;margin:2em}"
           "img{display:block;margin:1em 0;max-width:100%;background:#fff}pre{font-size:12px}</style>"
           "</head><body>\n<h1>Level lab</h1>\n";
    if (plots)
        for (const char* png : {"difficulty.png", "time.png", "winrate.png"})
            out << "<img src=\"" << png << "\" alt=\"" << png << "\">\n";
    else
        out << "<p>No plots: gnuplot could not draw them (see gnuplot.log).</p>\n";
    out << "<p><a href=\"levels.csv\">levels.csv</a> · <a href=\"runs.csv\">runs.csv</a></p>\n<pre>" << Escape(report)
        << "</pre>\n</body></html>\n";
}

// Splits at each comma and knows no quoting, which is enough for tables made of plain numbers.
std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

}  // namespace

// The map puts the levels in ascending order, whatever the order of the runs. The lists hold
// pointers into `runs`, which stays unchanged while they are in use.
std::vector<LevelFigures> Summarise(const std::vector<LabRun>& runs) {
    std::map<int, std::map<Skill, std::vector<const LabRun*>>> byLevel;
    for (const LabRun& r : runs) byLevel[r.job.level][r.job.skill].push_back(&r);
    std::vector<LevelFigures> levels;
    for (auto& [level, bySkill] : byLevel) {
        LevelFigures l;
        l.level = level;
        // Indexing creates an empty list for a skill without runs, and Figures then returns with
        // its count at 0.
        l.strong = Figures(bySkill[Skill::Strong]);
        l.slow = Figures(bySkill[Skill::Slow]);
        l.idle = Figures(bySkill[Skill::Idle]);
        l.difficulty = Difficulty(l.strong, l.slow);
        // The peaks cover all the skills. The moment of the peak is taken with its object count,
        // so the two belong to one run, while the slowest frame and the p99 may come from
        // different runs.
        for (const auto& [skill, list] : bySkill)
            for (const LabRun* r : list) {
                if (r->peakObjects > l.peakObjects) {
                    l.peakObjects = r->peakObjects;
                    l.peakAtSeconds = r->peakAtSeconds;
                }
                l.slowestFrameMs = std::max(l.slowestFrameMs, r->slowestFrameMs);
                l.frameP99Ms = std::max(l.frameP99Ms, r->frameP99Ms);
            }
        levels.push_back(l);
    }
    return levels;
}

Verdict Judge(const std::vector<LevelFigures>& levels, const std::vector<LabRun>& runs,
              std::vector<std::string> refusedFiles) {
    Verdict v;
    v.refusedFiles = std::move(refusedFiles);
    for (const LevelFigures& l : levels) {
        if (l.strong.runs > 0 && l.strong.wins == 0) v.neverWon.push_back(l.level);
        // Flags a level when more than a tenth of the idle runs win, in whole numbers: of 20 runs,
        // 2 wins give 20 > 20 and pass, 3 give 30 > 20 and do not.
        if (l.idle.runs > 0 && l.idle.wins * 10 > l.idle.runs) v.wonIdle.push_back(l.level);
    }
    // Only the last level noted is compared, so a level is named once as long as its runs lie side
    // by side in `runs`.
    for (const LabRun& r : runs)
        if (r.end == LabRun::End::Failed && (v.failedRuns.empty() || v.failedRuns.back() != r.job.level))
            v.failedRuns.push_back(r.job.level);
    return v;
}

// The order matters: levels.csv must be on disk before DrawPlots starts gnuplot, and the page
// needs the result of DrawPlots to decide between the pictures and a note that there are none.
void WriteReport(const fs::path& dir, const std::vector<LabRun>& runs, const std::vector<LevelFigures>& levels,
                 const Verdict& verdict, const std::string& how) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    WriteRunsCsv(dir / "runs.csv", runs);
    WriteLevelsCsv(dir / "levels.csv", levels);
    const std::string report = TextReport(levels, verdict, how);
    std::ofstream(dir / "report.txt") << report;
    WriteHtml(dir / "index.html", report, DrawPlots(dir, levels.size()));
}

// Restores only the level and its difficulty; the other figures keep their defaults. A file that
// cannot be read or has another header gives an error in the log and an empty list.
std::vector<LevelFigures> ReadLevelFigures(const fs::path& csv) {
    std::ifstream in(csv);
    std::string line;
    std::vector<LevelFigures> levels;
    if (!std::getline(in, line) || line != kLevelColumns) {
        engine::log::Error("lab: {} is not a table of level figures", csv.string());
        return levels;
    }
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = SplitCsv(line);
        // Cell 2 holds the difficulty, so a shorter row, such as a blank line, is passed over
        // before it is indexed.
        if (cells.size() < 3) continue;
        LevelFigures l;
        l.level = std::atoi(cells[0].c_str());
        l.difficulty = std::atof(cells[2].c_str());
        levels.push_back(l);
    }
    return levels;
}

}  // namespace app::lab
