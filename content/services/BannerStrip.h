// BannerStrip: the house banner's place along the bottom of the screen. It is
// put up as soon as a banner is asked for, empty, and shows the banner when one
// comes: its strip is reserved all that time, so the screen's own canvases are
// fitted above it once, before their first frame, and never move when the
// banner arrives; nor does the banner ever cover a button.
#pragma once

#include "content/services/HouseAdCard.h"
#include "engine/core/Component.h"

namespace content {

class BannerStrip : public engine::Component {
public:
    static constexpr float kHeight = 120;  // canvas units of the whole screen

    void OnActivated() override;
    void OnDeactivated() override;

    // Shows this banner in the strip, in place of any shown before.
    void Show(const HouseCreative& creative);
    bool showing() const { return content_.get() != nullptr; }

private:
    engine::Ref<engine::GameObject> content_;
};

// The empty strip, put up now in the current scene; it goes with the scene.
BannerStrip& ShowBannerStrip();

}  // namespace content
