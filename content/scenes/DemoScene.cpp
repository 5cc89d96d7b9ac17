// The engine's demo: a little of everything the engine draws and plays — sprites,
// particles, a line, world text, UI text, a button with a sound, and a panel moved
// by an animator.
#include "content/scenes/DemoScene.h"

#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/EffectSynth.h"
#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/sprite/SpriteFactory.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/render/text/TextMesh.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::Vector2;

namespace {

// An arrowhead with its nose up and a notch in the tail. The order of painting matters: the glow
// lies under the hull, and the dark ellipse goes on last to show on top.
engine::SpriteRef DemoShip() {
    return engine::SpriteFactory::Get("demo.ship", {{1.2f, 1.3f}}, [](engine::SpritePainter& p) {
        const Shape hull = Shape::Polygon({{0, 0.6f}, {0.45f, -0.45f}, {0, -0.25f}, {-0.45f, -0.45f}}).Rounded(0.04f);
        p.Glow(hull, 0.1f, {0.3f, 0.7f, 1, 0.7f});
        p.Fill(hull, engine::Paint::Linear({0, 0.6f}, {0, -0.45f}, Color::FromBytes(230, 245, 255),
                                           Color::FromBytes(40, 90, 200)));
        p.Fill(Shape::Ellipse({0, 0.1f}, {0.09f, 0.18f}), Color::FromBytes(20, 30, 60));
    });
}

// The disc is 1.4 across in a picture of 1.6, which leaves 0.1 on each side for the glow of 0.08.
engine::SpriteRef DemoPlanet() {
    return engine::SpriteFactory::Get("demo.planet", {{1.6f, 1.6f}}, [](engine::SpritePainter& p) {
        const Shape body = Shape::Circle({0, 0}, 0.7f);
        p.Glow(body, 0.08f, {1, 0.6f, 0.3f, 0.5f});
        // The gradient starts up and to the left of the middle, so the planet looks lit from
        // there. It is fully dark at 0.95, just short of the far rim, which is about 1.05 away.
        p.Fill(body, engine::Paint::Radial({-0.25f, 0.25f}, 0.95f, Color::FromBytes(255, 200, 120),
                                           Color::FromBytes(120, 40, 30)));
    });
}

void Sprite(const std::string& name, engine::SpriteRef sprite, engine::Vector3 at, float rotation = 0) {
    GameObject& go = engine::CreateObject(name);
    go.transform().SetPosition(at);
    go.transform().SetRotation(rotation);
    go.AddComponent<engine::SpriteRenderer>().sprite = std::move(sprite);
}

// At 80 sparks a second, living about one second on average, some 80 are in the air at once.
void Sparks() {
    GameObject& go = engine::CreateObject("Sparks");
    go.transform().SetPosition({0, -2.2f, 0});
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.main.loop = true;
    ps.main.startLifetime = engine::MinMaxValue(0.6f, 1.4f);
    ps.main.startSpeed = engine::MinMaxValue(1.5f, 3.5f);
    ps.main.startSize = engine::MinMaxValue(0.08f, 0.2f);
    ps.main.startColor = {1, 0.7f, 0.3f, 1};
    ps.main.gravity = 1.5f;
    ps.emission.rateOverTime = 80;
    ps.shape.type = engine::ParticleSystem::ShapeType::Cone;
    ps.shape.angle = 35;
    ps.colorOverLifetime.enabled = true;
    // The last colour has an alpha of 0, so a spark fades out instead of vanishing at the end of
    // its life.
    ps.colorOverLifetime.color = engine::ColorGradient({{0, {1, 0.9f, 0.6f, 1}}, {1, {1, 0.2f, 0.1f, 0}}});
}

void Beam() {
    GameObject& go = engine::CreateObject("Beam");
    auto& line = go.AddComponent<engine::LineRenderer>();
    // The count comes before the positions, since SetPosition fills points by index.
    line.SetPositionCount(2);
    line.SetPosition(0, {-2.2f, 2.9f, 0});
    line.SetPosition(1, {2.2f, 2.3f, 0});
    line.startWidth = line.endWidth = 0.18f;
    line.SetColors({0.4f, 1, 0.6f, 1}, {0.2f, 0.6f, 1, 0.6f});
    line.blend = engine::BlendMode::Additive;
}

// The text is placed in the world among the sprites, not on the canvas that Interface makes.
void WorldScore() {
    GameObject& go = engine::CreateObject("Score+100");
    go.transform().SetPosition({1.3f, 0.9f, 0});
    auto& text = go.AddComponent<engine::TextMesh>();
    text.text = "+100";
    text.fontSize = 64;
    text.SetColor({1, 0.9f, 0.3f, 1});
}

std::shared_ptr<engine::AnimatorController> PulsingPanel() {
    auto clip = std::make_shared<engine::AnimationClip>("Pulse", 2.0f, true);
    clip->AddCurve("", engine::AnimatedProperty::LocalPositionY, {{0, -520}, {1, -470}, {2, -520}});
    clip->AddCurve("", engine::AnimatedProperty::Alpha, {{0, 0.55f}, {1, 0.95f}, {2, 0.55f}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Pulse", clip);
    return controller;
}

// Lays out the canvas: title and caption from the top, the animated panel below the centre, and
// the sound button from the bottom.
void Interface() {
    using namespace ui;
    GameObject& canvas = CanvasRoot("Canvas", 0);
    Label(canvas, "Title", {kTop, {1000, 140}, {0, -110}}, "Engine demo", 84, engine::TextAnchor::MiddleCentre,
          Color::White(), true);
    Label(canvas, "Caption", {kTop, {960, 200}, {0, -260}},
          "Sprites, particles, a line, world text,\nUI text, a button with a sound and an animated panel.", 40);

    // The offset of -520 is also the first height in the clip of PulsingPanel; change both
    // together, or the panel jumps when the animation begins.
    GameObject& panel = Element(canvas, "Panel", {kCentre, {860, 260}, {0, -520}});
    AddImage(panel, nullptr, {0.1f, 0.15f, 0.35f, 0.8f});
    // The text is a child of the panel, so it moves along without a curve of its own.
    AddText(Fill(panel, "PanelText", 20), "This panel is moved by an animator", 44);
    panel.AddComponent<engine::Animator>().controller = PulsingPanel();

    // The button gets an empty action here because its sound source can only be added once the
    // button exists; the listener follows below.
    engine::Button& button =
        AddButton(canvas, "SoundButton", {kBottom, {620, 160}, {0, 260}}, nullptr, "Play a sound", {});
    // This counts on AddButton putting an Image on the button's own object, as the result is used
    // without a test.
    button.gameObject().GetComponent<engine::Image>()->SetColor({0.2f, 0.55f, 1, 1});
    auto& source = button.gameObject().AddComponent<engine::AudioSource>();
    // The click is computed from these values, so the demo needs no sound file. Sustain and decay
    // together last 0.04 + 0.15 = 0.19.
    source.clip =
        engine::EffectSynth::Synthesize("demo_click", {.wave = engine::Wave::Square,
                                                       .duty = 0.25f,
                                                       .envelope = {.sustain = 0.04f, .punch = 0.5f, .decay = 0.15f},
                                                       .frequency = 880,
                                                       .slide = 1.5f,
                                                       .volume = 0.4f});
    engine::Ref<engine::AudioSource> sourceRef(source);
    // The listener keeps a Ref, not a plain reference, and tests it, so that a press after the
    // source is destroyed does nothing.
    button.onClick.AddListener([sourceRef] {
        if (sourceRef) sourceRef->PlayOneShot(sourceRef->clip);
    });
}

}  // namespace

// Builds the whole scene from code. The sprites, sparks, line and score stand within about three
// units of the origin, while the interface is laid out in the much larger units of its canvas.
void BuildDemoScene() {
    GameObject& camera = engine::CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainTag);
    camera.AddComponent<engine::Camera>().backgroundColor = Color::FromBytes(8, 10, 28);

    Sprite("Planet", DemoPlanet(), {-1.4f, 1.5f, 0});
    Sprite("Ship", DemoShip(), {0, -1.2f, 0});
    Sprite("Wingman", DemoShip(), {1.6f, -0.4f, 0}, 20);
    Sparks();
    Beam();
    WorldScore();
    Interface();
}

}  // namespace content
