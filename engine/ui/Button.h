// Button: calls onClick when pressed and released over it by the same finger.
// Its target graphic (the Image on its object unless set) takes the touches
// and shows the state: normal, pressed while held over it, disabled while not
// interactable; its label, when it has one, shows it too, so that a dimmed
// button does not keep a bright label that looks pressable. A button that is not interactable still covers what is
// below it, but ignores touches.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Component, public CanvasElement {
public:
    UiEvent onClick;
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the Image on this object when empty
    Ref<Graphic> labelGraphic;   // tinted as the target is; none when empty
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isPressed() const { return pressed_; }

    void Refresh() override;
    void OnDeactivated() override;

    // From the touch routing: a finger went down on this button, or it is held
    // (over it or not) while this button holds it.
    void SetPressed(bool pressed) { pressed_ = pressed; }

private:
    Graphic* Target() const;

    bool pressed_ = false;
};

}  // namespace engine
