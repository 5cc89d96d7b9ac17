// The menu screens name only pictures the art book paints and texts the
// language files hold, in both languages: a missing one would show a magenta
// square or a bare key.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/levels/LevelLibrary.h"
#include "content/scenes/MenuAnimations.h"
#include "content/services/LocalGameServices.h"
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
#include "game/frontend/PracticeChooser.h"
#include "game/frontend/SceneList.h"
#include "game/frontend/StartingScript.h"
#include "game/frontend/Worlds.h"
#include "game/levelrun/GameController.h"
#include "game/services/Localization.h"
#include "game/services/RateMe.h"
#include "game/services/Services.h"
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

// The menu screens' texts (the main menu's leaderboard too), in both languages
// and at every menu text size: none runs out of its box sideways or into
// another text of its canvas, and every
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
                // The main menu's leaderboard, opened over it with every achievement's row.
                if (scene == game::scenes::kMainMenu) {
                    SCOPED_TRACE("leaderboard open");
                    static content::LocalGameServices games;  // outlives what the game keeps of it
                    game::Services::instance->client = &games;
                    engine::FindObjectOfType<game::StartingScript>()->OpenLeaderboard();
                    game::Services::instance->client = nullptr;
                    rt.RunFor(0.3);
                    EXPECT_NE(engine::Find("LeaderboardPanel"), nullptr);
                    ExpectTextsFitAndStandApart();
                }
            }
    engine::OverrideSystemLanguage("");
}

// Buttons that stand together show their labels at one size (a label that had
// to shrink once looked smaller than its neighbours), on every screen that has
// such a set, in both languages and at every menu text size.
TEST_F(MenuScenes, TheLabelsOfButtonsThatStandTogetherShareOneSize) {
    using Set = std::vector<std::string>;
    struct Screen {
        const char* name;
        int scene;
        std::function<void()> bringUp;
        std::vector<Set> sets;  // button names; a booster's label is its legend
    };
    // In level 1 once it can be paused, then `then`.
    const auto inPlay = [this](void (game::GameController::*then)()) {
        return [this, then] {
            rt.RunUntil(
                [] {
                    return game::GameController::instance && game::GameController::instance->pauseButton->activeSelf();
                },
                5);
            (game::GameController::instance.get()->*then)();
        };
    };
    const Screen screens[] = {
        {"main menu",
         game::scenes::kMainMenu,
         [] {},
         {{"SettingsButton", "LeaderboardButton", "QuitButton"}, {"HangarButton", "CreditsButton", "OptionsButton"}}},
        {"level select", game::scenes::kLevelSelect, [] {}, {{"Continue", "Practice"}}},
        {"hangar", game::scenes::kHangar, [] {}, {{"PowerUp", "Shield", "Laser", "Bot"}}},
        {"hangar, a video offered",
         game::scenes::kHangar,
         [] { engine::FindObjectOfType<game::MenuTiendaController>()->windowGetCoins->SetActive(true); },
         {{"Video", "Close"}}},
        {"paused",
         game::scenes::kGame,
         inPlay(&game::GameController::OpenPauseMenu),
         {{"Continue", "Restart", "Levels", "Options"}}},
        {"won", game::scenes::kGame, inPlay(&game::GameController::GameWin), {{"Next", "Restart", "Levels", "Hangar"}}},
        {"lost", game::scenes::kGame, inPlay(&game::GameController::GameOver), {{"Restart", "Levels", "Hangar"}}},
    };
    const auto labelOf = [](const std::string& name) -> const engine::Text* {
        for (const engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject().name() == name) return b->gameObject().GetComponentInChildren<engine::Text>();
        return nullptr;
    };
    const auto lineHeight = [](const engine::Text& text) {
        return text.laidOutSize().y / static_cast<float>(std::max<std::size_t>(1, text.lines().size()));
    };
    for (const char* language : {"en", "es"})
        for (const float textSize : {1.0f, 1.15f, 1.3f})
            for (const Screen& screen : screens) {
                SCOPED_TRACE(std::string(language) + ", text size " + std::to_string(textSize) + ", " + screen.name);
                engine::OverrideSystemLanguage(language);
                rt.prefs().DeleteAll();  // level 1 again, with a level after it
                rt.prefs().SetFloat("TextSize", textSize);
                Open(screen.scene);
                rt.RunFor(0.6);
                screen.bringUp();
                rt.RunFor(1);
                for (const Set& set : screen.sets) {
                    const engine::Text* first = labelOf(set.front());
                    ASSERT_NE(first, nullptr) << set.front();
                    for (const std::string& name : set) {
                        const engine::Text* label = labelOf(name);
                        ASSERT_NE(label, nullptr) << name;
                        EXPECT_NEAR(lineHeight(*label), lineHeight(*first), 0.5f)
                            << "'" << label->text << "' beside '" << first->text << "'";
                    }
                }
            }
    engine::OverrideSystemLanguage("");
}

// The practice chooser's window fits what the level offers: one row of waves
// or three, with or without its boss, no stretch of it is left empty (a level
// without a boss once left a wide gap above Close), and its texts fit at the
// largest menu text in both languages.
TEST_F(MenuScenes, ThePracticeChooserFitsWhatTheLevelOffers) {
    content::LevelLibrary::UseGameLevelsFrom(content::ContentDirectory() + "/levels");  // waves and bosses
    constexpr float kMostGap = 120;  // canvas units (pixels here) between rows, or a row and the rim
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        engine::OverrideSystemLanguage(language);
        rt.prefs().SetFloat("TextSize", 1.3f);
        Open(game::scenes::kLevelSelect);
        rt.RunFor(0.6);
        game::PracticeChooser& chooser = *engine::FindObjectOfType<game::LevelMenu>()->practiceChooser;
        const int most = static_cast<int>(chooser.waveButtons.size());
        ASSERT_GE(most, 9) << "the game's levels fill three rows";
        struct Case {
            int waves;
            bool boss;
        };
        for (const Case c :
             {Case{1, false}, Case{4, false}, Case{5, false}, Case{4, true}, Case{most, true}, Case{0, true}}) {
            SCOPED_TRACE(::testing::Message() << c.waves << " waves" << (c.boss ? " and a boss" : ""));
            chooser.Open(0, c.waves, c.boss);
            rt.Step();
            const engine::Rect window = chooser.panel->screenRect();
            // The rows the window shows, from the top: their spans, merged where they overlap.
            std::vector<std::pair<float, float>> rows;  // top, bottom
            for (const engine::Graphic* g : chooser.panel->gameObject().GetComponentsInChildren<engine::Graphic>()) {
                if (&g->gameObject() == &chooser.panel->gameObject()) continue;
                const engine::Rect r = g->gameObject().GetComponent<engine::RectTransform>()->screenRect();
                const engine::Vector2 slack{0.5f, 0.5f};
                EXPECT_TRUE(window.Contains(r.min + slack) && window.Contains(r.max - slack)) << g->gameObject().name();
                rows.emplace_back(r.max.y, r.min.y);
            }
            std::sort(rows.begin(), rows.end(), std::greater<>());
            float above = window.max.y;
            for (const auto& [top, bottom] : rows) {
                EXPECT_LE(above - top, kMostGap) << "an empty stretch above the row at " << top;
                above = std::min(above, bottom);
            }
            EXPECT_LE(above - window.min.y, kMostGap) << "an empty stretch at the bottom";
            for (const engine::Text* text : chooser.panel->gameObject().GetComponentsInChildren<engine::Text>()) {
                if (!Shows(*text)) continue;
                EXPECT_LE(text->laidOutSize().x, BoxOf(*text).width() + 0.5f) << text->text;
                EXPECT_EQ(Joined(text->lines()), WordsOf(text->text));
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
