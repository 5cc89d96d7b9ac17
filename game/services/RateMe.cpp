/*
 * Counts launches in one stored integer and shows the rating panel when the prompt is due. The
 * first frame hides the panel, fills in its texts, counts the launch and may then show the panel.
 * The same integer also holds the final answers, kRated and kDeclined, which end the counting.
 * Showing and hiding go through Show, which keeps the canvas and the hold on the back button in
 * step.
 */
#include "game/services/RateMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/OpenURL.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/scene/KeepFirstInstance.h"
#include "game/services/Localization.h"
#include "game/services/SoundManager.h"

namespace game {

using engine::Prefs;

void RateMe::OnCreated() { KeepFirstInstance(instance, *this); }

void RateMe::OnFirstFrame() {
    if (!rateMeCanvas) rateMeCanvas = gameObject().GetComponent<engine::Canvas>();
    Show(false);
    if (Localization* texts = Localization::Instance.get()) {
        const std::pair<engine::Ref<engine::Text>*, const char*> labels[] = {{&titleText, "rateTitle"},
                                                                             {&descriptionText, "rateContext"},
                                                                             {&rateButtonText, "rateYes"},
                                                                             {&laterButtonText, "rateLater"},
                                                                             {&noButtonText, "rateNo"}};
        for (const auto& [text, key] : labels)
            if (*text) (*text)->text = texts->GetString(key);
    }
    showPanelRaterMe();
}

void RateMe::OnFrame() {
    if (IsShowing() && engine::Input::TakeBack()) btnRatingRemindMeLater();
}

void RateMe::OnDeactivated() {
    if (IsShowing()) Show(false);
}

// Meant to run once per launch, since a call moves the counter until a final answer is stored.
// With L = 5, R = 3, S = 8, the first launch stores 1, launches 2 to 5 raise it to 5, and the
// sixth finds 5, stores 9 and returns true. Launches 7 to 9 raise it to 12; the tenth finds 12 >
// 11, stores 9 and returns true again.
bool RateMe::canShowRateIt() {
    const int L = initialLaunchCount, R = remindLaterLaunchCount, S = L + R;
    if (!Prefs::HasKey(RATEMEKEY)) {
        Prefs::SetInt(RATEMEKEY, 1);
        return false;
    }
    const int c = Prefs::GetInt(RATEMEKEY, 1);
    // Tested before the ranges: 1000 and 2000 lie above L + 2 * R and would otherwise count as
    // due.
    if (c == kRated || c == kDeclined) return false;
    if (c < S) {
        if (c < L) {
            Prefs::SetInt(RATEMEKEY, c + 1);
            return false;
        }
        Prefs::SetInt(RATEMEKEY, S + 1);
        return true;
    }
    if (c > L + 2 * R) {
        Prefs::SetInt(RATEMEKEY, S + 1);
        return true;
    }
    Prefs::SetInt(RATEMEKEY, c + 1);
    return false;
}

void RateMe::showPanelRaterMe() {
    // The count comes first, so a launch without network is counted too; if it was a due one, the
    // counter already stands at S + 1 and the next turn is four launches away.
    if (!canShowRateIt() || !checkNetworkAvailability()) return;
    engine::log::Info("rate: the rating prompt shows");
    Show(true);
}

bool RateMe::checkNetworkAvailability() { return engine::NetworkReachability::IsReachable(); }

// While it shows, the panel takes the back button from the screen under it.
void RateMe::Show(bool on) {
    if (rateMeCanvas) rateMeCanvas->SetEnabled(on);
    backKey_.Set(on);
}

void RateMe::Click() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySoundFX(sound->clic_ui);
}

// Only a page that opened counts as rated; otherwise the prompt comes back as
// after "Later".
void RateMe::btnRatingRateIt() {
    Click();
    if (engine::OpenURL(getRateURL()))
        Prefs::SetInt(RATEMEKEY, kRated);
    else
        engine::log::Warn("rate: the store page did not open; the prompt will come back");
    Show(false);
}

// Stores nothing: canShowRateIt already set the counter to S + 1 when the prompt came due.
void RateMe::btnRatingRemindMeLater() {
    Click();
    Show(false);
}

void RateMe::btnRatingNoThanks() {
    Click();
    Prefs::SetInt(RATEMEKEY, kDeclined);
    Show(false);
}

}  // namespace game
