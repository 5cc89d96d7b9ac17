// The menu screens name only pictures the art book paints and texts the
// language files hold, in both languages: a missing one would show a magenta
// square or a bare key.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/MenuAnimations.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/render/backend/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelMenu.h"
#include "game/frontend/MenuButton.h"
#include "game/frontend/MenuTiendaController.h"
#include "game/frontend/SceneList.h"
#include "game/frontend/Worlds.h"
#include "game/services/Localization.h"
#include "support/MenuFixture.h"

namespace {

class MenuScenes : public testing_support::MenuFixture {};

TEST_F(MenuScenes, NameOnlyPicturesAndTextsThatExist) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Spanish");
        engine::log::Capture logs;
        Open(3);
        game::Localization::Instance->SetLanguage(language);
        rt.Step();
        game::LevelMenu& menu = *engine::FindObjectOfType<game::LevelMenu>();
        for (int page = 1; page <= menu.pages; ++page) {
            rt.RunFor(game::LevelMenu::kPageMoveSeconds + 0.05);
            menu.GoRight();
        }
        Open(4);
        rt.Step();
        game::MenuTiendaController& shop = *engine::FindObjectOfType<game::MenuTiendaController>();
        shop.ShowGetCoins(1);
        shop.ShowGetEnergy(1);
        for (const std::string& line : logs.lines()) {
            EXPECT_EQ(line.find("no picture named"), std::string::npos) << line;
            EXPECT_EQ(line.find("no text for key"), std::string::npos) << line;
        }
    }
}

// Every world's page marks its mini-boss level (the sixth) and its boss level
// (the last), each with a badge of its own, and no other level.
TEST_F(MenuScenes, LevelSelectMarksEachWorldsMiniBossAndBossLevels) {
    Open(game::scenes::kLevelSelect);
    rt.Step();
    int marked = 0;
    for (const game::MenuButton* mb : engine::FindObjectsOfType<game::MenuButton>()) {
        SCOPED_TRACE(mb->level + 1);
        const int place = game::worlds::PlaceInWorld(mb->level) + 1;
        const engine::Image& badge = *mb->imgSpecial;
        if (place != 6 && place != 12) {
            EXPECT_FALSE(badge.gameObject().activeSelf());
            continue;
        }
        ASSERT_TRUE(badge.gameObject().activeSelf());
        ASSERT_NE(badge.sprite, nullptr);
        EXPECT_EQ(badge.sprite->name(), place == 6 ? "MiniBossBadge" : "BossBadge");
        ++marked;
    }
    EXPECT_EQ(marked, 2 * game::worlds::kCount);
}

// The main menu, with its settings drawer shut and open: no button lies over
// another, and the bottom row stands on one line.
TEST_F(MenuScenes, TheMainMenusButtonsLieApartAndItsBottomRowLinesUp) {
    Open(game::scenes::kMainMenu);
    rt.RunFor(0.6);  // past the overlay's reveal
    const auto rect = [](const engine::GameObject& go) {
        return go.GetComponent<engine::RectTransform>()->screenRect();
    };
    const auto named = [](const std::string& name) -> const engine::GameObject* {
        for (const engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject().name() == name) return &b->gameObject();
        return nullptr;
    };
    for (const bool drawerOpen : {false, true}) {
        SCOPED_TRACE(drawerOpen ? "drawer open" : "drawer shut");
        if (drawerOpen) {
            Tap(*named("SettingsButton"));
            rt.RunFor(0.3);
        }
        std::vector<const engine::GameObject*> shown;
        for (const engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (const auto* canvas = b->gameObject().GetComponentInParent<engine::Canvas>();
                b->isActiveAndEnabled() && canvas && canvas->enabled())  // a hidden prompt's buttons do not show
                shown.push_back(&b->gameObject());
        EXPECT_EQ(named("MusicButton") != nullptr, drawerOpen);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(rect(*shown[i]).Overlaps(rect(*shown[j])))
                    << shown[i]->name() << " lies over " << shown[j]->name();
    }
    const engine::Rect settings = rect(*named("SettingsButton"));
    for (const char* inRow : {"LeaderboardButton", "QuitButton"}) {
        EXPECT_FLOAT_EQ(rect(*named(inRow)).min.y, settings.min.y) << inRow;
        EXPECT_FLOAT_EQ(rect(*named(inRow)).max.y, settings.max.y) << inRow;
    }
}

// Every button's label on the menu screens lies inside its button, clear of the
// rounded ends, in both languages and at every menu text size: a word too long
// for it is set smaller rather than run over the rim.
TEST_F(MenuScenes, EveryButtonsLabelFitsInsideItsButton) {
    for (const int language : {0, 1})
        for (const float textSize : {1.0f, 1.15f, 1.3f})
            for (const int scene : {game::scenes::kMainMenu, game::scenes::kLevelSelect, game::scenes::kHangar}) {
                SCOPED_TRACE(std::string(language == 0 ? "English" : "Spanish") + ", text size " +
                             std::to_string(textSize) + ", scene " + std::to_string(scene));
                rt.prefs().SetFloat("TextSize", textSize);
                Open(scene);
                game::Localization::Instance->SetLanguage(language);
                Open(scene);  // built in that language
                rt.RunFor(0.6);
                for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
                    const auto* label = button->gameObject().GetComponentInChildren<engine::Text>();
                    const auto* canvas = button->gameObject().GetComponentInParent<engine::Canvas>();
                    // A hidden prompt's buttons do not show.
                    if (!button->isActiveAndEnabled() || !canvas || !canvas->enabled() || !label || label->text.empty())
                        continue;
                    const engine::Rect area = label->gameObject().GetComponent<engine::RectTransform>()->screenRect();
                    ASSERT_GT(label->laidOutSize().x, 0) << button->gameObject().name() << " was never laid out";
                    EXPECT_LE(label->laidOutSize().x, area.width() + 0.5f)
                        << button->gameObject().name() << ": '" << label->text << "'";
                    std::string joined;  // no word broken between its characters
                    for (const std::string& line : label->lines()) {
                        if (!joined.empty()) joined += ' ';
                        joined += line;
                    }
                    std::string words = label->text;
                    std::replace(words.begin(), words.end(), '\n', ' ');
                    EXPECT_EQ(joined, words) << button->gameObject().name();
                }
            }
}

// As the ship takes off, the hangar's panels leave the screen whole: no text of
// theirs is left behind at an edge, on a 9:16 screen or on a tall phone.
TEST_F(MenuScenes, TheHangarsTextsLeaveTheScreenAsTheShipTakesOff) {
    struct Restore {  // the next test gets the usual screen, whatever fails here
        ~Restore() { engine::Screen::SetResolution(1080, 1920); }
    } restore;
    for (const int height : {1920, 2400}) {
        SCOPED_TRACE(height);
        engine::Screen::SetResolution(1080, height);
        Open(game::scenes::kHangar);
        rt.RunFor(0.6);  // past the overlay's reveal
        const engine::Rect screen{{0, 0}, {1080, static_cast<float>(height)}};
        for (const char* panel : {"Top", "Bottom"}) ASSERT_NE(engine::Find(panel), nullptr) << panel;
        engine::FindObjectOfType<game::MenuTiendaController>()->StartRun();
        rt.RunFor(content::animations::kTakeOffSeconds - 0.1);  // the ship still on its way
        for (const char* panel : {"Top", "Bottom"})
            for (const engine::Text* text : engine::Find(panel)->GetComponentsInChildren<engine::Text>())
                EXPECT_FALSE(text->gameObject().GetComponent<engine::RectTransform>()->screenRect().Overlaps(screen))
                    << text->gameObject().name() << " (\"" << text->text << "\") stays on the screen";
    }
}

}  // namespace
