/*
 * Builds the shade that hides a scene change, with a progress bar on it and an animator that fades
 * it. OverlayLooks makes the animator's two states, Reveal and Cover, which the triggers "FadeIn"
 * and "Start" switch between. Its curves find their targets by path below the canvas, so "Shade"
 * and "Shade/Loading" must match the names AddLoadingOverlay gives its objects. The LevelChanger
 * on the canvas is handed the animator and the slider.
 */
#include "content/ui/LoadingOverlay.h"

#include "content/art/Art.h"
#include "content/lang/Tr.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/frontend/LevelChanger.h"

namespace content::ui {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorCondition;

constexpr float kReveal = 0.35f, kCover = 0.3f;

// "Reveal" (where each scene starts) fades the shade out; "Start" brings it back
// with the bar; "FadeIn" reveals again.
std::shared_ptr<engine::AnimatorController> OverlayLooks() {
    auto reveal = std::make_shared<AnimationClip>("Reveal", kReveal, false);
    reveal->AddCurve("Shade", AnimatedProperty::Alpha, {{0, 1}, {kReveal, 0}});
    // The shade stays active until the fade ends at 0.35 and is then switched off; left on, its
    // invisible image would go on taking touches.
    reveal->AddCurve("Shade", AnimatedProperty::Active, {{0, 1}, {kReveal, 0}});
    reveal->AddCurve("Shade/Loading", AnimatedProperty::Active, {{0, 0}});
    auto cover = std::make_shared<AnimationClip>("Cover", kCover, false);
    cover->AddCurve("Shade", AnimatedProperty::Alpha, {{0, 0}, {kCover, 1}});
    cover->AddCurve("Shade", AnimatedProperty::Active, {{0, 1}});
    // The label and bar stay off until 0.3 * 0.5 = 0.15, halfway through the fade.
    cover->AddCurve("Shade/Loading", AnimatedProperty::Active, {{0, 0}, {kCover * 0.5f, 1}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("Start").AddTrigger("FadeIn");
    c->AddState("Reveal", reveal);
    c->AddState("Cover", cover);
    c->AddTransition("Reveal", "Cover").When(AnimatorCondition::Trigger("Start"));
    c->AddTransition("Cover", "Reveal").When(AnimatorCondition::Trigger("FadeIn"));
    return c;
}

}  // namespace

void AddLoadingOverlay() {
    engine::GameObject& canvas = CanvasRoot("LevelChanger", 1000);
    canvas.GetComponent<engine::Canvas>()->overReservedStrip = true;  // the banner's strip fades with the screen
    engine::GameObject& shade = Fill(canvas, "Shade");
    AddImage(shade, nullptr, engine::Color::FromBytes(6, 8, 22));  // also keeps touches from the screen below
    engine::GameObject& loading = Element(shade, "Loading", {kBottom, {760, 200}, {0, 330}});
    AddText(Element(loading, "Label", {kTop, {760, 90}, {0, -45}}), Tr("loading"), 52, engine::TextAnchor::MiddleCentre,
            engine::Color::FromBytes(170, 220, 255), true);
    engine::GameObject& bar = Element(loading, "Bar", {kBottom, {700, 40}, {0, 30}});
    AddImage(bar, ArtSprite("BarFrame"));
    auto& slider = bar.AddComponent<engine::Slider>();
    // The inset of 6 keeps the frame's rim visible around the fill: inside the 700 by 40 bar a
    // full one measures 688 by 28.
    slider.fillImage = AddImage(Fill(bar, "Fill", 6), ArtSprite("BarFill"));

    auto& animator = canvas.AddComponent<engine::Animator>();
    animator.controller = OverlayLooks();
    // Unscaled, so the fades still run when the game's time is slowed or stopped.
    animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto& changer = canvas.AddComponent<game::LevelChanger>();
    changer.animator = animator;
    changer.slider = slider;
}

}  // namespace content::ui
