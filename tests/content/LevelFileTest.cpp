/*
 * Checks that level files are read into the values they hold, or refused with an error that tells
 * where and why. One good level text and one catalogue of known names serve the parsing tests;
 * those that need another file edit a copy of the text and parse that. ParseLevel takes text
 * already in memory, while LoadLevelFile takes a path and is tried here only with one that does
 * not exist. A result holds either a level or a list of errors, so each test checks which it got
 * before reading from it.
 */
#include <gtest/gtest.h>

#include "content/levels/LevelFile.h"

using namespace content;

namespace {

// The names a level may use. The good level depends on nearly all of them, so taking one away
// would make it refused; Fighter alone is not used there. The 5 beside Arrow is the size of that
// group, which a wave's enemyGroup has to match.
NameCatalogue Names() {
    NameCatalogue n;
    n.enemies = {"Scout", "Fighter"};
    n.asteroids = {"Asteroid"};
    n.groups = {{"Arrow", 5}};
    n.bonuses = {"PowerUp", "Rocket", "Coin"};
    n.planets = {"RedPlanet"};
    n.backgrounds = {"NebulaA", "NebulaB"};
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

TEST(LevelFile, ReadsEveryAuthoredValue) {
    LevelLoad load = ParseLevel("level-01.json", kGood, Names());
    ASSERT_TRUE(load.level) << (load.errors.empty() ? "" : load.errors[0].Describe());
    const LevelData& l = *load.level;
    // An assertion, because the indexing below would run past the end if a wave were missing.
    ASSERT_EQ(l.waves.size(), 3u);
    EXPECT_EQ(l.waves[0].path.size(), 3u);
    EXPECT_EQ(l.waves[0].shooting.shotChance, 30);
    EXPECT_TRUE(l.waves[0].rotationByPath);
    EXPECT_EQ(l.waves[1].enemyGroup, 5);
    // The duration is optional, since only a shower wave has one. A missing one reads as 0 and
    // fails, as no accepted shower lasts less than 0.1.
    EXPECT_EQ(l.waves[2].showerDuration.value_or(0), 9);
    EXPECT_EQ(l.bonuses.weaponBonus, std::vector<std::string>{"Rocket"});
    EXPECT_EQ(l.backgroundSprites[1], "NebulaB");
    // Green is the middle pair of #203040: 0x30 is 48, and 48 / 255 is about 0.188.
    EXPECT_FLOAT_EQ(l.backgroundTint.g, 0x30 / 255.0f);
    EXPECT_EQ(l.deadBonus[0].threshold, 60);
}

// Each broken file is refused with the place of the fault and what is wrong.
TEST(LevelFile, RefusesBrokenFilesSayingWhereAndWhat) {
    struct Case {
        std::string from, to;  // an edit of the good file
        std::string place, what;
    };
    // Each edit changes the first place where its text occurs, so the text must be long enough to
    // pick the right wave. The loop case includes the start of the path to reach the second wave,
    // as the first wave's loop is followed by a line break. The JSON case drops the closing brace
    // of the second wave, and the last one replaces the whole file.
    const std::vector<Case> cases = {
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
         "at least 0.1"},
        {R"(] },)", R"(] ,)", "line", "not valid JSON"},
        {kGood, R"({ "waves": [], "planets": { "planets": ["RedPlanet"], "speed": 0.5, "timeBetween": 20 },
                         "background": { "tint": "#203040", "sprites": ["NebulaA", "NebulaB"] } })",
         "/waves", "at least one wave"},
    };
    for (const Case& c : cases) {
        std::string text = kGood;
        const auto at = text.find(c.from);
        // Stops a case whose text is no longer in the good level; without a match there would be
        // nothing to edit and replace would throw.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        LevelLoad load = ParseLevel("level-01.json", text, Names());
        EXPECT_FALSE(load.level) << c.to;
        ASSERT_FALSE(load.errors.empty()) << c.to;
        // Only the first error is looked at, so the intended fault has to be reported ahead of
        // others the edit may cause. Place and reason are matched in part, which leaves the rest
        // of the wording free.
        const ContentError& e = load.errors[0];
        EXPECT_EQ(e.file, "level-01.json");
        EXPECT_NE(e.place.find(c.place), std::string::npos) << e.Describe();
        EXPECT_NE(e.what.find(c.what), std::string::npos) << e.Describe();
    }
}

// The wave names a single enemy and gives no enemyGroup, yet the loaded wave must hold 1 there:
// with a count of 1 the number of enemies is taken from enemyGroup.
TEST(LevelFile, ALoneEnemyWaveOfOneCountsOneEnemy) {
    std::string text = kGood;
    const std::string from = R"("enemy": "Scout", "count": 5,)";
    text.replace(text.find(from), from.size(), R"("enemy": "Scout", "count": 1,)");
    LevelLoad load = ParseLevel("level-01.json", text, Names());
    ASSERT_TRUE(load.level);
    EXPECT_EQ(load.level->waves[0].enemyGroup, 1) << "a count of 1 is counted by enemyGroup";
}

TEST(LevelFile, MissingFileIsAnErrorNotACrash) {
    LevelLoad load = LoadLevelFile("/nonexistent/level-99.json", Names());
    EXPECT_FALSE(load.level);
    // Exactly one error is expected: a file that cannot be read has no contents to complain about
    // as well.
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].what.find("cannot be read"), std::string::npos);
}

}  // namespace
