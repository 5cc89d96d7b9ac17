/*
 * Feeds level JSON and a small name catalogue to ParseLevel, then checks either the parsed level
 * or the list of errors. Two good texts, kGood and kBossLevel, are the base: some tests read their
 * values back, while the refusal tables change one piece of text at a time and hand it to
 * ExpectRefused, which looks at the first error. Expected places carry line numbers, so the line
 * layout of both texts is part of the tests. Texts too deep, too large or too long are built in
 * code.
 */
#include <gtest/gtest.h>

#include "content/levels/LevelFile.h"

using namespace content;

namespace {

NameCatalogue Names() {
    NameCatalogue n;
    n.enemies = {"Scout", "Fighter"};
    n.asteroids = {"Asteroid"};
    // The number is the size of the formation: a wave of Arrow has to give enemyGroup 5, and 4 is
    // refused.
    n.groups = {{"Arrow", 5}};
    n.bonuses = {"PowerUp", "Rocket", "Coin"};
    n.planets = {"RedPlanet"};
    n.backgrounds = {"NebulaA", "NebulaB"};
    // The flag marks a mini-boss. MiniBoss1 may be followed by more waves, Boss1 has to come in
    // the last one.
    n.bosses = {{"Boss1", false}, {"MiniBoss1", true}};
    return n;
}

const char* kGood = R"({
  "waves": [
    { "timeToStart": 2, "enemy": "Scout", "count": 5, "speed": 20, "timeBetween": 0.5, "loop": true,
      "path": [[-3, 6], [0, 1], [3, 6]], "rotationByPath": true,
      "shooting": { "shotChance": 30, "shotTimeMin": 1, "shotTimeMax": 2 } },
    { "enemy": "Arrow", "count": 1, "enemyGroup": 5, "speed": 10, "loop": true, "path": [[0, 7], [0, -7]] },
    { "enemy": "Asteroid", "count": 12, "speed": 15, "path": [[0, 7], [0, -7]], "shower": { "duration": 9 } }
  ],
  "bonuses": { "levelUp": "PowerUp", "weaponBonus": ["Rocket"], "timeForFirstPowerup": 15,
               "timeForNewPowerup": 30, "timeForNewWeapon": 25 },
  "planets": { "planets": ["RedPlanet"], "speed": 0.5, "timeBetween": 20 },
  "background": { "tint": "#203040", "sprites": ["NebulaA", "NebulaB"] },
  "deadBonus": [ { "prefab": "Coin", "threshold": 60 } ]
})";

// An edit of a good file, and the error it must be refused with.
struct Edit {
    // The first occurrence of from is the one replaced, so it must be long enough to hit the
    // intended wave.
    std::string from, to;
    // Fragments to be found in the error's place and message, not the whole strings.
    std::string place, what;
};

void ExpectRefused(const std::string& good, const std::string& file, const Edit& c) {
    std::string text = good;
    const auto at = text.find(c.from);
    // A case whose text is no longer in the base file must fail here, or the unedited file would
    // be parsed. ASSERT leaves only this helper, so the caller's other cases still run.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    LevelLoad load = ParseLevel(file, text, Names());
    EXPECT_FALSE(load.level) << c.to;
    ASSERT_FALSE(load.errors.empty()) << c.to;
    // One edit may cause several errors; only the first is compared.
    const ContentError& e = load.errors[0];
    EXPECT_EQ(e.file, file);
    EXPECT_NE(e.place.find(c.place), std::string::npos) << e.Describe();
    EXPECT_NE(e.what.find(c.what), std::string::npos) << e.Describe();
}

TEST(LevelFile, ReadsEveryAuthoredValue) {
    LevelLoad load = ParseLevel("level-01.json", kGood, Names());
    // The message picks errors[0] only if there is one, since a refusal without errors would
    // otherwise index an empty list.
    ASSERT_TRUE(load.level) << (load.errors.empty() ? "" : load.errors[0].Describe());
    const LevelData& l = *load.level;
    ASSERT_EQ(l.waves.size(), 3u);
    EXPECT_EQ(l.waves[0].path.size(), 3u);
    EXPECT_EQ(l.waves[0].shooting.shotChance, 30);
    EXPECT_TRUE(l.waves[0].rotationByPath);
    EXPECT_EQ(l.waves[1].enemyGroup, 5);
    // A missing duration reads as 0 and fails the comparison, without touching an empty optional.
    EXPECT_EQ(l.waves[2].showerDuration.value_or(0), 9);
    EXPECT_EQ(l.bonuses.weaponBonus, std::vector<std::string>{"Rocket"});
    EXPECT_EQ(l.backgroundSprites[1], "NebulaB");
    // Green is the middle pair of #203040: 0x30 is 48, and 48 / 255 is about 0.188.
    EXPECT_FLOAT_EQ(l.backgroundTint.g, 0x30 / 255.0f);
    EXPECT_EQ(l.deadBonus[0].threshold, 60);
}

// Each broken file is refused with the place of the fault and what is wrong.
TEST(LevelFile, RefusesBrokenFilesSayingWhereAndWhat) {
    const std::vector<Edit> cases = {
        {R"("speed": 20)", R"("speed": "fast")", "/waves/0/speed (line 3)", "must be a number"},
        {R"("enemy": "Scout")", R"("enemy": "Scoot")", "/waves/0/enemy (line 3)", "'Scoot' is not"},
        {R"([[-3, 6], [0, 1], [3, 6]])", R"([[-3, 6]])", "/waves/0/path (line 4)", "at least two points"},
        {R"("shotChance": 30)", R"("shotChance": 130)", "/waves/0/shooting/shotChance (line 5)", "between 0 and 100"},
        {R"("count": 1, "enemyGroup": 5)", R"("count": 2, "enemyGroup": 5)", "/waves/1/count (line 6)",
         "count must be 1"},
        {R"("enemyGroup": 5)", R"("enemyGroup": 4)", "/waves/1/enemyGroup (line 6)", "holds 5 enemies"},
        {R"("#203040")", R"("blue")", "/background/tint (line 12)", "#RRGGBB"},
        {R"("timeBetween": 0.5,)", R"("timeBetween": 0.5, "colour": 1,)", "/waves/0/colour (line 3)", "unknown member"},
        {R"("loop": true, "path": [[0, 7])", R"("path": [[0, 7])", "/waves/1/loop (line 6)", "must loop"},
        {R"("planets": ["RedPlanet"],)", R"("planets": [],)", "/planets/planets (line 11)", "at least one"},
        {R"("shower": { "duration": 9 })", R"("shower": { "duration": 0 })", "/waves/2/shower/duration (line 7)",
         "between 0.1 and 300"},
        {R"(] },)", R"(] ,)", "line", "not valid JSON"},
        // Values that would make a level that cannot end, or stall the game.
        {R"("count": 5)", R"("count": 4294967302)", "/waves/0/count (line 3)", "between 0 and 500, not 4294967302"},
        {R"("count": 5, "speed": 20, "timeBetween": 0.5)", R"("count": 1000000, "speed": 20, "timeBetween": 0)",
         "/waves/0/count (line 3)", "between 0 and 500, not 1000000"},
        {R"("timeToStart": 2)", R"("timeToStart": 1e9)", "/waves/0/timeToStart (line 3)", "between 0 and 300"},
        {R"([[-3, 6], [0, 1], [3, 6]])", R"([[-3, 6], [1e30, 1], [3, 6]])", "/waves/0/path/1 (line 4)",
         "within 50 units of the centre"},
        {R"("speed": 20)", R"("speed": 1e300)", "/waves/0/speed (line 3)", "between 0.01 and 1000"},
        {R"("speed": 20)", R"("speed": 1e400)", "/", "cannot be read"},
        {kGood, R"({ "waves": [], "planets": { "planets": ["RedPlanet"], "speed": 0.5, "timeBetween": 20 },
                         "background": { "tint": "#203040", "sprites": ["NebulaA", "NebulaB"] } })",
         "/waves", "at least one wave"},
    };
    for (const Edit& c : cases) ExpectRefused(kGood, "level-01.json", c);
}

// Files no editor makes are refused before they can take the game's stack, its
// memory or its time.
TEST(LevelFile, RefusesFilesTooDeepTooLargeOrTooLongToPlay) {
    // Seven waves of 299 s each stay under the limit of 300 for a single delay, so it is the sum
    // that is refused: 7 * 299 = 2093 s, or 34 full minutes.
    std::string schedule = R"({ "waves": [)";
    for (int i = 0; i < 7; ++i)
        schedule += std::string(i ? "," : "") +
                    R"({ "timeToStart": 299, "enemy": "Asteroid", "count": 1, "speed": 1, "path": [[0, 7], [0, -7]] })";
    schedule += R"(], "planets": { "planets": ["RedPlanet"], "speed": 0.5, "timeBetween": 20 },
                     "background": { "tint": "#203040", "sprites": ["NebulaA", "NebulaB"] } })";
    // The square brackets balance and the padded array is valid JSON, so only depth and size can
    // refuse them. The unbalanced braces must be reported for their depth too, before the syntax
    // error at their end. 2 << 20 spaces are 2 MiB, twice the limit.
    const struct {
        std::string text, place, what;
    } cases[] = {
        {std::string(60000, '[') + std::string(60000, ']'), "/", "nested deeper than 32 levels"},
        {std::string(30000, '{') + "}", "/", "nested deeper than 32 levels"},
        {"[" + std::string(2 << 20, ' ') + "]", "/", "larger than 1024 KiB"},
        {schedule, "/waves (line 1)", "takes 34 minutes before its last enemy starts"},
    };
    for (const auto& c : cases) {
        LevelLoad load = ParseLevel("level-01.json", c.text, Names());
        EXPECT_FALSE(load.level);
        ASSERT_FALSE(load.errors.empty()) << c.what;
        // Here the place is compared whole, unlike in ExpectRefused.
        EXPECT_EQ(load.errors[0].place, c.place) << load.errors[0].Describe();
        EXPECT_NE(load.errors[0].what.find(c.what), std::string::npos) << load.errors[0].Describe();
    }
}

// A file with an error in every value says so in a few dozen lines, not thousands.
TEST(LevelFile, ManyErrorsAreCutShort) {
    std::string text = R"({ "waves": [)";
    // Each wave names an unknown enemy, so 150 waves give at least 150 errors, far beyond the cut.
    for (int i = 0; i < 150; ++i) text += std::string(i ? "," : "") + R"({ "enemy": "Nobody" })";
    text += "] }";
    LevelLoad load = ParseLevel("level-01.json", text, Names());
    EXPECT_FALSE(load.level);
    // 40 errors are listed and one closing line says that there are more.
    ASSERT_EQ(load.errors.size(), 41u);
    EXPECT_EQ(load.errors.back().what, "has more errors, not listed");
}

const char* kBossLevel = R"({
  "waves": [
    { "enemy": "Scout", "count": 5, "speed": 20, "loop": true, "path": [[-3, 6], [3, 6]] },
    { "timeToStart": 1, "boss": "MiniBoss1" },
    { "enemy": "Scout", "count": 4, "speed": 20, "loop": true, "path": [[-3, 6], [3, 6]] }
  ],
  "planets": { "planets": ["RedPlanet"], "speed": 0.5, "timeBetween": 20 },
  "background": { "tint": "#203040", "sprites": ["NebulaA", "NebulaB"] }
})";

// A boss or mini-boss wave names it and its delay, nothing more; it counts one
// enemy and stays until the boss is down.
TEST(LevelFile, ABossWaveBringsItsBossAlone) {
    LevelLoad load = ParseLevel("level-06.json", kBossLevel, Names());
    ASSERT_TRUE(load.level) << (load.errors.empty() ? "" : load.errors[0].Describe());
    const WaveData& w = load.level->waves[1];
    EXPECT_TRUE(w.boss);
    // The file gives only the delay and the boss; the name ends up in enemy, and count, enemyGroup
    // and loop are filled in by the parser.
    EXPECT_EQ(w.enemy, "MiniBoss1");
    EXPECT_EQ(w.count, 1);
    EXPECT_EQ(w.enemyGroup, 1);
    EXPECT_TRUE(w.loop);
    EXPECT_FLOAT_EQ(w.timeToStart, 1);
    EXPECT_FALSE(load.level->waves[0].boss);
}

TEST(LevelFile, RefusesBossWavesThatCannotPlay) {
    // Scout is in the catalogue, but as an enemy, so it is refused as a boss. The last row puts
    // Boss1 in the final wave, where its position is right, and it still fails because the
    // mini-boss at index 1 has used up the one boss a level may have.
    const Edit cases[] = {
        {R"("boss": "MiniBoss1")", R"("boss": "Boss9")", "/waves/1/boss (line 4)",
         "'Boss9' is not a boss or mini-boss"},
        {R"("boss": "MiniBoss1")", R"("boss": "Scout")", "/waves/1/boss (line 4)", "is not a boss"},
        {R"("boss": "MiniBoss1")", R"("boss": 3)", "/waves/1/boss (line 4)", "must be the name of a boss"},
        {R"("boss": "MiniBoss1" })", R"("boss": "MiniBoss1", "count": 2 })", "/waves/1/count (line 4)",
         "unknown member"},
        {R"("boss": "MiniBoss1")", R"("boss": "Boss1")", "/waves/1/boss (line 4)", "its wave must be the last"},
        {R"("enemy": "Scout", "count": 4, "speed": 20, "loop": true, "path": [[-3, 6], [3, 6]] })",
         R"("boss": "Boss1" })", "/waves/2/boss (line 5)", "one boss or mini-boss at most; wave 1 already brings one"},
    };
    for (const Edit& c : cases) ExpectRefused(kBossLevel, "level-06.json", c);
}

TEST(LevelFile, ALoneEnemyWaveOfOneCountsOneEnemy) {
    std::string text = kGood;
    const std::string from = R"("enemy": "Scout", "count": 5,)";
    // If the phrase were no longer in kGood, find would give npos and replace would throw, which
    // fails the test.
    text.replace(text.find(from), from.size(), R"("enemy": "Scout", "count": 1,)");
    LevelLoad load = ParseLevel("level-01.json", text, Names());
    ASSERT_TRUE(load.level);
    // The wave gives no enemyGroup of its own, yet it has to come out as 1.
    EXPECT_EQ(load.level->waves[0].enemyGroup, 1) << "a count of 1 is counted by enemyGroup";
}

TEST(LevelFile, MissingFileIsAnErrorNotACrash) {
    LevelLoad load = LoadLevelFile("/nonexistent/level-99.json", Names());
    EXPECT_FALSE(load.level);
    // Exactly one error: a file that cannot be read must not add parse errors for its absent text.
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].what.find("cannot be read"), std::string::npos);
}

}  // namespace
