// The hangar as the game builds it: browsing the ships, launching with enough
// and with too little, the boosters and what they bring to the run, and the
// rewards of videos.
#include <gtest/gtest.h>

#include <climits>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/BoosterButtonAccess.h"
#include "game/frontend/MenuTiendaController.h"
#include "game/levelrun/GameController.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"
#include "support/MenuFixture.h"

using namespace engine;
using game::GalaxyManager;
using game::MenuTiendaController;

namespace {

constexpr int kHangar = 4, kGame = 5;

// Each test opens the hangar scene, drives its controller directly through the public methods a
// press would reach, and then compares up to three places: the controller's widgets, the live
// values in progress(), and the stored values read with Stored. Checking the live and the stored
// value separately catches a purchase that changes one without the other.
class Hangar : public testing_support::MenuFixture {
protected:
    // The step after Open gives the controller its first frame before a test touches it. The
    // reference belongs to the scene just opened, so a test that opens the hangar again takes a
    // new one.
    MenuTiendaController& OpenHangar() {
        Open(kHangar);
        rt.Step();
        return shop();
    }
    static MenuTiendaController& shop() { return *FindObjectOfType<MenuTiendaController>(); }
    // Walks the whole list instead of stopping at the first active ship, so that two ships shown
    // together fail the test. Gives -1 when no ship is shown.
    static int ShownShip() {
        int shown = -1;
        for (int i = 0; i < static_cast<int>(shop().ListPlayer.size()); ++i)
            if (shop().ListPlayer[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one ship at a time";
                shown = i;
            }
        return shown;
    }
    // Looks at the parent of the price text, since the whole price panel is switched on and off,
    // not the text alone.
    static bool PriceShown() { return shop().costCoinText->gameObject().parent()->activeSelf(); }
    static bool Shown(const Ref<GameObject>& window) { return window->activeSelf(); }
    // A missing key reads as -1, which keeps "never saved" apart from a saved 0, the value an
    // owned ship's price or an emptied purse has.
    int Stored(const std::string& key) { return rt.prefs().GetInt(key, -1); }
};

TEST_F(Hangar, BrowsingStopsAtBothEndsAndShowsThePriceOfShipsNotOwned) {
    MenuTiendaController& s = OpenHangar();
    ASSERT_EQ(s.ShipCount(), 3);
    EXPECT_EQ(ShownShip(), 0);
    EXPECT_FALSE(PriceShown()) << "the first ship is owned from the start";
    const int scrolls = Plays("UI", "scroll_ui");
    struct Step {
        int step, ship;
        const char* price;
    };
    // From ship 0 the index goes 0, 1, 2, 2, 1: the first step is stopped at the left end and the
    // fourth at the right. A null price stands for a ship already owned, whose price panel must be
    // hidden.
    const Step steps[] = {{-1, 0, nullptr}, {1, 1, "300"}, {1, 2, "800"}, {1, 2, "800"}, {-1, 1, "300"}};
    for (const Step& st : steps) {
        s.ChangePlayer(st.step);
        SCOPED_TRACE(st.ship);
        EXPECT_EQ(s.naveIndex, st.ship);
        EXPECT_EQ(ShownShip(), st.ship);
        EXPECT_EQ(PriceShown(), st.price != nullptr);
        if (st.price) {
            EXPECT_EQ(s.costCoinText->text, st.price);
        }
    }
    EXPECT_EQ(Plays("UI", "scroll_ui"), scrolls + 5) << "a press at either end still sounds";
}

TEST_F(Hangar, TheSavedShipIsShownAndAnOutOfRangeOneFallsBackToTheFirst) {
    struct Case {
        int stored, shown;
    };
    // Three ships give the valid indexes 0 to 2, so 7 lies past the end and -1 before the start.
    for (const Case& c : {Case{2, 2}, Case{7, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.stored);
        Store({{"NaveSelected", c.stored}});
        Open(kHangar);
        // Loading between Open and the step puts the stored index in progress() before the frame
        // after which the ship is checked.
        progress().LoadData();  // as the app reads it at start-up
        rt.Step();
        EXPECT_EQ(ShownShip(), c.shown);
    }
}

TEST_F(Hangar, ALaunchWithEnoughPaysSavesAndTakesOffToTheGame) {
    struct Case {
        const char* what;
        int ship, coins;
        int coinsAfter;
    };
    // Each case uses another ship, because a launch sets the price of the ship flown to 0 and a
    // second launch of it would have nothing to pay. The sums are 300 - 300 = 0 and 1000 - 800 =
    // 200.
    const Case cases[] = {
        {"a new player's own ship", 0, 0, 0},
        {"a ship bought with exactly its price", 1, 300, 0},
        {"a ship bought with coins to spare", 2, 1000, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuTiendaController& s = OpenHangar();
        progress().Coins = c.coins;
        progress().Energy = 5;
        // ChangePlayer takes a step, not an index, and the hangar may open on the ship an earlier
        // case saved. The difference reaches the wanted ship from wherever it starts: from ship 1
        // to ship 2 it is 1.
        s.ChangePlayer(c.ship - s.naveIndex);
        // Counted before both presses, so the single extra commit expected below covers the two of
        // them together.
        const int commits = rt.prefs().commits();
        s.StartRun();
        s.StartRun();  // a second press while it takes off pays nothing more
        EXPECT_EQ(rt.prefs().commits(), commits + 1) << "the coins, the energy and the ship saved as one";
        EXPECT_EQ(progress().Coins, c.coinsAfter);
        EXPECT_EQ(Stored("Coins"), c.coinsAfter);
        EXPECT_EQ(Stored("Energy"), 4);
        EXPECT_EQ(Stored("NaveCost" + std::to_string(c.ship)), 0) << "owned from now on";
        EXPECT_EQ(Stored("NaveSelected"), c.ship);
        EXPECT_EQ(ActiveScene(), kHangar) << "the take-off plays first";
        // Must be an ASSERT: the next line goes through the game controller's instance, which is
        // only of use once the game scene has been reached.
        ASSERT_TRUE(RunUntilScene(kGame, 5));
        EXPECT_EQ(game::GameController::instance->playerScript->gameObject().name(),
                  std::string(c.ship == 0   ? "Falcon"
                              : c.ship == 1 ? "Viper"
                                            : "Nova"));
    }
}

TEST_F(Hangar, ALaunchWithTooLittlePaysNothingAndSaysWhatIsShort) {
    struct Case {
        const char* what;
        int coins, energy;
        bool noCoins, noEnergy;
    };
    // Ship 1 costs 300. 250 coins fall short of it, while exactly 300 are enough, so in the second
    // case energy alone holds the launch back. With both short, both windows have to open.
    const Case cases[] = {
        {"coins short of the price", 250, 5, true, false},
        {"no energy", 300, 0, false, true},
        {"both", 250, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same amounts go into the store and, below, into progress(), so a refused launch that
        // altered either one would show.
        Store({{"Coins", c.coins}, {"Energy", c.energy}});
        MenuTiendaController& s = OpenHangar();
        progress().Coins = c.coins;
        progress().Energy = c.energy;
        s.ChangePlayer(1);  // priced 300
        s.StartRun();
        EXPECT_EQ(progress().Coins, c.coins);
        EXPECT_EQ(progress().Energy, c.energy);
        EXPECT_EQ(Stored("Coins"), c.coins);
        EXPECT_EQ(Stored("Energy"), c.energy);
        // The price still standing at 300 shows that the ship did not become owned.
        EXPECT_EQ(progress().NaveCost[1], 300);
        EXPECT_EQ(Shown(s.windowNoEnoughCoins), c.noCoins);
        EXPECT_EQ(Shown(s.windowNoEnoughButtonEnergy), c.noEnergy);
        EXPECT_FALSE(Shown(s.ButtonGetCoinsNoEnoughPanel)) << "no video is ready to offer";
        EXPECT_FALSE(Shown(s.ButtonGetCoinsGetEnergyPanel));
        // Gives a take-off that should not have begun time to leave the hangar.
        rt.RunFor(2);
        EXPECT_EQ(ActiveScene(), kHangar);
    }
}

TEST_F(Hangar, TheBackButtonClosesTheWindowOnTopThenLeaves) {
    MenuTiendaController& s = OpenHangar();
    // With neither coins nor energy, one launch opens both windows, which gives the back button a
    // stack of two to work through.
    progress().Coins = 0;
    progress().Energy = 0;
    s.ChangePlayer(1);
    s.StartRun();
    // The press is only handled in a frame, so each one is followed by a step before anything is
    // checked.
    const auto back = [this] {
        Input::PressBack();
        rt.Step();
    };
    back();
    EXPECT_FALSE(Shown(s.windowNoEnoughButtonEnergy)) << "the window opened last, on top, closes first";
    EXPECT_TRUE(Shown(s.windowNoEnoughCoins));
    back();
    EXPECT_FALSE(Shown(s.windowNoEnoughCoins));
    EXPECT_EQ(ActiveScene(), kHangar);
    back();
    EXPECT_TRUE(RunUntilScene(3));
}

TEST_F(Hangar, ABoosterBoughtWithItsExactPriceIsSavedAndSoldOnce) {
    MenuTiendaController& s = OpenHangar();
    // Exactly the price, so that the purchase must leave 0 and the next booster cannot be paid
    // for.
    progress().Coins = s.boosterShieldCost;
    const int commits = rt.prefs().commits();
    s.ButtonBoosterShield();
    EXPECT_EQ(progress().Coins, 0);
    EXPECT_EQ(Stored("Coins"), 0) << "saved at once";
    EXPECT_TRUE(progress().BoosterShield);
    EXPECT_EQ(Stored("BoosterShield"), 1) << "what was paid for is kept with the coins";
    EXPECT_EQ(rt.prefs().commits(), commits + 1) << "coins and booster saved as one";
    const auto* access = s.ButtonShield->GetComponent<game::BoosterButtonAccess>();
    EXPECT_FALSE(s.ButtonShield->GetComponent<Button>()->interactable);
    EXPECT_EQ(s.ButtonShield->GetComponent<Image>()->sprite, s.ButtonBoosterSprite[1]);
    EXPECT_TRUE(access->check->activeSelf());
    EXPECT_FALSE(access->priceObject->activeSelf());
    EXPECT_EQ(Plays("UI", "PowerUps"), 1);

    s.ButtonBoosterPowerUp();
    EXPECT_FALSE(progress().BoosterPowerUp) << "no coins left";
    EXPECT_TRUE(Shown(s.windowNoEnoughCoins));

    // Back to level select and in again, without launching: the shield is still bought.
    progress().Coins = 1000;
    OpenHangar().ButtonBoosterShield();
    EXPECT_EQ(progress().Coins, 1000) << "a booster held is not sold again";
    EXPECT_FALSE(shop().ButtonShield->GetComponent<Button>()->interactable);
}

TEST_F(Hangar, BoostersBoughtHereReachTheLevelRun) {
    MenuTiendaController& s = OpenHangar();
    progress().Coins = 5000;
    // The four purchase methods share one signature, so a list of member pointers can call them in
    // turn on the same controller.
    for (auto buy : {&MenuTiendaController::ButtonBoosterPowerUp, &MenuTiendaController::ButtonBoosterShield,
                     &MenuTiendaController::ButtonBoosterLaser, &MenuTiendaController::ButtonBoosterBot})
        (s.*buy)();
    s.ChangePlayer(2);
    s.StartRun();
    ASSERT_TRUE(RunUntilScene(kGame, 5));
    // The scene becomes active before the run does, so the wait goes on until play has begun. The
    // instance is tested first because the condition may be asked before a controller exists.
    ASSERT_TRUE(
        rt.RunUntil([] { return game::GameController::instance && game::GameController::instance->gameIsActive; }, 10));
    const game::GameController& run = *game::GameController::instance;
    EXPECT_EQ(run.playerScript->gameObject().name(), "Nova");
    EXPECT_EQ(game::PlayerShooting::instance->weaponPower(), 2);
    EXPECT_TRUE(run.playerScript->shield->GetComponent<Animator>()->GetBool("BoosterShield"));
    EXPECT_TRUE(run.LaserButtom->activeSelf());
    EXPECT_TRUE(progress().BoosterBot);
}

TEST_F(Hangar, AVideoRewardIsAddedSavedAndAnnounced) {
    MenuTiendaController& s = OpenHangar();
    progress().Coins = 10;
    // Puts the 10 coins in the store first, so that the 60 found there afterwards can only come
    // from the reward's own save.
    progress().SaveCoin();
    progress().RewardsVideoReceiveMoney(50);
    EXPECT_EQ(progress().Coins, 60);
    EXPECT_EQ(Stored("Coins"), 60);
    EXPECT_TRUE(Shown(s.windowObtainedCoinsOrEnergy));
    EXPECT_TRUE(Shown(s.iconoMoneda));
    EXPECT_FALSE(Shown(s.iconoEnergia));
    EXPECT_EQ(s.obtainedPanelMessaje->text, "50");
    EXPECT_EQ(s.coinsText->text, "60");

    progress().RewardsVideoReceiveEnergy(10);
    // Energy is not set in this test: the 15 is the 5 that a new player starts with plus the 10 of
    // the reward. The second reward must also swap the icons the first one left showing.
    EXPECT_EQ(Stored("Energy"), 15);
    EXPECT_TRUE(Shown(s.iconoEnergia));
    EXPECT_FALSE(Shown(s.iconoMoneda));
    EXPECT_EQ(s.energyText->text, "15");
}

TEST_F(Hangar, AVideoThatPaysWithTheHangarClosedIsStillPaid) {
    OpenHangar();
    rt.LoadScene(kGame);
    rt.Step();
    // Read after the game scene has loaded, so that only the reward lies between this amount and
    // the one stored.
    const int coins = progress().Coins;
    progress().RewardsVideoReceiveMoney(20);
    EXPECT_EQ(Stored("Coins"), coins + 20);
}

TEST_F(Hangar, WithoutAReadyVideoNoOfferIsShown) {
    MenuTiendaController& s = OpenHangar();
    rt.Step();
    EXPECT_FALSE(Shown(s.ButtonGetCoins));
    EXPECT_FALSE(Shown(s.ButtonGetEnergy));
    // Calls the button's method although the button is hidden, since the method itself must also
    // refuse to open the window.
    s.GetCoinsButton();
    EXPECT_FALSE(Shown(s.windowGetCoins));
}

// A video's coins or energy on top of an amount near the largest stop there,
// and are saved so, instead of wrapping round to a debt.
TEST_F(Hangar, VideoRewardsStopAtTheLargestAmount) {
    MenuTiendaController& s = OpenHangar();
    // 20 more coins would pass the limit by 15, while energy already sits on it, so both
    // approaching and starting at the limit are covered.
    progress().Coins = INT_MAX - 5;
    progress().Energy = INT_MAX;
    s.ShowGetCoins(20);
    s.ShowGetEnergy(10);
    EXPECT_EQ(progress().Coins, INT_MAX);
    EXPECT_EQ(progress().Energy, INT_MAX);
    EXPECT_EQ(Stored("Coins"), INT_MAX);
    EXPECT_EQ(Stored("Energy"), INT_MAX);
}

}  // namespace
