/*
 * Puts up the house banner's strip and keeps the space reserved at the bottom of the canvases in
 * step with it. ShowBannerStrip builds the empty bar, and Show fills it later, as often as needed,
 * replacing only the content. Activation and deactivation edit one shared list, from which the
 * reserved height is worked out again each time.
 */
#include "content/services/BannerStrip.h"

#include <vector>

#include "content/art/Art.h"
#include "content/art/WorldLook.h"
#include "content/lang/Tr.h"
#include "content/ui/Widgets.h"
#include "engine/core/Core.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace ui;

namespace {

constexpr int kBannerOrder = 800;  // over the screen, under a full-screen ad

// The strips up: a banner replaced goes at the end of the frame its successor came in.
std::vector<engine::Ref<BannerStrip>>& ShownStrips() {
    static std::vector<engine::Ref<BannerStrip>> shown;
    return shown;
}

void ReserveForShownStrips() {
    auto& shown = ShownStrips();
    // Strips that are gone or disabled are dropped before the list is judged. The height does not
    // add up: two strips up during a replacement reserve 120, not 240, and the 120 stays when the
    // older one goes.
    std::erase_if(shown, [](const engine::Ref<BannerStrip>& s) { return !s || !s->isActiveAndEnabled(); });
    engine::Canvas::ReserveBottomStrip(shown.empty() ? 0 : BannerStrip::kHeight);
}

}  // namespace

void BannerStrip::OnActivated() {
    // The strip must already count as active and enabled here, or the sweep that follows would
    // drop it again.
    ShownStrips().emplace_back(*this);
    ReserveForShownStrips();
}

void BannerStrip::OnDeactivated() {
    // Removed by address, so the result does not depend on whether the strip still counts as
    // enabled at this point.
    std::erase_if(ShownStrips(), [this](const engine::Ref<BannerStrip>& s) { return s.get() == this; });
    ReserveForShownStrips();
}

void BannerStrip::Show(const HouseCreative& creative) {
    if (content_) engine::Destroy(*content_);
    const bool world = creative.kind == HouseCreative::Kind::World;
    GameObject& content = Element(gameObject(), "Content", {{0.5f, 0}, {1080, kHeight}, {0, 0}, {0.5f, 0}});
    AddImage(Element(content, "Hero", {{0, 0.5f}, {120, 100}, {30, 0}, {0, 0.5f}}), ArtSprite(HeroSpriteOf(creative)))
        .preserveAspect = true;
    Display(Label(content, "Title", {{0, 0.5f}, {700, 56}, {170, 24}, {0, 0.5f}}, TitleOf(creative), 40,
                  TextAnchor::MiddleLeft, kGold, true));
    Label(content, "Line", {{0, 0.5f}, {700, 48}, {170, -26}, {0, 0.5f}}, Tr(world ? "adBannerWorld" : "adBannerShip"),
          32, TextAnchor::MiddleLeft);
    // Wide enough for the longer languages' word with a margin inside its frame.
    GameObject& tag = Element(content, "Tag", {{1, 0.5f}, {170, 60}, {-30, 0}, {1, 0.5f}});
    AddImage(tag, ArtSprite("Panel"));
    Label(tag, "Text", {kCentre, {170, 60}}, Tr("adTag"), 28, TextAnchor::MiddleCentre, kGold, true);
    content_ = content;
}

BannerStrip& ShowBannerStrip() {
    GameObject& root = CanvasRoot("BannerStrip", kBannerOrder);
    root.GetComponent<engine::Canvas>()->overReservedStrip = true;
    // At 4000 units against 1080 for the content, the bar runs 1460 past it on either side and so
    // fills wider screens too.
    GameObject& strip = Element(root, "Strip", {{0.5f, 0}, {4000, BannerStrip::kHeight}, {0, 0}, {0.5f, 0}});
    AddImage(strip, {}, Color::FromBytes(10, 16, 40));
    AddImage(Element(strip, "Edge", {{0.5f, 1}, {4000, 4}, {0, 0}, {0.5f, 1}}), {}, Color::FromBytes(90, 150, 255));
    return root.AddComponent<BannerStrip>();
}

}  // namespace content
