// LevelMenu: the level-select screen. It lays the levels out as numbered buttons
// on one page per world, with the stars won, locks and the current level
// highlighted; shows each world's name, colours and background; pages the strip
// by its arrows, its dots or a drag that SwipeHandler reports; and sends the
// player on to the hangar with the level chosen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class MenuButton;
class PracticeChooser;

// A level with its own decoration on level select.
struct MenuExtraFeatured {
    int levelNumber = 0;  // counted from 1
    engine::SpriteRef imageFeatured;
    engine::Color colorFeatured = engine::Color::White();
    engine::Color colorBackgroundButton = engine::Color::White();
};

class LevelMenu : public engine::Component {
public:
    static constexpr float kPageMoveSeconds = 0.3f;
    static constexpr float kFadeSeconds = 1;

    engine::Ref<engine::Text> TotalScore;
    engine::Ref<engine::Text> TextContinue;
    engine::Ref<engine::RectTransform> bg;  // its width is the page width
    engine::Ref<engine::GameObject> mainContainer;
    // Templates: a page (its layout places the buttons), a level button with a
    // MenuButton, and a page dot whose child is the button that calls clickDot.
    const engine::Prefab* pageContainer = nullptr;
    const engine::Prefab* levelButton = nullptr;
    const engine::Prefab* dot = nullptr;
    engine::Ref<engine::GameObject> dotRow;  // where the dots are made
    // Levels laid out, locked ones included; 0: the progress store's TOTAL_LEVEL.
    int levelCount = 0;
    int perpage = 12;
    int page = 0;
    int pages = 1;
    std::vector<engine::Ref<engine::GameObject>> groups;
    std::vector<engine::Ref<engine::GameObject>> gContainer;
    std::vector<engine::Ref<engine::GameObject>> pageDots;
    engine::Ref<engine::Image> mask;
    std::vector<MenuExtraFeatured> destacarBotones;
    engine::Ref<engine::Text> textNameWorld;
    engine::Ref<engine::Image> imageWorldBackground;
    std::vector<std::string> namesWorld;
    std::vector<engine::Color> colorText;
    std::vector<engine::SpriteRef> imagesBackground;
    std::vector<engine::Ref<engine::Image>> imagesNebulosa;
    std::vector<engine::Color> colorNebulosa;
    bool isMoving = false;
    bool canmove = true;
    // The page arrows, each shown disabled where there is no page to go to.
    engine::Ref<engine::Button> ButtonLeft, ButtonRight;
    // Which level indices have something to play; a level without is shown
    // locked, however far the player has come. Empty: every level has.
    std::vector<bool> levelPlayable;
    engine::Ref<engine::Button> ButtonContinue;

    // Practice: while the switch is on, a won level opens the chooser instead
    // of the hangar, and the levels not yet won wait, dimmed.
    struct PracticeStarts {
        int waves = 0;      // the waves it can start at, before its boss
        bool boss = false;  // it brings a boss or mini-boss
    };
    std::vector<PracticeStarts> practiceStarts;  // by level index
    engine::Ref<engine::Button> ButtonPractice;
    engine::Ref<engine::GameObject> practiceOnMark;  // on the switch, while it is on
    engine::Ref<engine::GameObject> practiceHint;    // in the score line's place, while it is on
    engine::Ref<engine::GameObject> scoreLine;
    engine::Ref<PracticeChooser> practiceChooser;
    bool practice = false;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    // Buttons.
    void continueLevel();
    void backMain();
    void loadGameScene();
    void loadMainScene();
    void GoRight();
    void GoLeft();
    void clickDot(engine::GameObject& dot);
    void clickLevel(MenuButton& button);
    void TogglePractice();
    // The back key: closes the practice chooser, or goes back to the main menu.
    void Back();

    // From SwipeHandler: a drag step in canvas units, and the release.
    void move(float dis);
    void swipePage(float force);
    void returnPage();

    // Level i can be started from here: unlocked, and with content.
    bool IsOpen(int level) const;
    // The level continue starts: the furthest open one; -1 when none is.
    int ContinueLevelIndex() const;
    // Level i can be practised: open, won once, and with waves to start at.
    bool CanPractise(int level) const;

private:
    int LevelCount() const;
    void BuildView();
    void MakeDots();
    void MakePages(float pageWidth);
    void MakeLevelButton(int level);
    void ShowStars(MenuButton& button) const;
    static void Feature(MenuButton& button, const MenuExtraFeatured& featured);
    void Unlock(MenuButton& button);
    static void Lock(MenuButton& button);
    void RedrawDots();
    void FadeFromBlack();
    void SetWorldLook(int p);
    // Tweens the strip to `page`; `canmove` is false until it is there.
    void ShowPage();
    void TurnTo(int newPage, bool click);
    void StartLevel(int level);
    void ShowPracticeState();
    bool ChooserOpen() const;
    engine::Routine CloseSwipe();

    std::vector<engine::Ref<MenuButton>> levelButtons_;

    engine::Tween pageMove_;
    engine::RoutineHandle closing_;
};

}  // namespace game
