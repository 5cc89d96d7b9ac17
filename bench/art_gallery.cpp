// The art gallery: every picture of the game at its own pixel size on a dark
// grid, two made-up moments of play that show them together, and a sheet for
// each world (see gallery/WorldSheet.h). Writes art-gallery.png,
// art-fight.png, art-boss.png and world-1.png ... world-5.png into the
// directory given (default /tmp), and prints how well the enemies' bullets
// stand out in each world. Needs a window; without a desktop:
//   xvfb-run -a -s "-screen 0 2600x2600x24" build/release/bench/nv_art_gallery /tmp
// A closer look at a few pictures: ... nv_art_gallery /tmp 3 ShipFalcon,Scout
// (the sheet alone, three screen pixels per texture pixel).
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "content/art/Art.h"
#include "content/art/WorldLook.h"
#include "content/ui/Widgets.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "gallery/Stage.h"
#include "gallery/WorldSheet.h"

using content::ArtSprite;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace gallery;

namespace {

// Clear colour of the sheet, darker than the plates so that the gaps between pictures show as a
// grid.
constexpr Color kGrid = Color::FromBytes(16, 18, 26);
// Tint of the plate behind each picture; it shows through the transparent parts, so the picture's
// full extent can be seen.
constexpr Color kCell = Color::FromBytes(30, 34, 46);
// A level's tint over the neutral backdrop.
constexpr Color kLevelTint{0.55f, 0.72f, 1, 1};

// One picture on the sheet. Its `pixels` are already multiplied by the zoom, so GalleryPage
// divides by the zoom again to caption the texture's own size.
struct Cell {
    std::string name;
    Vector2 pixels;
};

// Rows of pictures at `zoom` screen pixels per texture pixel, left to right.
std::vector<std::pair<Cell, Vector2>> Shelves(const std::vector<std::string>& names, float zoom, int width,
                                              int& height) {
    // kPad is the gap around pictures; kLabel is the strip kept under each row for captions, whose
    // centre GalleryPage puts 11 pixels down, half of it.
    constexpr float kPad = 14, kLabel = 22;
    std::vector<std::pair<Cell, Vector2>> placed;
    float x = kPad, y = kPad, row = 0;
    for (const std::string& name : names) {
        const Vector2 px = ArtSprite(name)->pixelSize() * zoom;
        // Starts a new row when the picture would cross the right margin: at x 2100 a picture 300
        // wide needs 2414 of 2400. The test for x > kPad keeps a picture wider than the sheet from
        // leaving an empty row above itself.
        if (x + px.x + kPad > static_cast<float>(width) && x > kPad) {
            x = kPad;
            y += row + kLabel + kPad;
            row = 0;
        }
        placed.push_back({{name, px}, {x, y}});
        // Narrow pictures still take 110 pixels, which spreads their captions out: one 32 wide
        // moves x on by 124, not 46.
        x += std::max(px.x, 110.0f) + kPad;
        row = std::max(row, px.y);
    }
    // The last row is never closed by a wrap, so its height is added here. With no names at all
    // the sheet is still 14 + 0 + 22 + 14 = 50 pixels high.
    height = static_cast<int>(y + row + kLabel + kPad);
    return placed;
}

void GalleryPage(const std::vector<std::pair<Cell, Vector2>>& placed, float zoom, int width, int height) {
    // One world unit is one screen pixel; y runs down from the top-left corner.
    Camera({width / 2.0f, -height / 2.0f, -10}, height / 2.0f, kGrid);
    for (const auto& [cell, at] : placed) {
        // `at` is the top-left corner with y running down, while the world's y runs up, hence the
        // minus. A 100x60 picture at (14, 14) is centred on (64, -44).
        const Vector3 centre{at.x + cell.pixels.x / 2, -(at.y + cell.pixels.y / 2), 0};
        Show(Blank(), centre, cell.pixels, 0).SetColor(kCell);
        // Placed at its pivot, which need not be its middle.
        const engine::SpriteRef sprite = ArtSprite(cell.name);
        // Distance from the picture's middle to its pivot, in screen pixels. A pivot at (0.5,
        // 0.25) of a picture 80 high gives (0, -20); a central pivot gives zero.
        const Vector2 pivot{(sprite->pivot().x - 0.5f) * cell.pixels.x, (sprite->pivot().y - 0.5f) * cell.pixels.y};
        // A sprite is its pixels divided by pixelsPerUnit in world units, so this scale cancels
        // that and leaves `zoom` units per texture pixel. At 100 pixels per unit and zoom 2, a
        // picture 50 wide is 0.5 units, scaled by 200 to 100. Order 1 draws it over its plate at
        // 0.
        Put(cell.name, centre + Vector3{pivot.x, pivot.y, 0}, sprite->pixelsPerUnit() * zoom, 1);
        Caption(cell.name + "  " + std::to_string(static_cast<int>(cell.pixels.x / zoom)) + "x" +
                    std::to_string(static_cast<int>(cell.pixels.y / zoom)),
                {at.x + cell.pixels.x / 2, -(at.y + cell.pixels.y + 11), 0}, 13, Color{0.75f, 0.8f, 0.9f, 1});
    }
}

// `scroll` moves only the nebulae; the stars stay put, so two pages with different values don't
// show the same sky.
void Backdrop(float scroll) {
    // The two pieces sit 10 units apart, the height both play pages show. Only the first element
    // spells out std::pair: the list's type is deduced from it, and the bare braces after it rely
    // on that.
    for (auto [name, y] : {std::pair{"NebulaBlueA", 5.0f}, {"NebulaBlueB", -5.0f}})
        Put(name, {0, y + scroll, 0}, 1, -30).SetColor(kLevelTint);
    for (auto [name, y] : {std::pair{"StarsFarA", 7.0f}, {"StarsFarB", -3.0f}}) Put(name, {0, y, 0}, 1, -25);
}

// Each element is given its anchor, size, offset and pivot. Offsets run up and right, so those
// from the top edge are negative. Lives starts 40 down and is 96 high, ending at 136, which leaves
// 14 before Power at 150.
void Hud() {
    using namespace content::ui;
    GameObject& canvas = CanvasRoot("Hud", 0);
    AddImage(Element(canvas, "Lives", {kTopLeft, {300, 96}, {40, -40}, {0, 1}}), ArtSprite("LivesIcon2"));
    AddImage(Element(canvas, "Power", {kTopLeft, {320, 80}, {40, -150}, {0, 1}}), ArtSprite("Power3"));
    AddImage(Element(canvas, "Coin", {kTopRight, {84, 84}, {-420, -46}, {0, 1}}), ArtSprite("CoinIcon"));
    // The coin's left edge is 420 from the right and it is 84 wide, so it ends at 336; the number
    // starts at 326, a gap of 10. Left alignment keeps that gap whatever the number's length.
    Label(canvas, "Coins", {kTopRight, {200, 84}, {-326, -46}, {0, 1}}, "1250", 56, engine::TextAnchor::MiddleLeft,
          Color::White(), true);
    AddImage(Element(canvas, "Pause", {kTopRight, {120, 120}, {-40, -30}, {1, 1}}), ArtSprite("PauseIcon"));
    Label(canvas, "Score", {kTop, {400, 80}, {0, -40}}, "12 450", 64, engine::TextAnchor::MiddleCentre, Color::White(),
          true);
}

// Shot at 720x1280 with a half height of 5, so 128 pixels make a unit and x is visible from about
// -2.8 to 2.8. The last whole number given to Put is the drawing order: planets at -20, enemies at
// 5, shots at 7 and 8, ships at 10.
void FightPage() {
    Camera({0, 0, -10}, 5, Color::Black());
    Backdrop(0);
    Put("PlanetRinged", {-1.5f, 2.4f, 0}, 1, -20);
    Put("PlanetAmber", {2.0f, -1.6f, 0}, 0.7f, -20);
    Put("ShieldBubble", {0, -3.3f, 0}, 1, 12);
    // Order 9 puts both flames behind the ship at 10, and the bubble at 12 covers all three. Move
    // the ship and these must move too, as nothing ties them together.
    Put("Thruster", {-0.045f, -3.95f, 0}, 0.5f, 9);
    Put("Thruster", {0.045f, -3.95f, 0}, 0.5f, 9);
    Put("ShipFalcon", {0, -3.3f, 0}, 1, 10);
    Put("SupportBot", {0.85f, -3.7f, 0}, 1, 10);
    // Three rows of three shots that spread as they climb: the outer ones are 0.3 from the middle
    // at y -2.2 and about 0.51 at y 0.1. The last argument turns them by 9 to either side, to suit
    // the spread.
    for (float y : {-2.2f, -1.1f, 0.1f})
        for (float x : {-0.3f, 0.0f, 0.3f}) Put("LaserShot", {x * (1 + (y + 2.2f) * 0.3f), y, 0}, 1, 8, -x * 30);
    Put("BotBullet", {0.85f, -2.6f, 0}, 1, 8);
    Put("BotBullet", {0.85f, -1.8f, 0}, 1, 8);
    for (int i = 0; i < 3; ++i) Put("Scout", {-1.8f + 0.7f * i, 3.6f - 0.25f * i, 0}, 1, 5);
    Put("Fighter", {1.4f, 2.9f, 0}, 1, 5);
    Put("Gunship", {0.3f, 1.6f, 0}, 1, 5);
    Put("Bomber", {-1.6f, 0.6f, 0}, 1, 5);
    Put("Asteroid1", {2.1f, 0.9f, 0}, 1, 4, 20);
    Put("Asteroid2", {-2.2f, -1.2f, 0}, 1, 4);
    Put("Asteroid3", {1.9f, 4.2f, 0}, 1, 4, 60);
    // Five bullets in an arch under the Gunship: i - 2 runs from -2 to 2, so x goes from -0.4 to
    // 1.0, and y is 0.8 in the middle and 0.5 at the ends.
    for (int i = 0; i < 5; ++i) Put("EnemyBullet", {0.3f + (i - 2) * 0.35f, 0.8f - std::abs(i - 2) * 0.15f, 0}, 1, 7);
    Put("EnemyBolt", {1.4f, 2.1f, 0}, 1, 7);
    Put("EnemyBolt", {1.6f, 1.6f, 0}, 1, 7);
    Put("SwirlOrb", {-0.6f, -1.7f, 0}, 1, 8);
    Put("SwirlOrb", {0.6f, -1.7f, 0}, 1, 8);
    Put("Rocket", {-1.0f, -2.4f, 0}, 1, 8);
    Put("PowerUp", {-1.2f, -0.4f, 0}, 1, 6);
    Put("Coin", {1.0f, -0.6f, 0}, 1, 6);
    Put("Coin", {1.3f, -0.9f, 0}, 1, 6);
    Put("EnergyCell", {1.9f, -2.9f, 0}, 1, 6);
    Put("ShieldBonus", {-2.0f, -2.7f, 0}, 1, 6);
    // Flare, spark and smoke share the Bomber's corner, at orders above its 5, to look like a hit
    // on it. The smoke, at 8, lies under the other two.
    Put("Flare", {-1.6f, 0.6f, 0}, 1.2f, 9).blend = engine::BlendMode::Additive;
    Put("Spark", {-1.3f, 0.9f, 0}, 0.6f, 9).SetColor({1, 0.7f, 0.3f, 1});
    Put("Smoke", {-1.9f, 0.9f, 0}, 1, 8).SetColor({0.6f, 0.5f, 0.5f, 0.6f});
    Hud();
}

// Framed like FightPage, but filled with the pictures that page leaves out: bosses, the ray,
// bonuses, and the boss bar and pause panel.
void BossPage() {
    Camera({0, 0, -10}, 5, Color::Black());
    Backdrop(3.2f);
    Put("PlanetIce", {1.7f, -0.5f, 0}, 1, -20);
    // Both bosses are handed the point (0.9, -3.4), which is where ShipNova is put below; change
    // them together.
    AssembleBoss("Boss1", {0, 3.1f}, 0, {0.9f, -3.4f}, false);
    AssembleBoss("MiniBoss1", {-1.5f, 0.6f}, 10, {0.9f, -3.4f}, true);
    Put("ShipNova", {0.9f, -3.4f, 0}, 1, 10);
    Put("ShipViper", {-1.2f, -3.4f, 0}, 1, 10);
    // Glow and beam are two lines along the same path, from just above ShipNova to the Flare at y
    // 1.9.
    for (auto [name, x] : {std::pair{"RayGlow", 0.9f}, {"RayBeam", 0.9f}}) {
        GameObject& go = engine::CreateObject(name);
        auto& line = go.AddComponent<engine::LineRenderer>();
        line.SetPosition(0, {x, -2.9f, 0});
        line.SetPosition(1, {x, 1.9f, 0});
        // `name` is a plain character pointer here, so it is made a string first; == on the
        // pointers would compare addresses, not text.
        line.widthMultiplier = std::string(name) == "RayGlow" ? 0.8f : 0.35f;
        line.sprite = ArtSprite(name);
        line.blend = engine::BlendMode::Additive;
        line.sortingOrder = 9;
    }
    Put("Flare", {0.9f, 1.9f, 0}, 1, 11).SetColor({0.5f, 1, 0.6f, 1});
    Put("ShockRing", {-1.5f, 0.6f, 0}, 2.2f, 11).SetColor({1, 0.6f, 0.9f, 0.8f});
    Put("Spark", {-1.0f, 1.0f, 0}, 0.8f, 11).SetColor({1, 0.8f, 0.4f, 1});
    Put("HandPointer", {-1.5f, -1.8f, 0}, 1, 20);
    for (int i = 0; i < 4; ++i) Put("EnemyBullet", {-0.9f + i * 0.6f, 1.5f - (i % 2) * 0.3f, 0}, 1, 7);
    for (auto [name, x] : {std::pair{"LaserBonus", -2.2f},
                           {"RocketBonus", -1.5f},
                           {"SwirlingBonus", -0.8f},
                           {"RayBonus", -0.1f},
                           {"LifeBonus", 0.6f},
                           {"FullPowerBonus", 1.3f},
                           {"ShieldBonus", 2.0f}})
        Put(name, {x, -0.9f, 0}, 1, 6);
    using namespace content::ui;
    GameObject& canvas = CanvasRoot("Hud", 0);
    GameObject& bar = Element(canvas, "BossBar", {kTop, {720, 64}, {0, -60}});
    AddImage(bar, ArtSprite("BarFrame"));
    // The bar is a separate image inside the frame, cut to 65 in 100 of its length by the fill
    // amount, so that frame and filling are both seen.
    engine::Image& fill = AddImage(Fill(bar, "Fill", 10), ArtSprite("BarFill"), {1, 0.3f, 0.35f, 1});
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0.65f;
    AddImage(Element(canvas, "Laser", {kBottomRight, {200, 200}, {-40, 40}, {1, 0}}), ArtSprite("LaserButton"));
    // Title, stars, switches and buttons are children of the panel, so their offsets count from it
    // and not from the screen.
    GameObject& panel = Element(canvas, "PausePanel", {kCentre, {860, 980}, {0, 40}});
    AddImage(panel, ArtSprite("Panel"));
    Label(panel, "Title", {kTop, {700, 120}, {0, -90}}, "PAUSE", 84, engine::TextAnchor::MiddleCentre, Color::White(),
          true);
    for (auto [name, x] : {std::pair{"StarFull", -190.0f}, {"StarFull", 0.0f}, {"StarEmpty", 190.0f}})
        AddImage(Element(panel, name, {kTop, {160, 160}, {x, -250}}), ArtSprite(name));
    for (auto [name, x] : {std::pair{"MusicOn", -110.0f}, {"SoundOff", 110.0f}})
        AddImage(Element(panel, name, {kCentre, {140, 140}, {x, 20}}), ArtSprite(name));
    AddButton(panel, "Continue", {kBottom, {560, 150}, {0, 280}}, ArtSprite("Button"), "CONTINUE", {});
    // The second button wears the pressed picture so that both looks are on the page. The offsets
    // differ by 180 and the buttons are 150 high, leaving 30 between them.
    AddButton(panel, "Leave", {kBottom, {560, 150}, {0, 100}}, ArtSprite("ButtonPressed"), "LEAVE", {});
    AddImage(Element(canvas, "Play", {kTopRight, {120, 120}, {-40, -30}, {1, 1}}), ArtSprite("PlayIcon"));
    AddImage(Element(canvas, "Energy", {kTopLeft, {84, 84}, {40, -46}, {0, 1}}), ArtSprite("EnergyIcon"));
    AddImage(Element(canvas, "Sound", {kTopLeft, {100, 100}, {40, -150}, {0, 1}}), ArtSprite("SoundOn"));
    AddImage(Element(canvas, "Music", {kTopLeft, {100, 100}, {160, -150}, {0, 1}}), ArtSprite("MusicOff"));
    // The lowest lives picture and a weaker power bar, where Hud on the other page shows
    // LivesIcon2 and Power3.
    AddImage(Element(canvas, "Lives0", {kBottomLeft, {300, 96}, {40, 40}, {0, 0}}), ArtSprite("LivesIcon0"));
    AddImage(Element(canvas, "Power1", {kBottomLeft, {320, 80}, {40, 150}, {0, 0}}), ArtSprite("Power1"));
}

}  // namespace

// Arguments are the folder, the zoom and a comma-separated list of names, each optional but in
// that order. The exit code is 0 only if every picture asked for was written.
int main(int argc, char** argv) {
    engine::log::Init("warn");
    const std::string dir = argc > 1 ? argv[1] : "/tmp";
    std::error_code made;
    // With an error code passed in, a folder that can't be made doesn't throw here.
    std::filesystem::create_directories(dir, made);
    // The software renderer draws the same everywhere, GL driver or not.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    content::PaintAllArt();
    // The floor of 0.25 also keeps GalleryPage from dividing by zero.
    const float zoom = argc > 2 ? std::max(0.25f, std::stof(argv[2])) : 1;
    std::vector<std::string> names = content::ArtNames();
    if (argc > 3) {
        names.clear();
        // Cuts one name off the front each time round. "ShipFalcon,Scout" has its comma at 10,
        // giving ShipFalcon and then Scout; with no comma left, substr takes the whole rest and
        // the loop ends. A trailing comma adds no empty name.
        for (std::string rest = argv[3]; !rest.empty();) {
            const auto comma = rest.find(',');
            names.push_back(rest.substr(0, comma));
            rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
        }
    }
    constexpr int kWidth = 2400;
    int height = 0;
    // Laid out before the shot is taken, because the picture's height comes out of the layout.
    const auto placed = Shelves(names, zoom, kWidth, height);
    bool ok = Shoot(dir + "/art-gallery.png", kWidth, height, [&] { GalleryPage(placed, zoom, kWidth, height); });
    // A zoom alone is enough to stop here; the list of names is not needed for that.
    if (argc > 2) return ok ? 0 : 1;
    // The call stands before `&& ok` so that it runs even after an earlier failure; the other way
    // round, one failed picture would skip the rest.
    ok = Shoot(dir + "/art-fight.png", 720, 1280, FightPage) && ok;
    ok = Shoot(dir + "/art-boss.png", 720, 1280, BossPage) && ok;
    for (const content::WorldLook& world : content::WorldLooks()) ok = WorldSheet(world, dir) && ok;
    std::printf("%s: %s/art-gallery.png, art-fight.png, art-boss.png, world-1.png ...\n", ok ? "written" : "FAILED",
                dir.c_str());
    return ok ? 0 : 1;
}
