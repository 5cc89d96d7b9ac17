// A headless game with one canvas, and helpers to touch it.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// Base for UI tests. Touch helpers queue input and then step the runtime, so their effects can be
// checked as soon as they return.
class UiFixture : public ::testing::Test {
protected:
    // The members are built before this body runs, so the runtime already exists when the canvas
    // object is created.
    UiFixture() {
        canvasObject = &engine::CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }

    // An element pinned at canvas point `centre` (canvas units), `size` across.
    engine::RectTransform& Element(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                                   engine::Vector2 size) {
        engine::GameObject& go = parent.AddChild(name);
        auto& rt = go.AddComponent<engine::RectTransform>();
        // Anchoring to the parent's lower-left corner makes `centre` an offset from that corner.
        // Under a nested parent it therefore counts from the parent and not from the canvas.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(centre);
        return rt;
    }
    engine::Button& ButtonAt(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                             engine::Vector2 size, int& clicks) {
        engine::GameObject& go = Element(parent, name, centre, size).gameObject();
        // The image is what a touch hits; the button alone has no area to answer for.
        go.AddComponent<engine::Image>();
        auto& b = go.AddComponent<engine::Button>();
        // The listener keeps a reference, so the counter must outlive the last click.
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    void Down(engine::Vector2 at, int finger = 0) {
        engine::Input::Press(finger, at);
        rt.Step();
    }
    void Up(engine::Vector2 at, int finger = 0) {
        // Moved before the release, so that the finger is lifted at `at` and not where it went
        // down.
        engine::Input::MoveTo(finger, at);
        engine::Input::Release(finger);
        rt.Step();
    }
    void Tap(engine::Vector2 at) {
        Down(at);
        Up(at);
    }

    engine::Runtime rt;  // 1080 x 1920: one canvas unit is one pixel
    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
};

}  // namespace testing_support
