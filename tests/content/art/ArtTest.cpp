/*
 * Reads the pixels of the game's pictures to check their size, shape, colour and seams, and checks
 * the boss rigs and world tables that refer to those pictures by name. The tests fetch a sprite
 * through ArtSprite, measure it with the helpers at the top, and compare the result with a size
 * table, a rig or a world's entry. World sizes are pixels divided by the sprite's own
 * pixelsPerUnit, so the limits don't depend on the resolution a picture is painted at. Opacity of
 * 128 or more counts as solid, which leaves faint glow out of the measured sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/art/WorldLook.h"
#include "engine/core/Log.h"
#include "engine/render/ColorVision.h"
#include "engine/render/sprite/SpriteFactory.h"

using content::ArtSprite;
using engine::SpriteRef;
using engine::Vector2;

namespace {

struct Rgba {
    int r, g, b, a;
};

// Pixels lie row by row from the top, four values each: in a picture 10 wide, x 3, y 2 starts at
// (2 * 10 + 3) * 4 = 92. There is no range check here, so callers keep x and y inside the picture.
Rgba PixelOf(const SpriteRef& s, int x, int y) {
    const auto& px = s->texture()->pixels();
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(s->texture()->width()) + static_cast<std::size_t>(x)) *
        4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

// The opacity (0 to 255) of the picture at `at`, in world units from its pivot; 0 off the picture.
int AlphaAt(const SpriteRef& s, Vector2 at) {
    const int w = s->texture()->width(), h = s->texture()->height();
    // The pivot is a fraction of the picture. With 100 pixels across, 100 per unit and the pivot
    // at 0.5, an x of 0.2 is column 70. The floor matters left of the picture: a plain cast would
    // turn -0.5 into column 0 instead of -1.
    const int x = static_cast<int>(std::floor(at.x * s->pixelsPerUnit() + s->pivot().x * static_cast<float>(w)));
    // Rows count downwards while world y goes up, so both pivot and offset are turned over: in the
    // same picture, 100 high, a y of 0.2 is row 50 - 20 = 30.
    const int y = static_cast<int>(std::floor(static_cast<float>(h) * (1 - s->pivot().y) - at.y * s->pixelsPerUnit()));
    return x < 0 || y < 0 || x >= w || y >= h ? 0 : PixelOf(s, x, y).a;
}

// The world size of what is drawn at least half opaque.
Vector2 SolidExtent(const SpriteRef& s) {
    const int w = s->texture()->width(), h = s->texture()->height();
    // The box starts inside out, so the first solid pixel sets all four edges, and x1 is still -1
    // if there was none.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (PixelOf(s, x, y).a >= 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // A picture with nothing solid has size zero, which fails the checks that it shows something.
    if (x1 < 0) return {};
    // Both edge pixels belong to the box, hence the + 1: columns 10 to 19 are 10 pixels, or 0.1
    // units at 100 pixels per unit.
    return Vector2{static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)} / s->pixelsPerUnit();
}

// With a height of 0 the width stands for the larger side, whichever way the picture lies. The HUD
// table uses the same type for canvas units and gives both sides.
struct Sized {
    const char* name;
    float width, height;  // world units the picture should show; 0: only its larger side is given
};

// The sizes the game is laid out for.
const Sized kWorldArt[] = {
    {"ShipFalcon", 0.9f, 1.0f},    {"ShipViper", 0.9f, 1.0f},
    {"ShipNova", 0.9f, 1.0f},      {"ShieldBubble", 1.5f, 1.5f},
    {"SupportBot", 0.45f, 0},      {"Scout", 0.6f, 0},
    {"Fighter", 0.8f, 0},          {"Gunship", 1.0f, 0},
    {"Bomber", 1.2f, 0},           {"Asteroid1", 0.5f, 0},
    {"Asteroid2", 0.7f, 0},        {"Asteroid3", 0.9f, 0},
    {"MiniBoss1Core", 1.7f, 0},    {"Boss1Core", 2.8f, 0},
    {"LaserShot", 0.09f, 0.42f},   {"EnemyBullet", 0.2f, 0.2f},
    {"EnemyBolt", 0.12f, 0.35f},   {"Rocket", 0.14f, 0.42f},
    {"SwirlOrb", 0.24f, 0.24f},    {"BotBullet", 0.07f, 0.28f},
    {"PowerUp", 0.55f, 0.55f},     {"LaserBonus", 0.55f, 0.55f},
    {"RocketBonus", 0.55f, 0.55f}, {"SwirlingBonus", 0.55f, 0.55f},
    {"RayBonus", 0.55f, 0.55f},    {"LifeBonus", 0.55f, 0.55f},
    {"ShieldBonus", 0.55f, 0.55f}, {"FullPowerBonus", 0.55f, 0.55f},
    {"Coin", 0.4f, 0.4f},          {"EnergyCell", 0.45f, 0},
    {"PlanetAmber", 2.0f, 0},      {"PlanetRinged", 2.4f, 0},
    {"PlanetIce", 1.5f, 0},        {"HandPointer", 0.8f, 0},
};

// Named without a size: they only need to be there and show something.
const char* kOtherArt[] = {
    "Thruster", "RayBeam",     "RayGlow",     "Spark",     "Smoke",     "ShockRing",
    "Flare",    "NebulaBlueA", "NebulaBlueB", "StarsFarA", "StarsFarB",
};

// Canvas units (1080 x 1920) each picture is drawn at on a full-size screen.
const Sized kHudArt[] = {
    {"LivesIcon0", 300, 96}, {"LivesIcon1", 300, 96},   {"LivesIcon2", 300, 96},     {"LivesIcon3", 300, 96},
    {"Power1", 320, 80},     {"Power2", 320, 80},       {"Power3", 320, 80},         {"Power4", 320, 80},
    {"CoinIcon", 96, 96},    {"EnergyIcon", 96, 96},    {"PauseIcon", 128, 128},     {"PlayIcon", 128, 128},
    {"Panel", 900, 1100},    {"Button", 520, 150},      {"ButtonPressed", 520, 150}, {"StarFull", 160, 160},
    {"StarEmpty", 160, 160}, {"LaserButton", 200, 200}, {"MusicOn", 128, 128},       {"MusicOff", 128, 128},
    {"SoundOn", 128, 128},   {"SoundOff", 128, 128},    {"BarFrame", 720, 64},       {"BarFill", 700, 44},
};

// The share is taken of the wanted value, which must be positive: 1.0 with a share of 0.15 accepts
// 0.85 to 1.15.
bool Near(float got, float want, float share) { return std::fabs(got - want) <= want * share; }

// Mean difference per channel between row ya of a and row yb of b.
double RowDifference(const SpriteRef& a, int ya, const SpriteRef& b, int yb) {
    double sum = 0;
    // The width comes from a alone, so b must be at least as wide.
    const int w = a->texture()->width();
    for (int x = 0; x < w; ++x) {
        const Rgba p = PixelOf(a, x, ya), q = PixelOf(b, x, yb);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
    }
    // Divided by four channels per pixel, the result is on the 0 to 255 scale whatever the width.
    return sum / (4.0 * w);
}

// How different neighbouring rows of a tile are, on average: what a seamless cut may show.
double TypicalStep(const SpriteRef& tile) {
    double sum = 0;
    const int h = tile->texture()->height();
    for (int y = 0; y + 1 < h; ++y) sum += RowDifference(tile, y, tile, y + 1);
    // A tile of h rows has h - 1 neighbouring pairs, so it needs at least two rows.
    return sum / (h - 1);
}

}  // namespace

TEST(ArtSprite, WorldPicturesShowAtTheirSize) {
    for (const Sized& s : kWorldArt) {
        SCOPED_TRACE(s.name);
        const SpriteRef sprite = ArtSprite(s.name);
        ASSERT_TRUE(sprite);
        // An unknown name gives a shared placeholder, not null, so the sprite's name is compared
        // as well.
        EXPECT_EQ(sprite->name(), s.name);
        const Vector2 solid = SolidExtent(sprite);
        if (s.height > 0) {
            EXPECT_TRUE(Near(solid.x, s.width, 0.15f)) << "width " << solid.x << ", meant " << s.width;
            EXPECT_TRUE(Near(solid.y, s.height, 0.15f)) << "height " << solid.y << ", meant " << s.height;
        } else {
            EXPECT_TRUE(Near(std::max(solid.x, solid.y), s.width, 0.15f))
                << solid.x << " x " << solid.y << ", meant " << s.width;
        }
        // The solid box leaves out the faint margin, while worldSize covers the whole picture.
        EXPECT_GE(sprite->worldSize().x, solid.x) << "the glow around it fits on the picture";
    }
    for (const char* name : kOtherArt) {
        SCOPED_TRACE(name);
        const Vector2 solid = SolidExtent(ArtSprite(name));
        EXPECT_GT(solid.x * solid.y, 0) << "shows something";
    }
}

TEST(ArtSprite, HudPicturesHaveAboutTheirScreenPixels) {
    for (const Sized& s : kHudArt) {
        SCOPED_TRACE(s.name);
        const SpriteRef sprite = ArtSprite(s.name);
        const Vector2 px = sprite->pixelSize();
        // The panel is painted at less than full size: it is smooth and large.
        const float share = std::string(s.name) == "Panel" ? 0.65f : 0.1f;
        // For the panel, 0.65 lets a width of 900 be anything from 315 to 1485 pixels. The ratio
        // check below still holds its shape to within 5 percent.
        EXPECT_TRUE(Near(px.x, s.width, share) && Near(px.y, s.height, share)) << px.x << " x " << px.y;
        EXPECT_NEAR(px.x / px.y, s.width / s.height, 0.05f * s.width / s.height)
            << "stretched to its place, it keeps its shape";
        const Vector2 solid = SolidExtent(sprite);
        EXPECT_GT(solid.x * solid.y, 0) << "shows something";
    }
}

TEST(ArtSprite, BackgroundTilesFillTheViewAndMeetWithoutASeam) {
    const std::string stars[] = {"StarsFarA", "StarsFarB"};
    // Each entry points at the first of two names lying side by side, so pair[0] and pair[1] are
    // the two tiles of one backdrop.
    std::vector<const std::string*> pairs{stars};
    for (const content::WorldLook& w : content::WorldLooks()) pairs.push_back(w.nebula);
    for (const std::string* pair : pairs) {
        SCOPED_TRACE(pair[0]);
        const SpriteRef a = ArtSprite(pair[0]), b = ArtSprite(pair[1]);
        for (const SpriteRef& tile : {a, b}) {
            // 5.625 by 10 units has the same proportions as the 1080 x 1920 canvas.
            EXPECT_FLOAT_EQ(tile->worldSize().x, 5.625f);
            EXPECT_FLOAT_EQ(tile->worldSize().y, 10);
        }
        const int last = a->texture()->height() - 1;
        // The join is judged against the tiles' own roughness, taking the rougher of the two. The
        // + 1 in the limits leaves room for nearly flat tiles, whose typical step is close to 0.
        const double step = std::max(TypicalStep(a), TypicalStep(b));
        // A above B above A: A's bottom row goes on B's top row, B's bottom on A's top.
        EXPECT_LE(RowDifference(a, last, b, 0), 2 * step + 1);
        EXPECT_LE(RowDifference(b, last, a, 0), 2 * step + 1);
    }
    // The check can tell a seam: a tile's own bottom does not continue into its top.
    const SpriteRef a = ArtSprite("NebulaBlueA");
    // This bar is about twice as high as the limit for a good join: with a typical step of 1, a
    // join may differ by 3, and this one must differ by more than 5.
    EXPECT_GT(RowDifference(a, a->texture()->height() - 1, a, 0), 4 * TypicalStep(a) + 1);
}

TEST(ArtSprite, TintedPicturesArePaintedNeutral) {
    // Backgrounds take the level's colour, particles their system's: both multiply.
    for (const char* name : {"NebulaBlueA", "NebulaBlueB", "Spark", "Smoke", "ShockRing", "Flare", "BarFill"}) {
        SCOPED_TRACE(name);
        const SpriteRef s = ArtSprite(name);
        double spread = 0, weight = 0;
        for (int y = 0; y < s->texture()->height(); ++y)
            for (int x = 0; x < s->texture()->width(); ++x) {
                const Rgba p = PixelOf(s, x, y);
                // Weighted by opacity, so colour hidden in transparent pixels doesn't count. A
                // picture of one opaque pixel 200, 180, 190 would give a spread of 20.
                spread += (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b})) * p.a;
                weight += p.a;
            }
        // A fully transparent picture makes this 0 / 0, which is not a number and so fails the
        // comparison too.
        EXPECT_LT(spread / weight, 40) << "on average the channels stay close";
    }
}

TEST(ArtSprite, UnknownNameGivesThePlaceholderAndSaysSo) {
    // The capture has to exist before the picture is asked for, or the message would be gone by
    // the time it is looked for.
    engine::log::Capture capture;
    const SpriteRef missing = ArtSprite("NoSuchPicture");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(capture.Contains("art: no picture named 'NoSuchPicture'"));
    const Rgba middle = PixelOf(missing, missing->texture()->width() / 2, missing->texture()->height() / 2);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.g, 0);
    EXPECT_EQ(middle.b, 255);
    EXPECT_LT(missing->worldSize().x, 0.5f) << "small";
    EXPECT_EQ(ArtSprite("AnotherMissingOne"), missing) << "one placeholder for all";
}

TEST(ArtSprite, PaintAllArtPaintsEveryNameOnce) {
    content::PaintAllArt();
    const std::vector<std::string> names = content::ArtNames();
    for (const Sized& s : kWorldArt) EXPECT_NE(std::find(names.begin(), names.end(), s.name), names.end()) << s.name;
    for (const Sized& s : kHudArt) EXPECT_NE(std::find(names.begin(), names.end(), s.name), names.end()) << s.name;
    for (const char* n : kOtherArt) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    for (const std::string& name : names) {
        // Asks the factory directly for what PaintAllArt left there, so the next check can tell
        // whether ArtSprite hands out that picture or paints another.
        const SpriteRef painted = engine::SpriteFactory::Find(name);
        ASSERT_TRUE(painted) << name;
        EXPECT_EQ(ArtSprite(name), painted) << name << ": asked again, the same picture";
    }
}

// Each part of a boss must hang on what carries it: a claw's shoulder, a
// turret's ring and a lamp on the core's body, a muzzle on its part. A part
// placed off its body floats beside the boss in play.
TEST(BossRigs, EveryWorldHasAMiniBossAndABossWhosePartsHold) {
    using content::BossPartRole;
    for (const content::WorldLook& w : content::WorldLooks())
        for (const std::string& name : {w.miniBoss, w.boss}) {
            SCOPED_TRACE(name);
            const content::BossRig* rig = content::FindBossRig(name);
            ASSERT_TRUE(rig);
            EXPECT_EQ(rig->world, w.number);
            EXPECT_EQ(rig->miniBoss, name == w.miniBoss);
            const content::BossPart* core = rig->First(BossPartRole::Core);
            ASSERT_TRUE(core);
            EXPECT_EQ(core->at, Vector2{}) << "the core is the boss's own position";
            EXPECT_TRUE(rig->First(BossPartRole::Arm) || rig->First(BossPartRole::Turret)) << "something that moves";
            EXPECT_TRUE(rig->First(BossPartRole::Light));
            EXPECT_TRUE(rig->First(BossPartRole::Glow));
            const SpriteRef body = ArtSprite(core->art);
            // Indexed by attack number, so slot 0 stays unused. The assertion on m.attack below
            // keeps the index inside the array.
            bool attacks[3] = {};
            for (const content::BossPart& part : rig->parts) {
                SCOPED_TRACE(part.art);
                const std::vector<std::string> names = content::ArtNames();
                ASSERT_NE(std::find(names.begin(), names.end(), part.art), names.end());
                // The core is itself the body, and a glow may sit off it. The other parts are
                // looked up on the core's picture directly, which works because the core sits at
                // the rig's origin.
                if (part.role != BossPartRole::Core && part.role != BossPartRole::Glow) {
                    EXPECT_GE(AlphaAt(body, part.at), 128) << "pivot on the core's body";
                }
                const SpriteRef sprite = ArtSprite(part.art);
                for (const content::BossMuzzle& m : part.muzzles) {
                    ASSERT_TRUE(m.attack == 1 || m.attack == 2);
                    attacks[m.attack] = true;
                    int near = 0;
                    // Looks 0.06 units above, beside and below the muzzle and takes the most
                    // opaque of the four. A muzzle right at the tip of a barrel thus passes, while
                    // one floating clear of its part does not.
                    for (Vector2 d : {Vector2{0, 0.06f}, Vector2{0.06f, 0}, Vector2{-0.06f, 0}, Vector2{0, -0.06f}})
                        near = std::max(near, AlphaAt(sprite, m.at + d));
                    EXPECT_GE(near, 128) << "muzzle " << m.at.x << ", " << m.at.y << " on its part";
                }
            }
            EXPECT_TRUE(attacks[1] && attacks[2]) << "muzzles for both attacks";
        }
    // The loop found two rigs per world, told apart by world number and miniBoss flag, so an equal
    // count leaves no room for another: five worlds, ten rigs.
    EXPECT_EQ(content::BossRigs().size(), 2 * content::WorldLooks().size()) << "no rig without its world";
}

// Each world's own enemies fly at 0.55 to 1.5 units across (the view is 5.6
// wide): smaller they cannot be read, larger they crowd the waves out.
TEST(WorldLooks, EveryWorldHasItsOwnLookAndEnemiesOfAReadableSize) {
    std::vector<std::string> nebulas;
    for (const content::WorldLook& w : content::WorldLooks()) {
        SCOPED_TRACE(w.number);
        EXPECT_GE(w.enemies.size(), w.number == 1 ? 4u : 2u);
        for (const std::string& enemy : w.enemies) {
            const Vector2 solid = SolidExtent(ArtSprite(enemy));
            // The larger side is what counts, so a long thin enemy may be narrower than 0.55.
            EXPECT_GE(std::max(solid.x, solid.y), 0.55f) << enemy;
            EXPECT_LE(std::max(solid.x, solid.y), 1.5f) << enemy;
        }
        EXPECT_GE(w.planets.size(), 2u);
        for (const std::string& planet : w.planets) {
            const Vector2 solid = SolidExtent(ArtSprite(planet));
            // This is an area in square units: a planet 0.8 by 0.7 has 0.56 and passes.
            EXPECT_GT(solid.x * solid.y, 0.5f) << planet << " shows";
        }
        const SpriteRef select = ArtSprite(w.selectBackground);
        EXPECT_FLOAT_EQ(select->worldSize().y, 10) << "a whole screen of level select";
        // Worlds are told apart by the first tile of each pair; the second is not compared.
        EXPECT_EQ(std::find(nebulas.begin(), nebulas.end(), w.nebula[0]), nebulas.end()) << "its own tiles";
        nebulas.push_back(w.nebula[0]);
    }
    EXPECT_EQ(content::WorldLooks().size(), 5u);
    // Compares addresses, so WorldLookOf must return the table's own entry and not a copy.
    EXPECT_EQ(&content::WorldLookOf(9), &content::WorldLooks().back()) << "out of range: the nearest world";
}

// The high-contrast mode swaps each enemy bullet for its outlined twin. The
// rim must stand apart from every world's backdrop, also for a viewer who
// confuses red and green: brighter than nearly all of its clouds, and of
// another colour than they are.
TEST(HighContrastBullets, TheRimStandsApartFromEveryWorldForEveryViewer) {
    using namespace engine::vision;
    for (const char* bullet : {"EnemyBullet", "AimedBullet", "EnemyBolt"}) {
        SCOPED_TRACE(bullet);
        const SpriteRef plain = ArtSprite(bullet), outlined = ArtSprite(std::string(bullet) + "Outlined");
        EXPECT_GT(SolidExtent(outlined).x, SolidExtent(plain).x) << "the rim goes round the bullet";
    }
    const SpriteRef orb = ArtSprite("EnemyBulletOutlined");
    // Takes the pixel 0.138 units right of the pivot at mid-height. The plain bullet is 0.2 across
    // and ends at about 0.1, so this lies outside it, on the rim. If the bullet's size changes,
    // this distance has to move with it.
    const Rgba px =
        PixelOf(orb, static_cast<int>(orb->pivot().x * orb->texture()->width() + 0.138f * orb->pixelsPerUnit()),
                orb->texture()->height() / 2);
    const engine::Color rim = engine::Color::FromBytes(px.r, px.g, px.b);
    for (const content::WorldLook& w : content::WorldLooks()) {
        SCOPED_TRACE(w.number);
        // The backdrop's colours as the levels show them, brightest last.
        std::vector<engine::Color> sky;
        for (const std::string& tile : w.nebula) {
            const SpriteRef s = ArtSprite(tile);
            // Every third pixel of every third row is enough for the spread of colours, and leaves
            // about a ninth of them to sort.
            for (int y = 0; y < s->texture()->height(); y += 3)
                for (int x = 0; x < s->texture()->width(); x += 3) {
                    const Rgba p = PixelOf(s, x, y);
                    sky.push_back(engine::Color::FromBytes(p.r, p.g, p.b) * w.tint);
                }
        }
        std::sort(sky.begin(), sky.end(),
                  [](engine::Color a, engine::Color b) { return RelativeLuminance(a) < RelativeLuminance(b); });
        // Of 1000 sorted samples these are numbers 990 and 500. Taking the 99th percentile instead
        // of the last keeps a few bright specks from deciding the result.
        const engine::Color bright = sky[sky.size() * 99 / 100], middling = sky[sky.size() / 2];
        // Rim and cloud both go through the same simulation, since such a viewer sees both
        // altered. The two clouds are picked once, by their unaltered brightness.
        for (Deficiency d : {Deficiency::None, Deficiency::Protanopia, Deficiency::Deuteranopia}) {
            SCOPED_TRACE(static_cast<int>(d));
            EXPECT_GE(ContrastRatio(Simulate(rim, d), Simulate(bright, d)), 3.0f) << "over the brightest clouds";
            EXPECT_GE(ColourDistance(Simulate(rim, d), Simulate(bright, d)), 40.0f);
            // Half the sampled backdrop is no brighter than this colour, and the rim must differ
            // from it by more than from the brightest clouds.
            EXPECT_GE(ColourDistance(Simulate(rim, d), Simulate(middling, d)), 60.0f);
        }
    }
}
