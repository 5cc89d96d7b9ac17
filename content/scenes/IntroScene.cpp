/*
 * Builds the intro as two clips of equal length that run side by side, one moving the pictures,
 * the other switching captions on the canvas. Each helper creates objects and adds their curves
 * together; a curve finds its object by the path of names below the animator's object, so renaming
 * or moving an object means changing its path too. The cues that pictures and captions share are
 * multiples of one beat. A script object receives the same length and both caption panels, and the
 * skip controls call it.
 */
#include "content/scenes/IntroScene.h"

#include <string>

#include "content/art/Art.h"
#include "content/lang/Tr.h"
#include "content/prefabs/Parts.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "game/frontend/IntroScript.h"

namespace content {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::TextAnchor;
using namespace ui;

namespace {

constexpr int kBeats = 4;
// 11 / 4 = 2.75 seconds, so the beats change at 2.75, 5.5 and 8.25.
constexpr float kBeat = kIntroLength / kBeats;

// A clip of the whole story, played once by an animator at `root`.
void PlayStory(GameObject& root, const std::shared_ptr<AnimationClip>& clip) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Story", clip);
    root.AddComponent<engine::Animator>().controller = c;
}

// The ship drops out of warp in a flash just above the caption band, never
// passing behind it, and rises from there.
void ShipArrival(GameObject& story, AnimationClip& clip) {
    constexpr float kArrive = kBeat * 2, kArrivalY = -1.5f;
    GameObject& ship = story.AddChild("Ship");
    ship.transform().SetLocalPosition({0, kArrivalY, 0});
    AddSprite(ship, "ShipFalcon", order::kShip);
    // The key at kArrive repeats the first value, so the ship holds still until 5.5 s instead of
    // drifting from the start. The curves below hold the same way.
    clip.AddCurve("Ship", AnimatedProperty::LocalPositionY,
                  {{0, kArrivalY}, {kArrive, kArrivalY}, {kBeat * 3, -1.3f}, {kIntroLength, 1.6f}});
    clip.AddCurve("Ship", AnimatedProperty::Alpha, {{0, 0}, {kArrive, 0}, {kArrive + 0.12f, 1}});
    clip.AddCurve("Ship", AnimatedProperty::LocalScale,
                  {{0, 0.4f}, {kArrive, 0.4f}, {kArrive + 0.18f, 1.4f}, {kArrive + 0.3f, 1.3f}});
    GameObject& warp = story.AddChild("Warp");
    warp.transform().SetLocalPosition({0, kArrivalY, 0});
    AddSprite(warp, "Flare", order::kShip + 1).blend = engine::BlendMode::Additive;
    clip.AddCurve("Warp", AnimatedProperty::Alpha, {{0, 0}, {kArrive, 0}, {kArrive + 0.08f, 1}, {kArrive + 0.6f, 0}});
    clip.AddCurve("Warp", AnimatedProperty::LocalScale,
                  {{0, 0.3f}, {kArrive, 0.3f}, {kArrive + 0.15f, 2.6f}, {kArrive + 0.6f, 3.4f}});
}

// The pictures: a colony world lighting its beacons, a swarm coming down, the
// ship rising to meet it, and the ship flying on as the swarm breaks.
void Story() {
    GameObject& story = engine::CreateObject("Story");
    auto clip = std::make_shared<AnimationClip>("Story", kIntroLength, false);
    GameObject& planet = story.AddChild("Planet");
    planet.transform().SetLocalPosition({0.6f, 1.6f, 0});
    planet.transform().SetLocalScale({1.5f, 1.5f, 1});
    AddSprite(planet, "PlanetAmber", order::kPlanet);
    clip->AddCurve("Planet", AnimatedProperty::LocalPositionY, {{0, 1.6f}, {kIntroLength, 2.6f}});
    const engine::Vector2 beacons[] = {{-0.35f, 0.25f}, {0.2f, -0.3f}, {0.4f, 0.35f}};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Beacon" + std::to_string(i);
        // A child of the planet, so it rides along as the planet rises and its size is multiplied
        // by the planet's: 0.25 * 1.5 = 0.375.
        GameObject& beacon = planet.AddChild(name);
        beacon.transform().SetLocalPosition({beacons[i].x, beacons[i].y, 0});
        beacon.transform().SetLocalScale({0.25f, 0.25f, 1});
        AddSprite(beacon, "Flare", order::kPlanet + 1);
        // The beacons light at 0.4, 0.9 and 1.4 s; the last one is steady by 2.4, inside the first
        // beat.
        const float on = 0.4f + 0.5f * static_cast<float>(i);
        clip->AddCurve("Planet/" + name, AnimatedProperty::Alpha,
                       {{0, 0}, {on, 0}, {on + 0.2f, 1}, {on + 0.6f, 0.5f}, {on + 1.0f, 1}, {kIntroLength, 1}});
    }
    const char* swarm[] = {"Scout", "Fighter", "Scout", "Gunship", "Scout", "Fighter", "Scout"};
    for (int i = 0; i < 7; ++i) {
        const std::string name = "Enemy" + std::to_string(i);
        GameObject& enemy = story.AddChild(name);
        const float x = (static_cast<float>(i) - 3) * 0.75f;
        // The middle enemy stands highest, at 2.6, and the two ends lowest, at 1.55.
        const float y = 2.6f - 0.35f * static_cast<float>(std::abs(i - 3));
        enemy.transform().SetLocalPosition({x, 7, 0});
        enemy.transform().SetLocalRotation(180);
        AddSprite(enemy, swarm[i], order::kEnemy);
        // All seven leave the top at 2.75 s and only the landing is staggered: enemy 0 is down at
        // 3.95, enemy 6 at 4.85. The landing must stay before the next key, at 8.25.
        const float arrive = kBeat + 0.15f * static_cast<float>(i);
        clip->AddCurve(name, AnimatedProperty::LocalPositionY,
                       {{0, 7}, {kBeat, 7}, {arrive + 1.2f, y}, {kBeat * 3, y - 0.3f}, {kBeat * 3.6f, y + 4}});
        clip->AddCurve(name, AnimatedProperty::Alpha, {{0, 1}, {kBeat * 3.2f, 1}, {kBeat * 3.5f, 0}});
    }
    ShipArrival(story, *clip);
    PlayStory(story, clip);
}

// One caption panel per language; the intro shows the player's.
GameObject& Captions(GameObject& canvas, const std::string& name, int language,
                     const std::shared_ptr<AnimationClip>& clip) {
    // The panel's name is also the first part of its curve paths, so the two panels need different
    // names.
    GameObject& panel = Fill(canvas, name);
    AddImage(Element(panel, "Band", {kBottom, {1080, 380}, {0, 300}}), nullptr, {0.02f, 0.03f, 0.09f, 0.55f});
    for (int beat = 0; beat < kBeats; ++beat) {
        const std::string caption = "Caption" + std::to_string(beat + 1);
        engine::Text& text =
            Label(panel, caption, {kBottom, {960, 330}, {0, 300}}, Tr("intro" + std::to_string(beat + 1), language), 58,
                  TextAnchor::MiddleCentre, engine::Color::FromBytes(225, 240, 255));
        // The captions share one spot, so each starts off and is switched on for its own beat.
        text.gameObject().SetActive(false);
        const float from = kBeat * static_cast<float>(beat), to = from + kBeat;
        const std::string path = std::string(name).append("/").append(caption);
        clip->AddCurve(path, AnimatedProperty::Active, {{0, 0}, {from, 1}, {to, 0}});
        // Caption 2, for example, runs from 2.75 to 5.5 s: fully in by 3.15, starting to fade at
        // 5.2.
        clip->AddCurve(path, AnimatedProperty::Alpha, {{0, 0}, {from, 0}, {from + 0.4f, 1}, {to - 0.3f, 1}, {to, 0}});
    }
    return panel;
}

}  // namespace

void BuildIntroScene() {
    BuildMenuBackdrop();
    Story();
    GameObject& canvas = CanvasRoot("Canvas", 0);
    auto captions = std::make_shared<AnimationClip>("Captions", kIntroLength, false);
    GameObject& english = Captions(canvas, "PanelIngles", 0, captions);
    GameObject& spanish = Captions(canvas, "PanelEspanol", 1, captions);
    // Played from the canvas, where the panel paths begin, once both languages have added their
    // curves to the one clip.
    PlayStory(canvas, captions);

    GameObject& go = engine::CreateObject("IntroScript");
    auto& intro = go.AddComponent<game::IntroScript>();
    intro.timeVideo = kIntroLength;
    intro.panelVideoIngles = english;
    intro.panelVideoEspanol = spanish;
    // The skip action is kept by the controls and may run when the script is gone, so it holds a
    // Ref and tests it first.
    engine::Ref<game::IntroScript> script(intro);
    const auto skip = [script] {
        if (script) script->Skip();
    };
    AddSkipControls(canvas, skip);
}

}  // namespace content
