/*
 * Picks the tint for the button's state and passes it to its graphics.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().GetComponent<Image>();
}

void Button::Refresh() {
    // Being disabled outranks being pressed.
    const Color tint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
    if (Graphic* g = Target()) g->SetStateTint(tint);
    if (Graphic* label = labelGraphic.get()) label->SetStateTint(tint);
}

void Button::OnDeactivated() {
    pressed_ = false;
    // The canvas walk refreshes only enabled components, so the pressed tint is cleared here.
    Refresh();
}

}  // namespace engine
