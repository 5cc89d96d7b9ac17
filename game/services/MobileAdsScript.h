// MobileAdsScript: where the game talks to the ad network. Until an ad client is
// bound, no video is ever ready and nothing is shown, so the game runs as it
// would offline.
#pragma once

#include "engine/core/Component.h"

namespace game {

class MobileAdsScript : public engine::Component {
public:
    static inline engine::Ref<MobileAdsScript> Instance;

    void OnCreated() override;

    bool IsReadyRewardVida() const { return false; }
    bool IsReadyRewardCoin() const { return false; }
    bool IsReadyRewardEnergy() const { return false; }
    void MostrarRewardVida() {}  // "show" the life video
    void MostrarRewardCoins() {}
    void MostrarRewardEnergy() {}
    void MostrarInterstitialCadaVariasVeces() {}  // "show an interstitial every few times"
    void PerdirBannerBotton() {}
    void OcultarBanner() {}
};

}  // namespace game
