// HouseAdCard: a full-screen ad of the game's own, over everything. An
// interstitial can be closed after a few seconds; a rewarded card counts down
// (while the game has the focus) and reports the reward when the count ends,
// and can be closed at any time (before the end, for nothing). Escape (the phone's back button) closes the
// card only when its close button shows. The card outlives a scene change, so
// that its close is always reported.
#pragma once

#include <functional>
#include <string>

#include "content/services/ModalLayer.h"

namespace engine {
class Text;
}

namespace content {

class HouseAdCard : public ModalLayer {
public:
    bool rewarded = false;
    float closableAfter = 3;  // seconds, interstitial
    float rewardAfter = 5;    // seconds of watching, rewarded
    std::function<void()> onEarned, onClosed;
    engine::Ref<engine::GameObject> closeButton, noRewardHint;
    engine::Ref<engine::Text> countdownText;

    void OnActivated() override;
    void OnFrame() override;

    void Close() override;
    bool closable() const override;
    bool earned() const { return earned_; }

private:
    void Refresh();

    float watched_ = 0;
    bool earned_ = false;
};

// What a house ad promotes: a world (1 to 5) or a ship (0 to 2).
struct HouseCreative {
    enum class Kind { World, Ship } kind = Kind::World;
    int index = 1;
};
// The creatives in the order the network serves them, round and round.
HouseCreative HouseCreativeAt(int served);
// The picture it shows (a world's first planet, or the ship) and its title.
std::string HeroSpriteOf(const HouseCreative& creative);
std::string TitleOf(const HouseCreative& creative);

// The card, shown now; it removes itself when closed.
engine::Ref<HouseAdCard> ShowHouseCard(const HouseCreative& creative, bool rewarded, std::function<void()> onEarned,
                                       std::function<void()> onClosed);

}  // namespace content
