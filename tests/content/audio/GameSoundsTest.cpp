/*
 * Makes the game's effects and music once, then measures their samples: loudness, peaks, length,
 * silence at the ends, loop joins and overlapping shots. SetUpTestSuite fills one clip bank, which
 * the tests then read by name, and keeps whatever was logged while the sounds were made. Levels
 * are in decibels relative to full scale, so an amplitude of 1 is 0 dB, 0.1 is -20 dB and halving
 * takes off about 6.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/audio/GameSounds.h"
#include "engine/core/Log.h"
#include "support/SynthProbe.h"

using namespace content;
using synth_probe::kRate;
using synth_probe::Rms;

namespace {

// Names the game plays: the sound manager's clips, and those of the laser
// booster, the bosses and enemy fire.
const std::vector<std::string> kPlayed = {"IntroMusic",
                                          "StarMusic",
                                          "CreditsMusic",
                                          "MenuMusic",
                                          "backgroundMusic1",
                                          "backgroundMusic2",
                                          "backgroundMusic3",
                                          "backgroundMusic4",
                                          "backgroundMusic5",
                                          "BossMusic",
                                          "getStar",
                                          "gameOver",
                                          "shortLazer",
                                          "rocket",
                                          "swirling",
                                          "ray",
                                          "explosion",
                                          "impact",
                                          "coin",
                                          "bonus",
                                          "bonusLife",
                                          "bonusFullPower",
                                          "bonusShield",
                                          "clic_ui",
                                          "scroll_ui",
                                          "PowerUps",
                                          "naveIn",
                                          "naveOut",
                                          "laserLoop",
                                          "bossWarning",
                                          "bossEntrance",
                                          "bossFire1",
                                          "bossFire2",
                                          "miniBossExplosion",
                                          "enemyShot"};

// One-shots that are short pieces of music, not effects heard in a flurry.
const std::set<std::string> kJingles = {"gameOver", "bossWarning", "bossEntrance"};
// These are let off the rule of silent ends, and their join is checked instead, as it is for
// music.
const std::set<std::string> kLoopingEffects = {"laserLoop"};

// The floor keeps the logarithm away from zero: complete silence comes out as -240 dB.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-12)); }

// The loudest tenth of a second: how loud a short sound is heard.
double LoudestDecibels(const std::vector<float>& s) {
    const std::size_t window = std::min<std::size_t>(s.size(), std::size_t(kRate / 10));
    double loudest = 0;
    // Windows overlap by three quarters, so a short burst lies nearly whole in at least one of
    // them.
    for (std::size_t from = 0; from + window <= s.size(); from += window / 4)
        loudest = std::max(loudest, Rms(s, from, from + window));
    return Decibels(loudest);
}

float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// Every sound made once for the whole suite: the music takes a while under the sanitizers.
class GameSounds : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The capture must be there before the sounds
    // are made, and its lines are copied out because it ends with this function.
    static void SetUpTestSuite() {
        engine::log::Capture logs;
        AddGameSounds(Bank());
        Warnings() = logs.lines();
    }
    // The test framework builds a new fixture object for each test, so the bank lives in a static,
    // created at first use and kept for the whole run.
    static engine::ClipBank& Bank() {
        static engine::ClipBank bank;
        return bank;
    }
    static std::vector<std::string>& Warnings() {
        static std::vector<std::string> lines;
        return lines;
    }
    // Follows the result of Find without a check, so the name must have a clip in the bank.
    static const std::vector<float>& Samples(const std::string& name) { return Bank().Find(name)->samples(); }
    static std::vector<std::string> All() {
        std::vector<std::string> all = GameEffectNames();
        // Begin and end come from separate calls, so GameMusicNames must hand out the same
        // container both times.
        all.insert(all.end(), GameMusicNames().begin(), GameMusicNames().end());
        return all;
    }
};

TEST_F(GameSounds, EveryNameTheGamePlaysHasItsSoundAndNoOther) {
    for (const std::string& name : kPlayed) {
        ASSERT_NE(Bank().Find(name), nullptr) << name;
        EXPECT_EQ(GameSound(Bank(), name), Bank().Find(name)) << name << " is made once and then looked up";
    }
    // Every played name was found above, so with no name repeated, equal counts mean there is no
    // sound the game never plays.
    EXPECT_EQ(All().size(), kPlayed.size());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Warnings().empty()) << "making the sounds reported: " << Warnings().front();

    engine::log::Capture logs;
    // Names are matched by case: the clip is called bonusLife.
    EXPECT_EQ(GameSound(Bank(), "BonusLife"), nullptr) << "the play name, not the clip's";
    EXPECT_TRUE(logs.Contains("the game has no sound 'BonusLife'"));
}

TEST_F(GameSounds, EverySoundIsAudibleUnclippedAndCentred) {
    for (const std::string& name : All()) {
        const auto& s = Samples(name);
        ASSERT_FALSE(s.empty()) << name;
        const double rms = Rms(s, 0, s.size());
        EXPECT_GT(Decibels(rms), -40) << name << " is next to silent";
        // Headroom below full scale: the level is the one written, not the limiter's.
        EXPECT_LT(Peak(s), 0.9f) << name;
        double sum = 0;
        for (float v : s) sum += v;
        // The average should be near zero. The allowance grows with the sound: an rms of 0.1
        // permits an offset of 0.005.
        EXPECT_LT(std::fabs(sum / double(s.size())), 0.05 * rms) << name << " carries a constant offset";
    }
}

TEST_F(GameSounds, LengthsSuitWhereTheSoundsPlay) {
    for (const std::string& name : GameEffectNames()) {
        const float length = Bank().Find(name)->length();
        // Jingles get 3 seconds, looping effects 2 and other effects 1.5.
        const float longest = kJingles.count(name) ? 3.0f : kLoopingEffects.count(name) ? 2.0f : 1.5f;
        EXPECT_GT(length, 0.05f) << name;
        EXPECT_LE(length, longest) << name;
    }
    for (const std::string& name : kLoopingEffects) EXPECT_GE(Bank().Find(name)->length(), 1.0f) << name;
    for (const std::string& name : GameMusicNames()) {
        EXPECT_GE(Bank().Find(name)->length(), 15.0f) << name;
        EXPECT_LE(Bank().Find(name)->length(), 40.0f) << name;
    }
}

TEST_F(GameSounds, OneShotsStartAndEndInSilence) {
    for (const std::string& name : GameEffectNames()) {
        if (kLoopingEffects.count(name)) continue;
        const auto& s = Samples(name);
        const std::size_t edge = std::size_t(0.002 * kRate);
        EXPECT_LT(std::fabs(s.front()), 1e-6) << name << ": something rings round into its start";
        // The last 2 milliseconds must stay under -45 dB, an rms of about 0.0056.
        EXPECT_LT(Decibels(Rms(s, s.size() - edge, s.size())), -45) << name << " is cut off before it dies out";
    }
}

TEST_F(GameSounds, LoopsJoinWithoutAClick) {
    std::vector<std::string> loops(kLoopingEffects.begin(), kLoopingEffects.end());
    loops.insert(loops.end(), GameMusicNames().begin(), GameMusicNames().end());
    for (const std::string& name : loops) {
        const auto& s = Samples(name);
        double roughness = 0;
        for (std::size_t i = 1; i < s.size(); ++i) roughness += std::fabs(s[i] - s[i - 1]);
        roughness /= double(s.size() - 1);
        // The jump from last sample to first is held against the sound's own average step: where
        // that is 0.01, a jump under 0.04 passes.
        EXPECT_LT(std::fabs(s.front() - s.back()), 4 * roughness) << name;
    }
    // A hum held for as long as the laser fires: round the join it swells or
    // dips no more than it does in its middle.
    for (const std::string& name : kLoopingEffects) {
        const auto& s = Samples(name);
        const std::size_t n = s.size(), window = std::size_t(kRate / 10), hop = window / 8;
        const auto loudness = [&](std::size_t from) {  // of the window at `from`, wrapping round the end
            double sum = 0;
            for (std::size_t i = 0; i < window; ++i) sum += double(s[(from + i) % n]) * s[(from + i) % n];
            return Decibels(std::sqrt(sum / double(window)));
        };
        double quietest = 0, loudest = -200;
        // The reference comes from windows lying wholly in the middle half, away from the join.
        for (std::size_t from = n / 4; from + window <= n * 3 / 4; from += hop) {
            quietest = std::min(quietest, loudness(from));
            loudest = std::max(loudest, loudness(from));
        }
        // Runs through the last quarter, over the join and into the first: with 1000 samples, from
        // 750 up to 1249, which wraps to 249.
        for (std::size_t from = n * 3 / 4; from < n + n / 4; from += hop) {
            const double db = loudness(from % n);
            EXPECT_GT(db, quietest - 1) << name << " at " << double(from % n) / kRate << " s";
            EXPECT_LT(db, loudest + 1) << name << " at " << double(from % n) / kRate << " s";
        }
    }
}

// Sounds the game fires in quick succession (rockets at the highest power, a
// stream of coins, a wave blown up at once) stay a run of distinct sounds: played
// over one another at that rate they neither clip nor swell into a roar.
TEST_F(GameSounds, RapidFireStaysCleanWhenSoundsOverlap) {
    const struct {
        const char* name;
        double every;  // seconds
    } flurries[] = {{"shortLazer", 0.1}, {"enemyShot", 0.1},  {"rocket", 0.125}, {"swirling", 0.25},
                    {"coin", 0.08},      {"explosion", 0.15}, {"impact", 0.2}};
    for (const auto& f : flurries) {
        const auto& one = Samples(f.name);
        // Shots start before 1.5 seconds, so one more length of the sound leaves room for the last
        // one's tail.
        std::vector<float> mix(std::size_t(1.5 * kRate) + one.size(), 0.0f);
        for (double at = 0; at < 1.5; at += f.every)
            for (std::size_t i = 0; i < one.size(); ++i) mix[std::size_t(at * kRate) + i] += one[i];
        EXPECT_LT(Peak(mix), 1.0f) << f.name;
        // 6 dB is about twice the amplitude, the most the overlap may add to a single shot.
        EXPECT_LT(LoudestDecibels(mix) - LoudestDecibels(one), 6) << f.name;
    }
}

// Effects heard side by side sit in one band of loudness, the music of every
// screen is alike loud, and it stays under the effects.
TEST_F(GameSounds, LevelsAreBalanced) {
    for (const std::string& name : GameEffectNames()) {
        const double loud = LoudestDecibels(Samples(name));
        EXPECT_GT(loud, -27) << name;
        EXPECT_LT(loud, -10) << name;
    }
    EXPECT_LT(LoudestDecibels(Samples("shortLazer")), LoudestDecibels(Samples("explosion")) - 6)
        << "the sound fired many times a second stays under the one that rewards a kill";
    // Together with the check above, this sets an order: enemy fire below the player's laser, and
    // the laser well below an explosion.
    EXPECT_LT(LoudestDecibels(Samples("enemyShot")), LoudestDecibels(Samples("shortLazer")));
    std::vector<double> music;
    for (const std::string& name : GameMusicNames()) {
        const auto& s = Samples(name);
        // Loops are compared by their rms over the whole length, whereas the next check takes the
        // loudest tenth of a second, the moment that could cover an effect.
        music.push_back(Decibels(Rms(s, 0, s.size())));
        EXPECT_LT(LoudestDecibels(s), LoudestDecibels(Samples("explosion")) - 3) << name << " covers the fight";
    }
    const auto [quietest, loudest] = std::minmax_element(music.begin(), music.end());
    // Besides lying between -27 and -20 dB, the loops may differ by less than 2 dB: -25 and -23.5
    // pass together, -26 and -22 do not.
    EXPECT_LT(*loudest - *quietest, 2) << "one loop is louder than another";
    EXPECT_LT(*loudest, -20);
    EXPECT_GT(*quietest, -27);
}

}  // namespace
