// The local game services' leaderboard screen: the best totals, best first,
// and every achievement with whether it is unlocked, over the screen it was
// opened from. Its close button or Escape takes it away.
#pragma once

#include <string>
#include <vector>

#include "content/services/ModalLayer.h"

namespace content {

struct LeaderboardPanelRow {
    std::string achievement;
    bool unlocked = false;
};

class LeaderboardPanel : public ModalLayer {};

engine::Ref<LeaderboardPanel> ShowLeaderboardPanel(const std::vector<int>& totals,
                                                   const std::vector<LeaderboardPanelRow>& achievements, bool signedIn);

}  // namespace content
