// The win panel's stars: as many as are stored for the level, shown small for the
// panel's animation to grow, and all hidden again whenever the panel goes.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "game/levelrun/MostrarEstrellasPanel.h"
#include "game/levelrun/PanelEventAnimator.h"
#include "game/progress/GalaxyManager.h"

using namespace engine;

namespace {

// A panel wired by hand in a bare runtime: three star images, an animator with the integer
// "Start", and a GalaxyManager that holds the stored stars.
class WinPanel : public ::testing::Test {
protected:
    Runtime rt;
    game::GalaxyManager* progress = nullptr;
    game::MostrarEstrellasPanel* stars = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        progress = &CreateObject("GalaxyManager").AddComponent<game::GalaxyManager>();
        // Indexed by level: none for level 0, two for level 1, three for level 2.
        progress->lvStar = {0, 2, 3};
        auto controller = std::make_shared<AnimatorController>();
        controller->AddInteger("Start");
        controller->AddState("Idle");

        GameObject& panel = CreateObject("WinPanel");
        Core::BuildScope scope;
        stars = &panel.AddComponent<game::MostrarEstrellasPanel>();
        for (int i = 0; i < 3; ++i) {
            GameObject& star = panel.AddChild("Star" + std::to_string(i));
            // The images start disabled, so one found enabled was switched on by the panel's own
            // code.
            star.AddComponent<Image>().SetEnabled(false);
            stars->star.emplace_back(star);
        }
        animator = &panel.AddComponent<Animator>();
        animator->controller = controller;
        stars->anim = *animator;
        panel.AddComponent<game::PanelEventAnimator>();
    }
    // One flag per star in panel order, read from the image's enabled state and not from the star
    // object's active state.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const auto& s : stars->star) out.push_back(s->GetComponent<Image>()->enabled());
        return out;
    }
};

TEST_F(WinPanel, ShowsTheStoredStarsSmallAndTellsTheAnimation) {
    struct Case {
        int level;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {1, {true, true, false}},
        {0, {false, false, false}},
        {2, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Clears what the case before left, so the level with no stars cannot show the two of
        // level 1.
        stars->HideStar();
        progress->cLevel = c.level;
        stars->gameObject().GetComponent<game::PanelEventAnimator>()->CallShowStar();  // the panel's animation event
        EXPECT_EQ(Shown(), c.shown);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            if (c.shown[i]) {
                // Only the shown stars have to be small; the scale of a hidden one is not checked.
                EXPECT_EQ(stars->star[i]->transform().localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
            }
        }
        // The animator gets the count itself, 2 for level 1, and not just a signal to start.
        EXPECT_EQ(animator->GetInteger("Start"), progress->lvStar[c.level]);
    }
}

// Three stars come first and two last, so a third star left over from the first show would be
// seen. Switching the panel on again must not bring any back by itself; that takes a new ShowStar.
TEST_F(WinPanel, LeavingHidesEveryStarSoTheNextShowStartsFromNone) {
    progress->cLevel = 2;
    stars->ShowStar();
    ASSERT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    stars->gameObject().SetActive(false);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    stars->gameObject().SetActive(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    progress->cLevel = 1;
    stars->ShowStar();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
}

}  // namespace
