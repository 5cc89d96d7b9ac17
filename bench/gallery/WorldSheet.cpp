/*
 * Makes one large picture of a world out of separate shots. WorldSheet runs each panel function
 * inside Shoot, reads the PNG back as a Picture and pastes it into place. The bare backdrop is
 * shot before the bullets, because their places are chosen from its pixels; the same list of marks
 * then serves both to draw the bullets and to measure them. The strip of figures comes after the
 * measuring. A failed shot travels as an empty Picture, and the sheet is given up if one turns up.
 */
#include "gallery/WorldSheet.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "content/art/Art.h"
#include "engine/core/Core.h"
#include "engine/render/ColorVision.h"
#include "gallery/BulletContrast.h"
#include "gallery/Picture.h"
#include "gallery/Stage.h"

namespace gallery {

namespace {

using content::WorldLook;
using engine::GameObject;
namespace vision = engine::vision;

constexpr int kPanelW = 720, kPanelH = 1280;   // a phone's screen, as the game shows it
constexpr int kBulletW = 540, kBulletH = 480;  // a closer look at the bullets
constexpr float kBulletZoom = 128;             // screen pixels per world unit there
constexpr int kStripH = 130;
// Three panels are exactly as wide as four bullet views, 3 * 720 = 4 * 540 = 2160, so both rows
// fill the sheet; its height is 1280 + 480 + 130 = 1890. Changing one width means changing the
// other.
constexpr int kSheetW = 3 * kPanelW, kSheetH = kPanelH + kBulletH + kStripH;
constexpr Color kLabel{0.8f, 0.85f, 0.95f, 1};

// The enemies' bullets, each with its outlined twin for the high-contrast mode.
const char* const kBullets[] = {"EnemyBullet", "AimedBullet", "EnemyBolt"};

// The two pictures sit 10 units apart, the height of a panel's view (half height 5). A scroll of
// 1.3 centres them at 6.3 and -3.7. The world must supply two nebula pictures.
void Backdrop(const WorldLook& w, float scroll) {
    for (int i = 0; i < 2; ++i) Put(w.nebula[i], {0, 5.0f - 10.0f * i + scroll, 0}, 1, -30).SetColor(w.tint);
}

void Ship(Vector2 at) {
    Put("Thruster", {at.x - 0.045f, at.y - 0.65f, 0}, 0.5f, 9);
    Put("Thruster", {at.x + 0.045f, at.y - 0.65f, 0}, 0.5f, 9);
    Put("ShipFalcon", {at.x, at.y, 0}, 1, 10);
    // The shots fan out as they climb: at height 3.3 the outer ones stand 0.3 * (1 + 0.99), about
    // 0.6, from the middle, and they are turned 9 degrees to match.
    for (float y : {1.1f, 2.2f, 3.3f})
        for (float x : {-0.3f, 0.0f, 0.3f}) Put("LaserShot", {at.x + x * (1 + y * 0.3f), at.y + y, 0}, 1, 8, -x * 30);
}

void PlayPanel(const WorldLook& w) {
    Camera({0, 0, -10}, 5, Color::Black());
    Backdrop(w, 1.3f);
    Put(w.planets[0], {-1.6f, 2.0f, 0}, 0.9f, -20);
    // The last planet, which is the first one again if the world has a single planet; the list
    // must not be empty.
    Put(w.planets[w.planets.size() - 1], {1.9f, -1.9f, 0}, 0.75f, -20);
    // A row for each of the world's own enemies, in the order they are met.
    const int n = static_cast<int>(w.enemies.size());
    // Rows close up when there are many enemies, so they stay in the upper part of the view: four
    // keep the full 1.45, while five get 6.2 / 5 = 1.24 and end at 4.1 - 4 * 1.24 = -0.86.
    const float gap = std::min(1.45f, 6.2f / static_cast<float>(n));
    for (int i = 0; i < n; ++i) {
        // Even rows hold three enemies starting at -1.7, odd rows two starting at -1.1, which
        // staggers them; each enemy hangs 0.15 lower than the one to its left.
        const float row = 4.1f - gap * static_cast<float>(i), x0 = i % 2 == 0 ? -1.7f : -1.1f;
        for (int k = 0; k < 3 - i % 2; ++k)
            Put(w.enemies[static_cast<std::size_t>(i)], {x0 + 1.5f * k, row - 0.15f * k, 0}, 1, 5);
    }
    Put("Asteroid2", {2.2f, 0.3f, 0}, 1, 4, 30);
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        // Bullet kinds repeat in turn along a wave, tilting from -24 to 24 degrees.
        Put(kBullets[i % std::size(kBullets)], {-1.2f + 0.45f * i, -0.2f - 0.5f * std::sin(a), 0}, 1, 7,
            8.0f * (i - 3));
    }
    Ship({0.2f, -3.4f});
}

void BossPanel(const WorldLook& w) {
    Camera({0, 0, -10}, 5, Color::Black());
    Backdrop(w, 4.1f);
    // The remainder picks the second planet, or the first when there is only one.
    Put(w.planets[1 % w.planets.size()], {1.8f, 0.2f, 0}, 0.8f, -20);
    const Vector2 ship{-0.4f, -3.8f};
    // Both bosses aim at the ship's position, so the same value has to be used to draw the ship
    // below.
    AssembleBoss(w.boss, {0, 2.9f}, 12, ship, false);
    AssembleBoss(w.miniBoss, {0, -0.5f}, -18, ship, true);
    for (int i = 0; i < 10; ++i) {
        // Ten bullets 36 degrees apart make a full ring of radius 1.25 around the mini-boss at (0,
        // -0.5).
        const float a = static_cast<float>(i) * 36 * engine::kDeg2Rad;
        Put("EnemyBullet", {1.25f * std::sin(a), -0.5f + 1.25f * std::cos(a), 0}, 1, 7);
    }
    for (int i = 0; i < 3; ++i) Put("EnemyBolt", {-0.1f - 0.12f * i, 1.6f - 0.6f * i, 0}, 1, 7, -10);
    Ship(ship);
    Caption("world " + std::to_string(w.number) + "  " + w.boss + " / " + w.miniBoss + " (enraged)", {0, 4.75f, 0},
            0.22f, kLabel);
}

// Order 60 keeps the cross above the part, drawn at 10, and below the muzzle marks at 61.
void Cross(Vector2 at, Color c) {
    Show(Blank(), {at.x, at.y, 0}, {0.16f, 0.02f}, 60).SetColor(c);
    Show(Blank(), {at.x, at.y, 0}, {0.02f, 0.16f}, 60).SetColor(c);
}

// `s` scaled down to fit a cell of `size` centred on `middle`, drawn at its
// pivot (a white cross), its muzzles marked (yellow: first attack, red: second).
void PartInCell(const content::BossPart& part, Vector2 middle, Vector2 size) {
    const engine::SpriteRef s = content::ArtSprite(part.art);
    const Vector2 whole = s->worldSize();
    // The 1.0 stops small parts from being enlarged. A part 2.2 by 1.35 in a cell of 1.1 by 1.35
    // gets min(1, 0.5, 1) = 0.5.
    const float scale = std::min({1.0f, size.x / whole.x, size.y / whole.y});
    // The way from the pivot to the picture's centre. Sprites are placed by their pivot, so
    // subtracting this centres the picture itself: with the pivot on the bottom edge of a part 2
    // units tall at scale 0.5, it goes 0.5 below the middle.
    const Vector2 offset{(0.5f - s->pivot().x) * whole.x, (0.5f - s->pivot().y) * whole.y};
    const Vector2 at = middle - offset * scale;
    const bool additive = part.role == content::BossPartRole::Light || part.role == content::BossPartRole::Glow;
    Show(s, {at.x, at.y, 0}, {scale, scale}, 10).blend =
        additive ? engine::BlendMode::Additive : engine::BlendMode::Alpha;
    Cross(at, Color::White());
    // Muzzles are offsets from the pivot at full size, so they shrink with the part to stay on the
    // same spot of the picture.
    for (const content::BossMuzzle& m : part.muzzles)
        Show(Blank(), {at.x + m.at.x * scale, at.y + m.at.y * scale, 0}, {0.07f, 0.07f}, 61)
            .SetColor(m.attack == 1 ? Color{1, 0.9f, 0.2f, 1} : Color{1, 0.25f, 0.2f, 1});
    std::string name = part.art;
    // Shrunk parts say so, since sizes in different cells cannot then be compared: 0.5 adds "
    // (x50%)".
    if (scale < 0.99f) name += " (x" + std::to_string(static_cast<int>(scale * 100 + 0.5f)) + "%)";
    Caption(name, {middle.x, middle.y - size.y / 2 - 0.12f, 0}, 0.15f, kLabel);
}

// One rig's pictures in the band around `y`: the core on the left, each
// other picture once in a grid on the right.
void PartsBand(const std::string& rigName, float y) {
    const content::BossRig* rig = content::FindBossRig(rigName);
    if (!rig) return;
    Caption(rigName, {0, y + 2.05f, 0}, 0.2f, kLabel);
    std::vector<std::string> shown;
    int cell = 0;
    for (const content::BossPart& part : rig->parts) {
        // Parts sharing a picture are shown once, with the role and muzzles of the first one
        // listed.
        if (std::find(shown.begin(), shown.end(), part.art) != shown.end()) continue;
        shown.push_back(part.art);
        if (part.role == content::BossPartRole::Core) {
            PartInCell(part, {-1.3f, y}, {2.9f, 3.3f});
        } else {
            // Two columns, filled row by row: cells 0 and 1 are at x 0.95 and 2.15 on the upper
            // row, and cell 2 starts the next row 1.85 lower. The right edge, 2.15 + 0.55 = 2.7,
            // stays inside the view's half width of 2.81. The core takes no cell number.
            PartInCell(part, {0.95f + 1.2f * (cell % 2), y + 0.85f - 1.85f * (cell / 2)}, {1.1f, 1.35f});
            ++cell;
        }
    }
}

void PartsPanel(const WorldLook& w) {
    Camera({0, 0, -10}, 5, Color::FromBytes(22, 25, 34));
    Caption("parts at their pivots (+); muzzles: yellow attack 1, red attack 2", {0, 4.75f, 0}, 0.17f, kLabel);
    PartsBand(w.miniBoss, 2.2f);
    PartsBand(w.boss, -2.65f);
}

// Tells the measuring code how world positions map to pixels, so it must agree with the camera in
// BulletBackdrop: centred on the origin, 128 pixels to a unit.
ShotFrame BulletFrame() { return {{0, 0}, kBulletZoom, kBulletW, kBulletH}; }

void BulletBackdrop(const WorldLook& w) {
    // Half the shot's height in world units: 480 / 2 / 128 = 1.875.
    Camera({0, 0, -10}, kBulletH / 2.0f / kBulletZoom, Color::Black());
    Backdrop(w, 2.2f);
}

// The bullets at the brightest places of the backdrop and spread over the rest.
std::vector<BulletMark> BulletMarks(const Picture& backdrop, const std::string& suffix) {
    const ShotFrame frame = BulletFrame();
    std::vector<Vector2> places = BrightestPlaces(backdrop, frame, 8, 60);
    // Fifteen more places in a grid, every second column raised by 0.3; the highest, at 1.5, is
    // still within the view's 1.875.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) places.push_back({-1.6f + 0.8f * x, -1.2f + 1.2f * y + 0.3f * (x % 2)});
    std::vector<BulletMark> marks;
    for (std::size_t i = 0; i < places.size(); ++i)
        marks.push_back({std::string(kBullets[i % std::size(kBullets)]) + suffix, places[i]});
    return marks;
}

void BulletPanel(const WorldLook& w, const std::vector<BulletMark>& marks) {
    // The same backdrop as in the bare shot, scroll included, so the two pictures differ only by
    // the bullets.
    BulletBackdrop(w);
    for (const BulletMark& m : marks) Put(m.art, {m.at.x, m.at.y, 0}, 1, 7);
}

std::string Figures(const ContrastReading& r) {
    char line[160];
    std::snprintf(line, sizeof line, "contrast %.1f:1, colour distance %.0f / %.0f / %.0f", r.contrast, r.distance[0],
                  r.distance[1], r.distance[2]);
    return line;
}

void Strip(const std::vector<std::pair<std::string, std::string>>& columns) {
    // One world unit is one pixel here, with the origin at the strip's top-left corner and y going
    // down to -130, so text can be placed in pixels.
    Camera({kSheetW / 2.0f, -kStripH / 2.0f, -10}, kStripH / 2.0f, Color::FromBytes(16, 18, 26));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Centres each column under its bullet view: 270, 810, 1350 and 1890.
        const float x = kBulletW * (static_cast<float>(i) + 0.5f);
        Caption(columns[i].first, {x, -30, 0}, 22, Color::White());
        Caption(columns[i].second, {x, -66, 0}, 16, kLabel);
    }
    Caption("worst bullet of each shot; colour distance in L*a*b* with normal vision / protanopia / deuteranopia",
            {kSheetW / 2.0f, -104, 0}, 15, kLabel);
}

}  // namespace

bool WorldSheet(const WorldLook& w, const std::string& dir) {
    const std::string n = std::to_string(w.number);
    const std::string tmp = dir + "/.world-" + n + "-";
    auto shot = [&](const std::string& name, int width, int height, const std::function<void()>& build) {
        const std::string path = tmp + name + ".png";
        Picture p = Shoot(path, width, height, build) ? Picture::Load(path) : Picture(0, 0);
        // The temporary file goes once it has been read; removing one that was never written does
        // no harm.
        std::filesystem::remove(path);
        return p;
    };
    const Picture play = shot("play", kPanelW, kPanelH, [&] { PlayPanel(w); });
    const Picture bosses = shot("bosses", kPanelW, kPanelH, [&] { BossPanel(w); });
    const Picture parts = shot("parts", kPanelW, kPanelH, [&] { PartsPanel(w); });
    const Picture backdrop = shot("backdrop", kBulletW, kBulletH, [&] { BulletBackdrop(w); });
    // The marks are picked from this shot's pixels, so there is nothing to go on with if it
    // failed.
    if (backdrop.width() == 0) return false;
    const auto plain = BulletMarks(backdrop, ""), outlined = BulletMarks(backdrop, "Outlined");
    const Picture bullets = shot("bullets", kBulletW, kBulletH, [&] { BulletPanel(w, plain); });
    const Picture contrast = shot("outlined", kBulletW, kBulletH, [&] { BulletPanel(w, outlined); });
    if (bullets.width() == 0 || contrast.width() == 0) return false;
    const ContrastReading asIs = MeasureBullets(bullets, backdrop, BulletFrame(), plain, BulletPart::Best);
    const ContrastReading high = MeasureBullets(contrast, backdrop, BulletFrame(), outlined, BulletPart::Outline);
    // Recolours the outlined shot already in memory, so these two views need no further rendering.
    auto seenWith = [&](vision::Deficiency d) {
        return contrast.Mapped([d](Color c) { return vision::Simulate(c, d); });
    };
    const Picture strip = shot("strip", kSheetW, kStripH, [&] {
        // The columns must keep the order in which the bullet views are pasted below.
        Strip({{"enemy bullets", Figures(asIs)},
               {"high contrast (outline)", Figures(high)},
               {"high contrast, deuteranopia", "as seen without green cones"},
               {"high contrast, protanopia", "as seen without red cones"}});
    });
    for (const Picture* p : {&play, &bosses, &parts, &strip})
        if (p->width() == 0) return false;

    Picture sheet(kSheetW, kSheetH, Color::FromBytes(16, 18, 26));
    sheet.Paste(play, 0, 0);
    sheet.Paste(bosses, kPanelW, 0);
    sheet.Paste(parts, 2 * kPanelW, 0);
    sheet.Paste(bullets, 0, kPanelH);
    sheet.Paste(contrast, kBulletW, kPanelH);
    sheet.Paste(seenWith(vision::Deficiency::Deuteranopia), 2 * kBulletW, kPanelH);
    sheet.Paste(seenWith(vision::Deficiency::Protanopia), 3 * kBulletW, kPanelH);
    sheet.Paste(strip, 0, kPanelH + kBulletH);
    // Printed before saving, so the figures appear even when the sheet cannot be written.
    std::printf("world %s  enemy bullets: %s\n", n.c_str(), Figures(asIs).c_str());
    std::printf("world %s  high contrast: %s\n", n.c_str(), Figures(high).c_str());
    return sheet.Save(dir + "/world-" + n + ".png");
}

}  // namespace gallery
