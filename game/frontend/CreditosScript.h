// CreditosScript: the credits, reached from the last level's win panel or the
// main menu; they store nothing and always end in the main menu.
#pragma once

#include "game/frontend/VideoScreen.h"

namespace game {

// CreditosScript: "credits".
class CreditosScript : public VideoScreen {
public:
    void OnFirstFrame() override;
};

}  // namespace game
