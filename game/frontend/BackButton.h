// BackButton: what the back button (Escape on the desktop) does on a screen:
// one per screen, wired to the screen's own way back.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

class BackButton : public engine::Component {
public:
    engine::UiEvent onBack;

    void OnFrame() override;
};

}  // namespace game
