// RateMe: the panel that asks the player to rate the game, on the sixth launch
// and then every fourth, until the player rates or declines. Rating opens the
// store's page of the game in the system's browser or store app.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/input/BackKeyHold.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

class RateMe : public engine::Component {
public:
    static inline engine::Ref<RateMe> instance;
    static constexpr const char* RATEMEKEY = "CounterRater";
    static constexpr int kRated = 1000, kDeclined = 2000;

    engine::Ref<engine::Text> titleText, descriptionText, rateButtonText, laterButtonText, noButtonText;
    int initialLaunchCount = 5;
    int remindLaterLaunchCount = 3;
    std::string appId;
    std::string rateURL;
    engine::Ref<engine::Canvas> rateMeCanvas;  // the panel: the canvas on its own object when left empty

    void OnCreated() override;
    void OnFirstFrame() override;
    // Escape (the phone's back button) while the panel shows: later.
    void OnFrame() override;
    void OnDeactivated() override;

    void btnRatingRateIt();
    void btnRatingRemindMeLater();
    void btnRatingNoThanks();
    // Counts this launch; whether the prompt is due.
    bool canShowRateIt();
    void showPanelRaterMe();
    static bool checkNetworkAvailability();
    std::string getRateURL() const { return rateURL + appId; }
    bool IsShowing() const { return backKey_.held(); }

private:
    engine::BackKeyHold backKey_;
    void Show(bool on);
    static void Click();
};

}  // namespace game
