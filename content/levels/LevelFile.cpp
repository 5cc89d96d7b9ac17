/*
 * Turns the JSON text of a level into a LevelData, or into a list of errors and no level.
 * LoadLevelFile reads the bytes and ParseLevel parses them; ReadLevel then walks the sections,
 * with ReadWave and its helpers for the waves, and passes along one Reader that checks members and
 * notes problems in a shared list. A failed check seldom stops the walk: the Reader hands back a
 * fallback, a bound or an empty value so that one load can report many mistakes. The values
 * gathered therefore count only if the list is still empty at the end, which ParseLevel decides.
 */
#include "content/levels/LevelFile.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/levels/JsonDocument.h"

namespace content {

using nlohmann::json;

namespace {

// Limits no playable level comes near; past them a level could not end, or
// would stall the game.
constexpr double kLongestWait = 300;  // seconds before a wave or between its enemies or bonuses
constexpr double kFieldReach = 50;    // world units from the centre, for path points
constexpr int kMostEnemiesInAWave = 500;
constexpr std::size_t kMostWaves = 200;
// 1800 seconds; ReadLevel compares it with the sum over all waves, while kLongestWait bounds each
// single wait.
constexpr double kLongestSchedule = 30 * 60;  // seconds until the last enemy of the last wave starts
constexpr double kFastest = 1000;             // path progress, and the background's speed
constexpr double kLatestBonus = 3600;         // bonuses may as well never fall: they hold nothing up

// Reads typed members of JSON objects, noting every problem with its place.
class Reader {
public:
    // Keeps references only, so the document and the error list must outlive the Reader.
    Reader(const JsonDocument& doc, std::vector<ContentError>& errors) : doc_(doc), errors_(errors) {}

    // Notes an error; past a few dozen the rest of the file is not worth a line each.
    void Fail(const std::string& pointer, std::string what) {
        // The list stops at 41 entries: 40 errors and the closing line, after which neither branch
        // matches. Dropping the rest cannot let a bad file through, since ParseLevel asks only
        // whether the list is empty.
        if (errors_.size() < kMaxErrors)
            errors_.push_back(doc_.Error(pointer, std::move(what)));
        else if (errors_.size() == kMaxErrors)
            errors_.push_back({doc_.file(), "/", "has more errors, not listed"});
    }

    // Checks that `obj` is an object holding only the listed members.
    bool Object(const json& obj, const std::string& at, std::initializer_list<const char*> allowed) {
        if (!obj.is_object()) {
            Fail(at, "must be an object");
            return false;
        }
        // Without this a misspelt optional member would go unnoticed and leave its default:
        // "timeBetwen" in a wave would quietly mean a timeBetween of 0.
        for (const auto& [key, value] : obj.items()) {
            bool known = false;
            for (const char* a : allowed) known |= key == a;
            if (!known)
                Fail(std::string(at).append("/").append(key), std::string("unknown member '").append(key).append("'"));
        }
        // Unknown members are noted but do not make the result false: the object can still be
        // read, so its other mistakes show up in the same load.
        return true;
    }

    // A number within [min, max], compared before it is narrowed to a float.
    float Number(const json& obj, const std::string& at, const char* key, std::optional<float> fallback, double min,
                 double max) {
        const std::string p = at + "/" + key;
        // This test has to come before obj[key]: on a const json, reading a member that does not
        // exist is undefined behaviour, not a null. No fallback means the member is required.
        if (!obj.contains(key)) {
            if (!fallback) Fail(p, std::string("'") + key + "' is missing");
            return fallback.value_or(0);
        }
        const json& v = obj[key];
        if (!v.is_number()) {
            Fail(p, "must be a number");
            return fallback.value_or(0);
        }
        const double d = v.get<double>();
        // Both bounds are allowed values. A wave speed of 0 is below its minimum of 0.01 and has
        // no fallback, so it notes an error and returns 0.01.
        if (d < min || d > max) {
            Fail(p, "must be between " + Fmt(min) + " and " + Fmt(max) + ", not " + Fmt(d));
            return fallback.value_or(static_cast<float>(min));
        }
        return static_cast<float>(d);
    }

    // A whole number within [min, max], compared before it is narrowed to an int.
    int Integer(const json& obj, const std::string& at, const char* key, std::optional<int> fallback, int min,
                int max) {
        const std::string p = at + "/" + key;
        if (!obj.contains(key)) {
            if (!fallback) Fail(p, std::string("'") + key + "' is missing");
            return fallback.value_or(0);
        }
        const json& v = obj[key];
        // The parser stores 2.0 as a floating-point number, so it is refused here although its
        // value is whole; the file must say 2.
        if (!v.is_number_integer()) {
            Fail(p, "must be a whole number");
            return fallback.value_or(0);
        }
        // nlohmann stores a literal without a minus sign as unsigned. Comparing it as 64 bits
        // keeps 3000000000 from wrapping to a negative int and passing. That branch tests only the
        // upper bound, so it relies on min not being above 0; the callers here pass 0.
        const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                                    : v.get<std::int64_t>() >= min && v.get<std::int64_t>() <= max;
        if (!inRange) {
            Fail(p, "must be between " + std::to_string(min) + " and " + std::to_string(max) + ", not " + v.dump());
            return fallback.value_or(min);
        }
        return v.get<int>();
    }

    // Flags are optional and absent means false. A value of another type, such as 1 or "true",
    // notes an error and reads as false too.
    bool Bool(const json& obj, const std::string& at, const char* key) {
        if (!obj.contains(key)) return false;
        if (!obj[key].is_boolean()) Fail(at + "/" + key, "must be true or false");
        return obj[key].is_boolean() && obj[key].get<bool>();
    }

    // A name that must be one of `known`.
    std::string Name(const json& v, const std::string& p, const std::set<std::string>& known, const char* kind) {
        if (!v.is_string()) {
            Fail(p, std::string("must be the name of ") + kind);
            return {};
        }
        std::string s = v.get<std::string>();
        // An unknown name is noted but still returned, so later checks can go on and quote it.
        // Only a value that is not a string gives an empty name.
        if (!known.count(s)) Fail(p, std::string("'") + s + "' is not " + kind + " we know");
        return s;
    }

    // The list itself is required here; a caller for which it is optional, as with weaponBonus,
    // tests for the member first.
    std::vector<std::string> Names(const json& obj, const std::string& at, const char* key,
                                   const std::set<std::string>& known, const char* kind, std::size_t min) {
        const std::string p = at + "/" + key;
        std::vector<std::string> out;
        if (!obj.contains(key) || !obj[key].is_array()) {
            Fail(p, std::string("must be a list of names of ") + kind);
            return out;
        }
        for (std::size_t i = 0; i < obj[key].size(); ++i)
            out.push_back(Name(obj[key][i], p + "/" + std::to_string(i), known, kind));
        // Entries with a bad name were added as well, so this counts what the author wrote and
        // does not complain twice about one wrong name.
        if (out.size() < min)
            Fail(p, min == 1 ? "needs at least one entry" : "needs at least " + std::to_string(min) + " entries");
        return out;
    }

    // A missing member and one that is not a string both become an empty text, which fails the
    // format test below; the colour is therefore required.
    engine::Color Colour(const json& obj, const std::string& at, const char* key) {
        const std::string p = at + "/" + key;
        const json* v = obj.contains(key) ? &obj[key] : nullptr;
        std::string s = v && v->is_string() ? v->get<std::string>() : "";
        unsigned rgba = 0;
        // The size is tested before s[0] is read, and the digit test keeps out signs, spaces and
        // "0x", which std::stoul would accept or throw on.
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) {
            Fail(p, "must be a colour written #RRGGBB or #RRGGBBAA");
            return engine::Color::White();
        }
        rgba = static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
        // Six digits get a full alpha byte: "#336699" is 0x336699, becomes 0x336699ff and splits
        // into 51, 102, 153, 255. Eight digits already fill the 32 bits.
        if (s.size() == 7) rgba = (rgba << 8) | 0xff;
        return engine::Color::FromBytes(rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff);
    }

private:
    static constexpr std::size_t kMaxErrors = 40;
    // A stream writes 0.05 as "0.05", where std::to_string would give "0.050000".
    static std::string Fmt(double f) {
        std::ostringstream o;
        o << f;
        return o.str();
    }
    const JsonDocument& doc_;
    std::vector<ContentError>& errors_;
};

// Bad points are noted and left out, so the result can be shorter than the list in the file and
// its indexes need not match the places reported.
std::vector<engine::Vector2> ReadPath(Reader& r, const json& wave, const std::string& at) {
    std::vector<engine::Vector2> out;
    const std::string p = at + "/path";
    if (!wave.contains("path") || !wave["path"].is_array()) {
        r.Fail(p, "must be a list of points [x, y]");
        return out;
    }
    const json& path = wave["path"];
    for (std::size_t i = 0; i < path.size(); ++i) {
        const json& pt = path[i];
        if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number()) {
            r.Fail(p + "/" + std::to_string(i), "must be a point [x, y]");
            continue;
        }
        const double x = pt[0].get<double>(), y = pt[1].get<double>();
        // Compared as doubles, before the narrowing to float below.
        if (std::fabs(x) > kFieldReach || std::fabs(y) > kFieldReach) {
            r.Fail(p + "/" + std::to_string(i),
                   "must lie within " + std::to_string(static_cast<int>(kFieldReach)) + " units of the centre");
            continue;
        }
        out.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    // Counts the points written, not those kept: two points of which one lies outside the field
    // give one error, not two.
    if (path.size() < 2) r.Fail(p, "a path needs at least two points");
    return out;
}

// A boss comes alone and flies its own way in: a wave of it has nothing else to say.
WaveData ReadBossWave(Reader& r, const json& w, const std::string& at, const NameCatalogue& names) {
    WaveData wave;
    wave.boss = true;
    if (!r.Object(w, at, {"timeToStart", "boss"})) return wave;
    wave.timeToStart = r.Number(w, at, "timeToStart", 0.0f, 0, kLongestWait);
    std::set<std::string> bosses;
    // Name takes a set, so the map's keys are copied into one. Bosses and mini-bosses both pass
    // here; CheckBosses tells them apart later.
    for (const auto& [name, mini] : names.bosses) bosses.insert(name);
    wave.enemy = r.Name(w["boss"], at + "/boss", bosses, "a boss or mini-boss");
    // With a count of 1 the level counts the wave as enemyGroup enemies, so both must be 1 for a
    // lone boss.
    wave.count = wave.enemyGroup = 1;
    wave.speed = 1;
    wave.loop = true;           // the wave stays until its boss is down
    wave.shooting = {0, 5, 5};  // a boss fires by its own animations, not the wave's volleys
    return wave;
}

WaveData ReadWave(Reader& r, const json& w, const std::string& at, const NameCatalogue& names) {
    // Boss waves turn off before the member check because they allow only two members: a "path"
    // beside "boss" is reported as unknown.
    if (w.is_object() && w.contains("boss")) return ReadBossWave(r, w, at, names);
    WaveData wave;
    if (!r.Object(w, at,
                  {"timeToStart", "enemy", "count", "enemyGroup", "speed", "timeBetween", "path", "rotationByPath",
                   "loop", "testMode", "shooting", "shower"}))
        return wave;
    wave.timeToStart = r.Number(w, at, "timeToStart", 0.0f, 0, kLongestWait);
    // Enemies, asteroids and groups share the one "enemy" member. Boss names are not added, as a
    // boss is brought by "boss" instead.
    std::set<std::string> spawnable = names.enemies;
    spawnable.insert(names.asteroids.begin(), names.asteroids.end());
    for (const auto& [group, size] : names.groups) spawnable.insert(group);
    // The comma expression notes the error and then yields an empty name, which the loop check
    // further down skips.
    wave.enemy = w.contains("enemy") ? r.Name(w["enemy"], at + "/enemy", spawnable, "an enemy, group or asteroid")
                                     : (r.Fail(at + "/enemy", "'enemy' is missing"), "");
    wave.count = r.Integer(w, at, "count", std::nullopt, 0, kMostEnemiesInAWave);
    wave.speed = r.Number(w, at, "speed", std::nullopt, 0.01, kFastest);
    wave.timeBetween = r.Number(w, at, "timeBetween", 0.0f, 0, kLongestWait);
    wave.path = ReadPath(r, w, at);
    wave.rotationByPath = r.Bool(w, at, "rotationByPath");
    wave.loop = r.Bool(w, at, "loop");
    wave.testMode = r.Bool(w, at, "testMode");

    if (auto g = names.groups.find(wave.enemy); g != names.groups.end()) {
        // The member may be left out, as the catalogue supplies the size. For a group of 5,
        // nothing or 5 passes and 4 is an error.
        wave.enemyGroup = r.Integer(w, at, "enemyGroup", g->second, 0, kMostEnemiesInAWave);
        if (wave.enemyGroup != g->second)
            r.Fail(at + "/enemyGroup", "group '" + wave.enemy + "' holds " + std::to_string(g->second) + " enemies");
        // The level counts a group wave as enemyGroup enemies only when count is 1.
        if (wave.count != 1) r.Fail(at + "/count", "a group wave spawns its group once: count must be 1");
    } else {
        if (w.contains("enemyGroup")) r.Fail(at + "/enemyGroup", "only group waves have 'enemyGroup'");
        // A wave of count 1 is counted as enemyGroup enemies: a lone enemy is one.
        wave.enemyGroup = 1;
    }

    // Enemies count down their wave only by dying: one that reaches the end of a
    // path that does not loop leaves the level waiting for it forever.
    if (!wave.loop && !wave.testMode && !names.asteroids.count(wave.enemy) && !wave.enemy.empty())
        r.Fail(at + "/loop",
               "a wave of enemies must loop (\"loop\": true): an enemy that flies off uncounted "
               "would hold the level forever");

    // Without this member the wave keeps the defaults of ShootingData, a shotChance of 0. When it
    // is present, all three values are required.
    if (w.contains("shooting")) {
        const std::string sp = at + "/shooting";
        const json& s = w["shooting"];
        if (r.Object(s, sp, {"shotChance", "shotTimeMin", "shotTimeMax"})) {
            wave.shooting.shotChance = r.Integer(s, sp, "shotChance", std::nullopt, 0, 100);
            wave.shooting.shotTimeMin = r.Number(s, sp, "shotTimeMin", std::nullopt, 0.05, kLongestWait);
            wave.shooting.shotTimeMax = r.Number(s, sp, "shotTimeMax", std::nullopt, 0.05, kLongestWait);
            if (wave.shooting.shotTimeMax < wave.shooting.shotTimeMin)
                r.Fail(sp + "/shotTimeMax", "must not be below shotTimeMin");
        }
    }
    if (w.contains("shower")) {
        const std::string sp = at + "/shower";
        if (r.Object(w["shower"], sp, {"duration"}))
            wave.showerDuration = r.Number(w["shower"], sp, "duration", std::nullopt, 0.1, kLongestWait);
        // Stands outside the check above, so a shower on the wrong kind of wave is reported even
        // if its own contents are bad.
        if (!names.asteroids.count(wave.enemy)) r.Fail(sp, "only a wave of asteroids can be a shower");
    }
    return wave;
}

// The HUD has one boss bar, and a boss ends its level.
void CheckBosses(Reader& r, const std::vector<WaveData>& waves, const NameCatalogue& names) {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < waves.size(); ++i) {
        if (!waves[i].boss) continue;
        const std::string at = "/waves/" + std::to_string(i) + "/boss";
        if (first)
            r.Fail(at, "a level brings one boss or mini-boss at most; wave " + std::to_string(*first) +
                           " already brings one");
        // Keeps the earliest boss wave. With bosses in waves 2, 5 and 7, the errors at 5 and 7
        // both point back to 2.
        first = first.value_or(i);
        const auto kind = names.bosses.find(waves[i].enemy);
        const bool miniBoss = kind != names.bosses.end() && kind->second;
        // A name missing from the catalogue is left alone here because Name has already reported
        // it. A mini-boss may stand in any wave.
        if (kind != names.bosses.end() && !miniBoss && i + 1 != waves.size())
            r.Fail(at, "'" + waves[i].enemy + "' is a boss: it ends its level, so its wave must be the last");
    }
}

// Only a root that is not an object ends the reading early; a fault in one section leaves the
// others to be checked. Waves, planets and background are required, while bonuses and deadBonus
// may be absent.
void ReadLevel(Reader& r, const json& root, const NameCatalogue& names, LevelData& level) {
    if (!r.Object(root, "", {"waves", "bonuses", "planets", "background", "deadBonus"})) return;

    if (!root.contains("waves") || !root["waves"].is_array()) {
        r.Fail("/waves", "must be a list of waves");
    } else if (root["waves"].empty()) {
        r.Fail("/waves", "needs at least one wave: a level without enemies could never be won");
    } else {
        const json& waves = root["waves"];
        if (waves.size() > kMostWaves)
            r.Fail("/waves", "has " + std::to_string(waves.size()) + " waves; at most " + std::to_string(kMostWaves) +
                                 " make a level");
        // ReadWave returns a wave even for a faulty entry, so index i of level.waves is always
        // /waves/i. CheckBosses builds its places from that, so an entry must not be skipped here.
        for (std::size_t i = 0; i < waves.size() && i < kMostWaves; ++i)
            level.waves.push_back(ReadWave(r, waves[i], "/waves/" + std::to_string(i), names));
        CheckBosses(r, level.waves, names);
        double schedule = 0;
        // A wave starting after 10 seconds with 5 enemies 2 seconds apart adds 10 + 4 * 2 = 18.
        // The max keeps a count of 0 from subtracting a timeBetween.
        for (const WaveData& w : level.waves) schedule += w.timeToStart + std::max(0, w.count - 1) * w.timeBetween;
        if (schedule > kLongestSchedule)
            r.Fail("/waves", "takes " + std::to_string(static_cast<long>(schedule / 60)) +
                                 " minutes before its last enemy starts; a level must be playable in " +
                                 std::to_string(static_cast<int>(kLongestSchedule / 60)));
    }

    // Lets a level without "bonuses" take the same path as one with an empty object, so the three
    // times get their default of 30 seconds. It is a named variable because b may refer to it.
    const json empty = json::object();
    const json& b = root.contains("bonuses") ? root["bonuses"] : empty;
    if (r.Object(b, "/bonuses",
                 {"levelUp", "weaponBonus", "timeForFirstPowerup", "timeForNewPowerup", "timeForNewWeapon"})) {
        if (b.contains("levelUp"))
            level.bonuses.levelUp = r.Name(b["levelUp"], "/bonuses/levelUp", names.bonuses, "a bonus");
        if (b.contains("weaponBonus"))
            level.bonuses.weaponBonus = r.Names(b, "/bonuses", "weaponBonus", names.bonuses, "bonuses", 0);
        level.bonuses.timeForFirstPowerup = r.Number(b, "/bonuses", "timeForFirstPowerup", 30.0f, 0, kLatestBonus);
        level.bonuses.timeForNewPowerup = r.Number(b, "/bonuses", "timeForNewPowerup", 30.0f, 1, kLatestBonus);
        level.bonuses.timeForNewWeapon = r.Number(b, "/bonuses", "timeForNewWeapon", 30.0f, 1, kLatestBonus);
    }

    if (!root.contains("planets")) {
        r.Fail("/planets", "'planets' is missing");
    } else if (const json& p = root["planets"]; r.Object(p, "/planets", {"planets", "speed", "timeBetween"})) {
        level.planets.planets = r.Names(p, "/planets", "planets", names.planets, "planets", 1);
        // Planets may have a negative speed, unlike waves.
        level.planets.speed = r.Number(p, "/planets", "speed", std::nullopt, -kFastest, kFastest);
        level.planets.timeBetween = r.Number(p, "/planets", "timeBetween", std::nullopt, 1, kLongestWait);
    }

    if (!root.contains("background")) {
        r.Fail("/background", "'background' is missing");
    } else if (const json& bg = root["background"]; r.Object(bg, "/background", {"tint", "sprites"})) {
        level.backgroundTint = r.Colour(bg, "/background", "tint");
        auto sprites = r.Names(bg, "/background", "sprites", names.backgrounds, "background pictures", 2);
        // Fewer than two were already reported by Names. The copy below stops at two because
        // backgroundSprites has just two places.
        if (sprites.size() > 2) r.Fail("/background/sprites", "takes exactly two pictures, one per tile");
        for (std::size_t i = 0; i < 2 && i < sprites.size(); ++i) level.backgroundSprites[i] = sprites[i];
    }

    if (root.contains("deadBonus")) {
        const json& d = root["deadBonus"];
        if (!d.is_array()) r.Fail("/deadBonus", "must be a list of { prefab, threshold }");
        // The type is tested again in the condition because Fail does not leave the function: an
        // object also has a size, and indexing it by number would throw.
        for (std::size_t i = 0; d.is_array() && i < d.size(); ++i) {
            const std::string at = "/deadBonus/" + std::to_string(i);
            if (!r.Object(d[i], at, {"prefab", "threshold"})) continue;
            DeadBonusData entry;
            entry.prefab = d[i].contains("prefab") ? r.Name(d[i]["prefab"], at + "/prefab", names.bonuses, "a bonus")
                                                   : (r.Fail(at + "/prefab", "'prefab' is missing"), "");
            entry.threshold = r.Number(d[i], at, "threshold", std::nullopt, 0, 100);
            level.deadBonus.push_back(entry);
        }
    }
}

}  // namespace

// The result holds either a level or at least one error, never both. Text that cannot be parsed
// gives exactly one error, since there is no document to walk.
LevelLoad ParseLevel(const std::string& file, const std::string& text, const NameCatalogue& names) {
    LevelLoad out;
    ContentError syntax;
    auto doc = JsonDocument::Parse(file, text, syntax);
    if (!doc) {
        out.errors.push_back(syntax);
        return out;
    }
    Reader r(*doc, out.errors);
    LevelData level;
    level.file = file;
    ReadLevel(r, doc->root(), names, level);
    // The only place where a level is handed out; a partly filled one is dropped with its errors
    // reported.
    if (out.errors.empty()) out.level = std::move(level);
    return out;
}

// The path given here also becomes the file name in every error and in LevelData.
LevelLoad LoadLevelFile(const std::string& path, const NameCatalogue& names) {
    std::error_code ec;
    // Refuses a huge file before it is read into memory. If the size cannot be found, the opening
    // below decides, and JsonDocument::Parse checks the length of the text again.
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > JsonDocument::kMaxBytes)
        return {std::nullopt, {ContentError{path, "/", "is larger than any level file could be"}}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, {ContentError{path, "/", "cannot be read"}}};
    std::ostringstream text;
    // An empty file leaves the text empty, which ParseLevel reports as invalid JSON.
    text << in.rdbuf();
    return ParseLevel(path, text.str(), names);
}

}  // namespace content
