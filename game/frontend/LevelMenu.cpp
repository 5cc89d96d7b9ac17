/*
 * Builds the level-select screen from prefabs and keeps it in step with the player's progress.
 * OnFirstFrame readies the progress store, builds dots, pages and buttons, then slides to the page
 * of the current level. After that, arrows, dots and drags change `page`, and ShowPage moves the
 * strip to it. `canmove` holds off arrows and drags while the strip slides, and `isMoving` marks a
 * drag so that its release starts no level. IsOpen, or CanPractise while practice is on, decides
 * what a press may start. The chosen level reaches the hangar through GalaxyManager's cLevel and
 * nextRun.
 */
#include "game/frontend/LevelMenu.h"

#include <charconv>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/render/backend/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelChanger.h"
#include "game/frontend/MenuButton.h"
#include "game/frontend/MenuSound.h"
#include "game/frontend/MenuText.h"
#include "game/frontend/PracticeChooser.h"
#include "game/frontend/SceneList.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/Localization.h"
#include "game/services/MobileAdsScript.h"

namespace game {

namespace {

GalaxyManager* Progress() { return GalaxyManager::instance.get(); }

// An index outside the list gives null, so a list may be shorter than the number of levels or
// worlds. It cannot serve vector<bool>, whose elements have no address, so IsOpen checks the
// bounds of levelPlayable by hand.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void LevelMenu::OnFirstFrame() {
    // Page numbers come from dividing by perpage, so a zero must be replaced before anything below
    // runs.
    if (perpage <= 0) {
        engine::log::Warn("level select: {} levels per page cannot be laid out; using 12", perpage);
        perpage = 12;
    }
    GalaxyManager* gm = Progress();
    if (gm) {
        gm->Init();
        gm->ResetData();
        // A stored level that is not open gives way to the one continue would start; max turns the
        // -1 for "none" into level 0.
        if (!IsOpen(gm->cLevel)) gm->cLevel = std::max(0, ContinueLevelIndex());
        practice = gm->nextRun.practice;  // back from practice, the switch is still on
    }
    const int best = gm ? gm->bestScore : 0;
    if (Localization* loc = Localization::Instance.get()) {
        SetText(TextContinue, loc->GetString("continue"));
        SetText(TotalScore, std::to_string(best));
    } else {
        SetText(TotalScore, "Score: " + std::to_string(best));
    }
    // The order matters: BuildView fills `pages` and levelButtons_, ShowPracticeState goes through
    // those buttons, and `groups` can be read from mainContainer only once the pages are its
    // children.
    BuildView();
    ShowPracticeState();
    groups.clear();
    if (mainContainer)
        for (std::size_t i = 0; i < mainContainer->childCount(); ++i) groups.emplace_back(mainContainer->child(i));
    // With 12 levels per page, level index 25 lies on page 25 / 12 = 2. The clamp keeps an index
    // beyond the laid-out levels on the last page.
    page = std::clamp(gm ? gm->cLevel / perpage : 0, 0, pages);
    ShowPage();
    SetWorldLook(page);
    if (MobileAdsScript* ads = MobileAdsScript::Instance.get()) ads->PerdirBannerBotton();
}

void LevelMenu::OnDeactivated() {
    if (MobileAdsScript* ads = MobileAdsScript::Instance.get()) ads->OcultarBanner();
}

// ---- the view -------------------------------------------------------------------

int LevelMenu::LevelCount() const {
    if (levelCount > 0) return levelCount;
    return Progress() ? Progress()->TOTAL_LEVEL : 0;
}

void LevelMenu::BuildView() {
    const float width = bg ? bg->rect().width() : 0;
    // `pages` is the index of the last page, not a count: 24 levels at 12 per page give 23 / 12 =
    // 1, and a 25th level makes it 2. MakeDots reads it, so it is set first.
    pages = LevelCount() > 0 ? (LevelCount() - 1) / perpage : 0;
    MakeDots();
    RedrawDots();
    FadeFromBlack();
    MakePages(width);
    levelButtons_.clear();
    for (int i = 0; i < LevelCount(); ++i) MakeLevelButton(i);
    SetWorldLook(0);
}

void LevelMenu::MakeDots() {
    pageDots.clear();
    if (!dot || !dotRow) return;
    for (int p = 0; p <= pages; ++p) {
        engine::GameObject& copy = engine::Instantiate(*dot, dotRow->transform());
        // clickDot skips the four characters of this prefix and reads the number after them, so
        // the two must change together.
        copy.SetName("dot_" + std::to_string(p));
        copy.SetActive(true);
        pageDots.emplace_back(copy);
        if (auto* button = copy.GetComponentInChildren<engine::Button>(true)) {
            engine::Ref<LevelMenu> self(this);
            engine::Ref<engine::GameObject> pressed(button->gameObject());
            button->onClick.AddListener([self, pressed] {
                if (self && pressed) self->clickDot(*pressed);
            });
        }
    }
}

void LevelMenu::MakePages(float pageWidth) {
    gContainer.clear();
    if (!pageContainer || !mainContainer) return;
    for (int k = 0; perpage * k < LevelCount(); ++k) {
        engine::GameObject& copy = engine::Instantiate(*pageContainer, mainContainer->transform());
        copy.SetName("Page" + std::to_string(k));
        copy.transform().SetLocalPosition({pageWidth * static_cast<float>(k), 0, 0});
        copy.transform().SetLocalScale({1, 1, 1});
        gContainer.emplace_back(copy);
    }
}

void LevelMenu::MakeLevelButton(int i) {
    const auto container = At(gContainer, i / perpage);
    if (!levelButton || !container || !*container) return;
    engine::GameObject& copy = engine::Instantiate(*levelButton, (*container)->transform());
    copy.SetActive(true);
    copy.transform().SetLocalScale({1, 1, 1});
    MenuButton* mb = copy.GetComponent<MenuButton>();
    if (!mb) {
        engine::log::Error("level select: the level button template has no MenuButton");
        return;
    }
    // Unlock and Lock reach the object through mb.button, and ShowStars reads mb.level, so both
    // are set before those calls.
    mb->button = copy;
    mb->level = i;
    levelButtons_.emplace_back(mb);
    SetText(mb->text, std::to_string(i + 1));
    ShowStars(*mb);
    for (const MenuExtraFeatured& featured : destacarBotones)
        if (featured.levelNumber - 1 == i) Feature(*mb, featured);
    if (IsOpen(i))
        Unlock(*mb);
    else
        Lock(*mb);
}

void LevelMenu::ShowStars(MenuButton& mb) const {
    const GalaxyManager* gm = Progress();
    const int* stars = gm ? At(gm->lvStar, mb.level) : nullptr;
    // Lights the first stars of the row, never more than it has images; a level with no entry in
    // lvStar shows none lit.
    const int lit = stars ? std::clamp(*stars, 0, static_cast<int>(mb.startList.size())) : 0;
    for (int s = 0; s < static_cast<int>(mb.startList.size()); ++s)
        if (mb.startList[s]) mb.startList[s]->SetEnabled(s < lit);
}

void LevelMenu::Feature(MenuButton& mb, const MenuExtraFeatured& featured) {
    if (mb.imgSpecial) {
        mb.imgSpecial->sprite = featured.imageFeatured;
        mb.imgSpecial->SetColor(featured.colorFeatured);
        mb.imgSpecial->gameObject().SetActive(true);
    }
    if (auto* image = mb.button->GetComponent<engine::Image>()) image->SetColor(featured.colorBackgroundButton);
}

// Only a level that is open when its button is made gets a listener. clickLevel still tests the
// level at each press, because the practice switch may have changed since.
void LevelMenu::Unlock(MenuButton& mb) {
    mb.button->SetName("level" + std::to_string(mb.level + 1));
    if (mb.locked) mb.locked->gameObject().SetActive(false);
    if (auto* button = mb.button->GetComponent<engine::Button>()) {
        engine::Ref<LevelMenu> self(this);
        engine::Ref<MenuButton> pressed(mb);
        button->onClick.AddListener([self, pressed] {
            if (self && pressed) self->clickLevel(*pressed);
        });
    }
}

// A locked level keeps its padlock, hides its number and takes no press.
void LevelMenu::Lock(MenuButton& mb) {
    if (mb.text) mb.text->gameObject().SetActive(false);
    if (auto* button = mb.button->GetComponent<engine::Button>()) button->interactable = false;
}

// The current page's dot is opaque and the others half so, and an arrow is disabled at its end of
// the strip. ShowPage calls this on arrival, so the dots change when the slide ends.
void LevelMenu::RedrawDots() {
    for (int p = 0; p < static_cast<int>(pageDots.size()); ++p) {
        if (!pageDots[p]) continue;
        if (auto* image = pageDots[p]->GetComponent<engine::Image>())
            image->SetColor(engine::Color::White().WithAlpha(p == page ? 1 : 0.5f));
    }
    if (ButtonLeft) ButtonLeft->interactable = page > 0;
    if (ButtonRight) ButtonRight->interactable = page < pages;
}

void LevelMenu::FadeFromBlack() {
    if (!mask) return;
    mask->gameObject().SetActive(true);
    mask->SetColor(engine::Color::Black());
    engine::Ref<engine::Image> faded(mask);
    engine::FadeAlpha(*mask, 0, kFadeSeconds).OnComplete([faded] {
        if (faded) faded->gameObject().SetActive(false);
    });
}

// Each list is looked up on its own, so where one has no entry for the page, that part keeps the
// look it had. Without Localization the name is "Galaxy " and the raw key.
void LevelMenu::SetWorldLook(int p) {
    if (textNameWorld) {
        if (const std::string* key = At(namesWorld, p)) {
            Localization* loc = Localization::Instance.get();
            textNameWorld->text = loc ? loc->GetString(*key) : "Galaxy " + *key;
        }
        if (const engine::Color* colour = At(colorText, p)) textNameWorld->SetColor(*colour);
    }
    if (imageWorldBackground)
        if (const engine::SpriteRef* sprite = At(imagesBackground, p)) imageWorldBackground->sprite = *sprite;
    if (const engine::Color* colour = At(colorNebulosa, p))
        for (const auto& nebula : imagesNebulosa)
            if (nebula) nebula->SetColor(*colour);
}

// ---- paging ---------------------------------------------------------------------

void LevelMenu::ShowPage() {
    const auto container = At(gContainer, page);
    if (!mainContainer || !container || !*container) return;
    canmove = false;
    // clickDot does not wait for `canmove`, so a slide may still be running; it is ended before a
    // new one drives the same strip.
    pageMove_.Kill();
    engine::Ref<LevelMenu> self(this);
    // Reads where the page is now, not where its number would put it, because move shifts the
    // pages and leaves the strip alone. A page made at 1000 and dragged to 850 sends the strip to
    // -850, which still brings that page to 0.
    const float to = -(*container)->transform().localPosition().x;
    pageMove_ = engine::MoveLocalX(mainContainer->transform(), to, kPageMoveSeconds, engine::kDefaultEase, true)
                    .OnComplete([self] {
                        if (!self) return;
                        self->canmove = true;
                        self->RedrawDots();
                    });
}

void LevelMenu::TurnTo(int newPage, bool click) {
    page = newPage;
    PlayMenuSound(click ? &SoundManager::clic_ui : &SoundManager::scroll_ui);
    ShowPage();
    SetWorldLook(page);
}

void LevelMenu::GoRight() {
    if (canmove && page < pages) TurnTo(page + 1, false);
}

void LevelMenu::GoLeft() {
    if (canmove && page > 0) TurnTo(page - 1, false);
}

void LevelMenu::returnPage() { ShowPage(); }

void LevelMenu::clickDot(engine::GameObject& pressed) {
    const engine::GameObject* holder = pressed.parent();
    const std::string name = holder ? holder->name() : "";
    int target = -1;
    // from_chars leaves target at -1 when no number follows the prefix, and the range test then
    // refuses it; "dot_2" gives 2.
    if (name.size() > 4) std::from_chars(name.data() + 4, name.data() + name.size(), target);
    if (target < 0 || target > pages) {
        engine::log::Warn("level select: '{}' names no page of 0..{}", name, pages);
        return;
    }
    TurnTo(target, true);
}

void LevelMenu::move(float dis) {
    if (!canmove || !mainContainer || ChooserOpen()) return;
    for (std::size_t i = 0; i < mainContainer->childCount(); ++i) {
        engine::Transform& t = mainContainer->child(i).transform();
        engine::Vector3 p = t.localPosition();
        p.x += dis;
        t.SetLocalPosition(p);
    }
    isMoving = true;
}

void LevelMenu::swipePage(float force) {
    // A page move already under way finishes; the release only ends the drag.
    const auto group = At(groups, page);
    if (canmove && group && *group) {
        const auto* rect = (*group)->GetComponent<engine::RectTransform>();
        const float x = rect ? rect->screenPosition().x : (*group)->transform().position().x;
        // The thresholds are whole pixels, as the screen's width is.
        const int sw = engine::Screen::width();
        const int quarterPixels = sw / 4, halfPixels = sw / 2;
        const float quarter = static_cast<float>(quarterPixels), half = static_cast<float>(halfPixels);
        // A slow release must carry the page further than a quick one. On a screen 1080 pixels
        // wide, a slow release turns right with the page left of 270 and left with it beyond 1080;
        // a quick one turns right below 540 and left above it. Otherwise, or with no page on that
        // side, the strip slides back.
        const bool slow = std::abs(force) < 1;
        const bool right = slow ? x < quarter : x < half;
        const bool left = !right && (slow ? x > static_cast<float>(sw) : x > half);
        if (right && page >= 0 && page < pages)
            GoRight();
        else if (left && page >= 1 && page <= pages)
            GoLeft();
        else
            returnPage();
    }
    // A close still pending is replaced by a new one. isMoving stays set until the end of the
    // frame, so a click raised by this same release still counts as part of the drag.
    StopRoutine(closing_);
    closing_ = StartRoutine(CloseSwipe());
}

engine::Routine LevelMenu::CloseSwipe() {
    co_await engine::EndOfFrame();
    isMoving = false;
}

// ---- starting a level -----------------------------------------------------------

bool LevelMenu::IsOpen(int level) const {
    const GalaxyManager* gm = Progress();
    if (!gm || level < 0 || level >= gm->TOTAL_LEVEL) return false;
    // A levelPassed of 3 unlocks indices 0 to 3, and level 0 is unlocked from the start. When
    // levelPlayable is not empty, levels beyond its end count as not playable.
    const bool unlocked = level == 0 || level <= gm->levelPassed;
    const bool playable =
        levelPlayable.empty() || (level < static_cast<int>(levelPlayable.size()) && levelPlayable[level]);
    return unlocked && playable;
}

int LevelMenu::ContinueLevelIndex() const {
    const GalaxyManager* gm = Progress();
    if (!gm) return -1;
    // Walks down from the furthest unlocked level past those with nothing to play: with
    // levelPassed 5 and level 5 not playable, the answer is 4 if that one is.
    for (int level = std::min(gm->levelPassed, gm->TOTAL_LEVEL - 1); level >= 0; --level)
        if (IsOpen(level)) return level;
    return -1;
}

bool LevelMenu::CanPractise(int level) const {
    const GalaxyManager* gm = Progress();
    const PracticeStarts* starts = At(practiceStarts, level);
    return IsOpen(level) && gm->Won(level) && starts && (starts->waves > 0 || starts->boss);
}

void LevelMenu::StartLevel(int level) {
    if (GalaxyManager* gm = Progress()) {
        gm->cLevel = level;
        // Clears what an earlier choice left there, such as the practice mark that OnFirstFrame
        // reads back, so this is a normal run.
        gm->nextRun = {};
    }
    LevelChanger::GoTo(scenes::kHangar);
}

void LevelMenu::clickLevel(MenuButton& button) {
    if (!isMoving && !ChooserOpen()) {
        if (!practice && IsOpen(button.level)) {
            StartLevel(button.level);
        } else if (practice && practiceChooser && CanPractise(button.level)) {
            const PracticeStarts& starts = practiceStarts[button.level];
            practiceChooser->Open(button.level, starts.waves, starts.boss);
        }
    }
    // Sounds for every press that gets here, even one turned away by a drag, the open chooser or a
    // closed level.
    PlayMenuSound(&SoundManager::clic_ui);
}

// ---- practice -------------------------------------------------------------------

void LevelMenu::TogglePractice() {
    practice = !practice;
    ShowPracticeState();
    PlayMenuSound(&SoundManager::clic_ui);
}

// Has the last word on `practice`: with no level to practise, the switch goes back off here,
// whoever turned it on. The buttons are then enabled by the rule of the mode that remains.
void LevelMenu::ShowPracticeState() {
    bool any = false;
    for (int level = 0; level < LevelCount() && !any; ++level) any = CanPractise(level);
    practice = practice && any;
    const GalaxyManager* gm = Progress();
    for (const auto& mb : levelButtons_) {
        if (!mb) continue;
        const bool open = practice ? CanPractise(mb->level) : IsOpen(mb->level);
        if (auto* button = mb->button->GetComponent<engine::Button>()) button->interactable = open;
        // The current level is the one continue starts: practice has none.
        if (mb->ButtonVfx) mb->ButtonVfx->SetActive(!practice && gm && mb->level == gm->cLevel);
    }
    if (ButtonPractice) ButtonPractice->interactable = any;
    if (practiceOnMark) practiceOnMark->SetActive(practice);
    if (practiceHint) practiceHint->SetActive(practice);
    if (scoreLine) scoreLine->SetActive(!practice);
    if (ButtonContinue) ButtonContinue->interactable = !practice;
}

bool LevelMenu::ChooserOpen() const { return practiceChooser && practiceChooser->IsOpen(); }

void LevelMenu::Back() {
    if (ChooserOpen())
        practiceChooser->Close();
    else
        backMain();
}

void LevelMenu::continueLevel() {
    const int level = ContinueLevelIndex();
    if (level >= 0)
        StartLevel(level);
    else
        engine::log::Warn("level select: no level is open to continue at");
    PlayMenuSound(&SoundManager::clic_ui);
}

// Leaves cLevel and nextRun as they are, unlike StartLevel.
void LevelMenu::loadGameScene() { LevelChanger::GoTo(scenes::kHangar); }

void LevelMenu::backMain() {
    PlayMenuSound(&SoundManager::clic_ui);
    LevelChanger::GoTo(scenes::kMainMenu);
}

void LevelMenu::loadMainScene() { LevelChanger::GoTo(scenes::kMainMenu); }

}  // namespace game
