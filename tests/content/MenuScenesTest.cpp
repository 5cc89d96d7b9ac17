// The menu screens name only pictures the art book paints and texts the
// language files hold, in both languages: a missing one would show a magenta
// square or a bare key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/MenuAnimations.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/backend/Screen.h"
#include "engine/render/text/TextLayout.h"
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
#include "game/services/RateMe.h"
#include "support/MenuFixture.h"

namespace {

class MenuScenes : public testing_support::MenuFixture {
protected:
    // The texts that show: none runs out of its box sideways or into another
    // text of its canvas, and every button's label has every word whole.
    void ExpectTextsFitAndStandApart();
};

// A text that is drawn: active, with something to say, on a canvas that shows.
bool Shows(const engine::Text& text) {
    const auto* canvas = text.gameObject().GetComponentInParent<engine::Canvas>();
    return text.isActiveAndEnabled() && canvas && canvas->enabled() && !text.text.empty();
}

engine::Rect BoxOf(const engine::Text& text) {
    return text.gameObject().GetComponent<engine::RectTransform>()->screenRect();
}

const engine::Canvas* CanvasOf(const engine::Text& text) {
    return text.gameObject().GetComponentInParent<engine::Canvas>();
}

// Where a text's letters are: its lines as placed in its box, less the room
// above and below the letters that each line keeps (15% of its height).
engine::Rect Inked(const engine::Text& text) {
    engine::Rect r = engine::TextLayout::Place(text.laidOutSize(), BoxOf(text), text.alignment);
    const float margin = 0.15f * r.height() / static_cast<float>(std::max<std::size_t>(1, text.lines().size()));
    r.min.y += margin;
    r.max.y -= margin;
    return r;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    return joined;
}

// What a text says with its breaks as blanks: what its lines join to when no
// word was broken between its characters.
std::string WordsOf(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

void MenuScenes::ExpectTextsFitAndStandApart() {
    std::vector<const engine::Text*> shown;
    for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>())
        if (Shows(*text)) shown.push_back(text);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_LE(shown[i]->laidOutSize().x, BoxOf(*shown[i]).width() + 0.5f)
            << shown[i]->gameObject().name() << ": '" << shown[i]->text << "'";
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (CanvasOf(*shown[i]) != CanvasOf(*shown[j])) continue;
            EXPECT_FALSE(Inked(*shown[i]).Overlaps(Inked(*shown[j])))
                << "'" << shown[i]->text << "' runs into '" << shown[j]->text << "'";
        }
    }
    for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        const auto* label = button->gameObject().GetComponentInChildren<engine::Text>();
        if (!label || !Shows(*label)) continue;
        ASSERT_GT(label->laidOutSize().x, 0) << button->gameObject().name() << " was never laid out";
        EXPECT_EQ(Joined(label->lines()), WordsOf(label->text)) << button->gameObject().name();
    }
}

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

// The menu screens' texts, in both languages and at every menu text size: none
// runs out of its box sideways or into another text of its canvas, and every
// button's label keeps inside its button, clear of the rounded ends, with every
// word whole (too long a one is set smaller).
TEST_F(MenuScenes, EveryTextFitsItsBoxAndStandsApart) {
    for (const char* language : {"en", "es"})
        for (const float textSize : {1.0f, 1.15f, 1.3f})
            for (const int scene : {game::scenes::kMainMenu, game::scenes::kLevelSelect, game::scenes::kHangar}) {
                SCOPED_TRACE(std::string(language) + ", text size " + std::to_string(textSize) + ", scene " +
                             std::to_string(scene));
                engine::OverrideSystemLanguage(language);
                rt.prefs().SetFloat("TextSize", textSize);
                Open(scene);
                rt.RunFor(0.6);
                // Level select: every world's page, each with its own name.
                game::LevelMenu* menu = engine::FindObjectOfType<game::LevelMenu>();
                for (int page = 1; page <= (menu ? menu->pages : 1); ++page) {
                    SCOPED_TRACE("page " + std::to_string(page));
                    ExpectTextsFitAndStandApart();
                    if (menu && page < menu->pages) {
                        menu->GoRight();
                        rt.RunFor(game::LevelMenu::kPageMoveSeconds + 0.05);
                    }
                }
            }
    engine::OverrideSystemLanguage("");
}

// The rating prompt at the largest menu text, in each language: its texts stand
// apart (a title broken over two lines once ran into the question below it).
class RatePromptText : public MenuScenes, public ::testing::WithParamInterface<const char*> {};

TEST_P(RatePromptText, ItsTextsStandApartAtTheLargestSize) {
    engine::OverrideSystemLanguage(GetParam());
    engine::NetworkReachability::SetMode(engine::NetworkMode::On);
    rt.prefs().SetFloat("TextSize", 1.3f);
    rt.prefs().SetInt(game::RateMe::RATEMEKEY, 5);  // due at this launch
    Open(game::scenes::kMainMenu);
    rt.RunFor(0.6);
    engine::OverrideSystemLanguage("");
    ASSERT_TRUE(game::RateMe::instance && game::RateMe::instance->IsShowing());
    std::vector<std::pair<const engine::Text*, engine::Rect>> drawn;
    for (const engine::Text* text : game::RateMe::instance->gameObject().GetComponentsInChildren<engine::Text>())
        if (Shows(*text)) drawn.emplace_back(text, Inked(*text));
    ASSERT_GE(drawn.size(), 5u) << "the title, the question and three labels";
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_LE(drawn[i].first->laidOutSize().x, BoxOf(*drawn[i].first).width() + 0.5f) << drawn[i].first->text;
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(drawn[i].second.Overlaps(drawn[j].second))
                << "'" << drawn[i].first->text << "' runs into '" << drawn[j].first->text << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RatePromptText, ::testing::Values("en", "es"));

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
