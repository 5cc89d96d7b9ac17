// A strip reserved along the bottom of the screen (where a banner shows): the
// canvases fit above it, their buttons answer where they are drawn, and a
// canvas drawn over the strip keeps the whole screen.
#include <gtest/gtest.h>

#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ReservedStrip : public testing_support::UiFixture {
protected:
    void TearDown() override { Canvas::ReserveBottomStrip(0); }

    // An element pinned by its lower edge to the bottom of `parent`.
    static RectTransform& AtBottom(GameObject& parent, const std::string& name) {
        auto& rect = parent.AddChild(name).AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.5f, 0};
        rect.pivot = {0.5f, 0};
        rect.sizeDelta = {300, 100};
        return rect;
    }
};

TEST_F(ReservedStrip, CanvasesFitAboveItAndButtonsAnswerWhereTheyAre) {
    RectTransform& low = AtBottom(*canvasObject, "Low");
    low.gameObject().AddComponent<Image>();
    int clicks = 0;
    low.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    GameObject& overObject = CreateObject("Over");
    overObject.AddComponent<Canvas>().overReservedStrip = true;
    RectTransform& banner = AtBottom(overObject, "Banner");

    EXPECT_FLOAT_EQ(low.screenRect().min.y, 0);
    Canvas::ReserveBottomStrip(120);
    EXPECT_FLOAT_EQ(low.screenRect().min.y, 120) << "the headless screen is one pixel a unit";
    EXPECT_FLOAT_EQ(banner.screenRect().min.y, 0);
    EXPECT_LT(canvas->scaleFactor(), 1) << "the whole reference space still fits";
    EXPECT_LE(canvas->rootFrame().canvasRect().max.y * canvas->scaleFactor(), 1920.5f);

    EXPECT_EQ(PointerRouter::ButtonAt({540, 60}), nullptr) << "under the strip";
    Tap(low.screenRect().centre());
    EXPECT_EQ(clicks, 1);

    Canvas::ReserveBottomStrip(0);
    EXPECT_FLOAT_EQ(low.screenRect().min.y, 0);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

}  // namespace
