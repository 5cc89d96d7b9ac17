/*
 * Drives a button through simulated touches and checks when it counts a click, how it is tinted
 * and which widget takes the touch. A test queues input, directly or through the fixture's
 * helpers, and a runtime step delivers it; click counters, button state, the router's answers and
 * the last drawn frame are then read back. The counters are plain ints bound by reference into
 * click listeners, so a test sees a click as soon as the step that delivers the release returns.
 */
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

// One button, "ok", on the fixture's canvas, with its own click counter.
class Clicks : public testing_support::UiFixture {
protected:
    int clicks = 0;
    // Built after the base constructor, so canvasObject is already set. The button covers 340..740
    // by 860..1060, which decides whether the points in the tests fall inside or outside it.
    Button& button = ButtonAt(*canvasObject, "ok", {540, 960}, {400, 200}, clicks);
};

}  // namespace

TEST_F(Clicks, PressAndReleaseInsideClicksOnce) {
    Down({540, 960});
    EXPECT_EQ(clicks, 0) << "a press alone is not a click";
    Up({700, 1000});  // moved, but still over the button
    EXPECT_EQ(clicks, 1);
    rt.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, ReleaseOutsideDoesNotClick) {
    Down({540, 960});
    Up({540, 1300});
    EXPECT_EQ(clicks, 0);
    // Nor does a press that starts outside and is released inside.
    Down({100, 100});
    Up({540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, ACancelledTouchDoesNotClick) {
    Down({540, 960});
    // Cancelled at the very point where a release would have clicked, so the zero below comes from
    // the cancel and not from the position.
    Input::Cancel(0);
    rt.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, ANonInteractableButtonIgnoresButStillCovers) {
    button.interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    // Made non-interactable while held: the release does not click either.
    button.interactable = true;
    Down({540, 960});
    button.interactable = false;
    Up({540, 960});
    EXPECT_EQ(clicks, 0);
    // The image is still what the router hits, so a disabled button does not let the touch through
    // to whatever lies beneath.
    EXPECT_EQ(PointerRouter::Hit({540, 960}), button.gameObject().GetComponent<Image>());
}

TEST_F(Clicks, TheTopmostWidgetWins) {
    int belowClicks = 0;
    // Drawn after "ok", so above it where they overlap.
    ButtonAt(*canvasObject, "above", {740, 960}, {400, 200}, belowClicks);
    // "ok" ends at x 740 and "above" starts at 540, so 640 lies in both and drawing order decides.
    Tap({640, 960});
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(clicks, 0);

    // A panel image over everything takes the touch; a text does not.
    RectTransform& label = Element(*canvasObject, "label", {540, 960}, {1080, 1920});
    label.gameObject().AddComponent<Text>().text = "over it all";
    // 440 is left of "above", so "ok" and the full-screen text are the candidates here.
    Tap({440, 960});
    EXPECT_EQ(clicks, 1);
    RectTransform& panel = Element(*canvasObject, "panel", {540, 960}, {1080, 1920});
    panel.gameObject().AddComponent<Image>().SetColor(Color::Clear());
    Tap({440, 960});
    EXPECT_EQ(clicks, 1) << "an invisible panel still covers the button";
    panel.gameObject().SetActive(false);
    Tap({440, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Clicks, AHigherCanvasCoversALowerOne) {
    GameObject& overlay = CreateObject("Overlay");
    overlay.AddComponent<Canvas>().sortingOrder = 5;
    int overlayClicks = 0;
    ButtonAt(overlay, "modal", {540, 960}, {100, 100}, overlayClicks);
    canvasObject->SetActive(false);
    // Switching the canvas off and on makes it the most recent one, which would put it on top if
    // sortingOrder did not come first.
    canvasObject->SetActive(true);  // added again: later, but its order is still lower
    Tap({540, 960});
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, AChildOfAButtonPressesIt) {
    RectTransform& icon = Element(button.gameObject(), "icon", {0, 0}, {50, 50});
    // Element anchors to the parent's lower-left corner; moving the anchors to the middle makes
    // the {0, 0} position the centre of the button.
    icon.anchorMin = icon.anchorMax = {0.5f, 0.5f};
    icon.gameObject().AddComponent<Image>();
    // The touch hits the icon's image, which has no button of its own, so the lookup has to reach
    // the button on its parent.
    EXPECT_EQ(PointerRouter::ButtonAt({540, 960}), &button);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, DisabledOrHiddenButtonsTakeNoTouches) {
    button.SetEnabled(false);
    Tap({540, 960});
    // The button is enabled again before its image is disabled, so the second tap tests the image
    // alone: without it there is nothing to hit.
    button.SetEnabled(true);
    button.gameObject().GetComponent<Image>()->SetEnabled(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, TouchesReachTheGameToo) {
    Down({540, 960});
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Up({540, 960});
    // The ended touch can still be read after the step that delivered its release.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, TwoFingersOnTwoButtonsClickEachOnItsOwnRelease) {
    int other = 0;
    ButtonAt(*canvasObject, "other", {540, 300}, {200, 200}, other);
    // Both presses arrive in the same step, and the finger pressed second is lifted first, so a
    // click credited to the wrong finger would show in the counters.
    Input::Press(0, {540, 960});
    Input::Press(1, {540, 300});
    rt.Step();
    Input::Release(1);
    rt.Step();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(clicks, 0);
    Input::Release(0);
    rt.Step();
    EXPECT_EQ(clicks, 1);
}

// Its label shows the state with it: a bright label on a dimmed button looks pressable.
TEST_F(Clicks, APressedButtonLooksPressedOnlyWhileHeldOverIt) {
    const Image& image = *button.gameObject().GetComponent<Image>();
    // {200, 100} is counted from the button's lower-left corner, which makes it the middle of the
    // 400 x 200 button.
    auto& label = Element(button.gameObject(), "label", {200, 100}, {300, 100}).gameObject().AddComponent<Text>();
    label.text = "OK";
    label.SetColor(Color::FromBytes(255, 214, 90));
    button.labelGraphic = label;
    Down({540, 960});
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(image.drawnColor(), button.pressedColor);
    // The tint multiplies the label's own colour instead of replacing it, so the label dims with
    // the button and keeps its hue.
    EXPECT_EQ(label.drawnColor(), label.color() * button.pressedColor);
    // The finger stays down but leaves the button, whose top edge is at 1060.
    Input::MoveTo(0, {540, 1500});
    rt.Step();
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(image.drawnColor(), button.normalColor);
    EXPECT_EQ(label.drawnColor(), label.color());
    Up({540, 1500});
    button.interactable = false;
    rt.Step();
    EXPECT_EQ(image.drawnColor(), button.disabledColor);
    EXPECT_EQ(label.drawnColor(), label.color() * button.disabledColor);
    EXPECT_EQ(image.color(), Color::White()) << "the state tint leaves the colour the game set";
    EXPECT_EQ(label.color(), Color::FromBytes(255, 214, 90));
}

TEST_F(Clicks, AListenerMayDestroyItsOwnButton) {
    // Added beside the counting listener, so the button is destroyed while its own click is being
    // handled. The button reference must not be used once the object is gone.
    button.onClick.AddListener([this] { Destroy(button.gameObject()); });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    rt.Step();
    EXPECT_EQ(Find("ok"), nullptr);
}

TEST_F(Clicks, AMaskClipsTouchesToItsWindow) {
    RectTransform& window = Element(*canvasObject, "window", {540, 1500}, {400, 200});
    window.gameObject().AddComponent<RectMask2D>();
    int inside = 0;
    // Half of it shows through the window; the other half is clipped away.
    Button& strip = ButtonAt(window.gameObject(), "page", {400, 100}, {400, 200}, inside);
    (void)strip;
    // The window covers x 340..740 and the page 540..940, so 700 lies in both while 900 is on the
    // page but outside the window.
    Tap({700, 1500});
    EXPECT_EQ(inside, 1);
    Tap({900, 1500});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(PointerRouter::Hit({900, 1500}), nullptr);
    const DrawItem* drawn = rt.graphics().lastFrame().Find("page");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->clip, Rect::FromCorner({340, 1400}, {400, 200})) << "drawn through the same window";
}
