/*
 * Builds the credits screen: a skip control, a clipped viewport and one roll of text per language,
 * each moved by its own animator. The rolls and the running time are handed to the CreditosScript
 * component.
 */
#include "content/scenes/CreditsScene.h"

#include <string>

#include "content/lang/Tr.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/RectMask2D.h"
#include "game/frontend/CreditosScript.h"
#include "game/services/PlayerSettings.h"

namespace content {

using engine::AnimatedProperty;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace ui;

namespace {

constexpr int kLines = 7;
// The title and seven lines make eight rows of 300, so the roll is 2400 high.
constexpr float kLineSpacing = 300, kRollHeight = kLineSpacing * (kLines + 1);
constexpr float kViewHeight = 1750;  // the top strip stays clear for the skip hint

// The roll: the title, then each credit, moving up from below the screen.
GameObject& Roll(GameObject& view, const std::string& name, int language) {
    // The pivot on the top edge hangs the roll from the bottom of the view, so it starts just out
    // of sight.
    GameObject& roll = Element(view, name, {kBottom, {1000, kRollHeight}, {0, 0}, {0.5f, 1}});
    Display(Label(roll, "Title", {kTop, {1000, 160}, {0, -80}}, Tr("creditsTitle", language), 96,
                  TextAnchor::MiddleCentre, Color::FromBytes(170, 220, 255), true));
    for (int i = 1; i <= kLines; ++i)
        Label(roll, "Line" + std::to_string(i), {kTop, {1000, 260}, {0, -80 - kLineSpacing * static_cast<float>(i)}},
              Tr("credits" + std::to_string(i), language), 48, TextAnchor::MiddleCentre,
              Color::FromBytes(225, 235, 250));
    auto clip = std::make_shared<engine::AnimationClip>("Roll", kCreditsLength, false);
    // The roll travels its own height and the view's, 2400 + 1750 = 4150, so that its last line
    // has left the top by the end.
    clip->AddCurve("", AnimatedProperty::LocalPositionY, {{0, 0}, {kCreditsLength, kViewHeight + kRollHeight}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Roll", clip);
    roll.AddComponent<engine::Animator>().controller = c;
    return roll;
}

}  // namespace

void BuildCreditsScene() {
    // This must stay a named local: it lives until the function returns, whereas a temporary would
    // be gone before the labels are made.
    const TextScale textSize(game::PlayerSettings::MenuTextScale());
    BuildMenuBackdrop();
    GameObject& canvas = CanvasRoot("Canvas", 0);
    GameObject& go = engine::CreateObject("CreditosScript");
    auto& credits = go.AddComponent<game::CreditosScript>();
    engine::Ref<game::CreditosScript> script(credits);
    // The handler holds a Ref and tests it, so a tap does nothing once the script is gone.
    const auto skip = [script] {
        if (script) script->Skip();
    };
    AddSkipControls(canvas, skip);
    credits.timeVideo = kCreditsLength;
    GameObject& view = Element(canvas, "Viewport", {kBottom, {1080, kViewHeight}, {0, 0}, {0.5f, 0}});
    view.AddComponent<engine::RectMask2D>();
    credits.panelVideoIngles = Roll(view, "PanelIngles", 0);
    credits.panelVideoEspanol = Roll(view, "PanelEspanol", 1);
}

}  // namespace content
