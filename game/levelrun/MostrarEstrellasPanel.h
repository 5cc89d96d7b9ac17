// On the win panel: shows the stars won, with a sound for each, and hands the
// reward lines over to the new totals as the panel's animation asks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

// MostrarEstrellasPanel: "show the stars panel".
class MostrarEstrellasPanel : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> star;  // each with a UI image; three expected
    engine::Ref<engine::Animator> anim;

    void OnDeactivated() override { HideStar(); }
    bool ReceiveMessage(const std::string& name) override;

    void ShowStar();
    void HideStar();
    void Effect();
    void RecivedRewardWinCoin();  // "received", misspelled
    void RecivedRewardWinEnergy();
};

}  // namespace game
