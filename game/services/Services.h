// Services: the persisted on/off flag of the online services, and the button
// that shows the leaderboard through the game-services client.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class GameServicesClient;

class Services : public engine::Component {
public:
    static inline engine::Ref<Services> instance;
    static constexpr const char* kEnabledKey = "LeaderboardIsEnable";

    std::string leaderboardID;             // not read
    GameServicesClient* client = nullptr;  // none: the leaderboard cannot be shown

    void OnCreated() override;

    // True only when "true" is stored; a write is saved at once.
    static bool ServicesAreEnable();
    static void SetServicesAreEnable(bool on);

    void ReportToLeaderboard(int /*score*/) {}
    // The client's leaderboard screen; false, with a log line, when it cannot open.
    bool ShowLeaderboard();
};

}  // namespace game
