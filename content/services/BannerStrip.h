// BannerStrip: a house banner along the bottom of the screen. While it shows,
// its strip is reserved: the screen's own canvases are fitted above it, so the
// banner never covers a button.
#pragma once

#include "content/services/HouseAdCard.h"
#include "engine/core/Component.h"

namespace content {

class BannerStrip : public engine::Component {
public:
    static constexpr float kHeight = 120;  // canvas units of the whole screen

    void OnActivated() override;
    void OnDeactivated() override;
};

// The banner, shown now in the current scene; it goes with the scene.
engine::Ref<engine::GameObject> ShowBannerStrip(const HouseCreative& creative);

}  // namespace content
