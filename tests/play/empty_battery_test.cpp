#include "data/currency/currency_manager.h"
#include "engine/scene/time.h"
#include "play/player.h"
#include "rover/race/rover_black_box.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using Engine::Key;
using GameCurrency::CurrencyManager::GetCurrency;
using Physics::RoverBlackBox;

int Crystals() {
    return GetCurrency(CurrencyTypes::CRYSTALS).Balance().Value();
}

float Energy() {
    return RoverBlackBox::Instance()->RealEnergy.Value();
}

float MaxEnergy() {
    return RoverBlackBox::Instance()->MaxEnergy.Value();
}

class EmptyBattery : public Player {
protected:
    void SetUp() override {
        Player::SetUp();
        WaitForState(WAITING_RUN);
        WaitUntilGone("LoadingScreen");
        RunFor(1);
    }

    /// Rocks the rover to and fro on the level ground of the start, far from any pickup, until the battery is empty
    /// and the race screen offers what can still be done.
    void DrainTheBattery(Target::Line at = Target::Line::current()) {
        for (int rock = 0; rock < 20 && !IsVisible("FuelEmptyProposal"); ++rock) {
            HoldKey(Key::Right, 1.8);
            HoldKey(Key::Left, 2.2);
            const float x = RoverBlackBox::Instance()->CockpitPosition.Value().x;
            if (x < -20 || x > 10) Fail({"The rover", at}, "left the level start, at x = " + std::to_string(x));
        }
        if (!IsVisible("FuelEmptyProposal")) Fail({"FuelEmptyProposal", at}, "never came");
        EXPECT_LE(Energy(), 0);
        EXPECT_EQ(State(), GAME_RUNING);
    }

    /// The panel's own offer, when the rover has not been refuelled yet.
    void OpenTheRefuelOffer() {
        DrainTheBattery();
        EXPECT_EQ(TextOf("FuelEmptyProposal/Button"), "Recharge");
        Screenshot("empty_battery_panel");
        Tap("FuelEmptyProposal/Button");
        WaitFor("PopRefuelEnergy/Cost", 2);
        RunFor(0.5);
        EXPECT_EQ(TextOf("PopRefuelEnergy/AdOffer/Factor"), "+ 30%");
        EXPECT_EQ(TextOf("PopRefuelEnergy/CrystalOffer/Factor"), "+ 60%");
        EXPECT_EQ(State(), GAME_RUNING) << "the offer does not pause the race";
    }

    /// Drives on with the charge that the refuel gave: backwards, so as to stay on the level start.
    void DriveOn() {
        const float x = RoverBlackBox::Instance()->CockpitPosition.Value().x;
        const float charge = Energy();
        HoldKey(Key::Left, 2);
        EXPECT_LT(RoverBlackBox::Instance()->CockpitPosition.Value().x, x - 2);
        EXPECT_LT(Energy(), charge);
        EXPECT_FALSE(IsVisible("FuelEmptyProposal"));
    }

    void ExpectTheRaceLostToAnEmptyBattery() {
        WaitFor("RaceStats/FastRestart", 10);
        RunFor(1.5);
        EXPECT_EQ(TextOf("RaceStats/Reason"), "Out of energy");
        EXPECT_TRUE(IsVisible("RaceStats/Cause/Icon"));
    }
};

// The advert stands behind a toast for two seconds of real time, and then fills the battery to 30 % of its size. The
// rover refuels only once, so the next empty battery only ends the race.
TEST_F(EmptyBattery, AnAdvertRechargesOnceAndTheNextEmptyBatteryEndsTheRace) {
    OpenTheRefuelOffer();
    ExpectTextsFitEveryScreen();
    Screenshot("refuel_offer");
    const int crystals = Crystals();

    Tap("PopRefuelEnergy/Ad");
    RunFor(0.5);
    EXPECT_TRUE(ShowsText("No advert in this version"));
    EXPECT_FALSE(CanTap("PopRefuelEnergy/Cost")) << "the advert holds off the other offer";
    EXPECT_LE(Energy(), 0);
    Screenshot("refuel_advert_playing");
    RunFor(1.7);
    EXPECT_FLOAT_EQ(Energy(), MaxEnergy() * 0.3f);
    EXPECT_EQ(Crystals(), crystals);
    WaitUntilGone("PopRefuelEnergy", 2);
    EXPECT_TRUE(ShowsText("Recharged!"));
    Screenshot("refuel_advert_paid");
    EXPECT_EQ(State(), GAME_RUNING);
    DriveOn();

    DrainTheBattery();
    EXPECT_EQ(TextOf("FuelEmptyProposal/Button"), "OK");
    Screenshot("empty_battery_panel_ok");
    Tap("FuelEmptyProposal/Button");
    EXPECT_FALSE(IsVisible("PopRefuelEnergy"));
    ExpectTheRaceLostToAnEmptyBattery();
    Screenshot("empty_battery_results");
}

// Six crystals fill 60 %, at once; a second click while the pop-up closes does not pay again, and the spend is stored.
TEST_F(EmptyBattery, SixCrystalsRechargeAndAreTakenOnce) {
    OpenTheRefuelOffer();
    const int crystals = Crystals();
    ASSERT_GE(crystals, 6) << "a new player has enough";

    Tap("PopRefuelEnergy/Cost");
    if (CanTap("PopRefuelEnergy/Cost")) Tap("PopRefuelEnergy/Cost");
    EXPECT_FLOAT_EQ(Energy(), MaxEnergy() * 0.6f);
    EXPECT_EQ(Crystals(), crystals - 6);
    WaitUntilGone("PopRefuelEnergy", 2);
    EXPECT_EQ(Crystals(), crystals - 6);
    DriveOn();

    Restart();
    RunFor(1);
    EXPECT_EQ(Crystals(), crystals - 6);
}

// Closing the offer accepts the empty battery: the race ends at once, and nothing is paid.
TEST_F(EmptyBattery, TurningTheOfferDownEndsTheRace) {
    OpenTheRefuelOffer();
    const int crystals = Crystals();

    Tap("PopRefuelEnergy/Close");
    WaitUntilGone("PopRefuelEnergy", 2);
    EXPECT_NE(State(), GAME_RUNING);
    EXPECT_FALSE(IsVisible("FuelEmptyProposal"));
    ExpectTheRaceLostToAnEmptyBattery();
    EXPECT_EQ(Crystals(), crystals);
    EXPECT_LE(Energy(), 0);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

// Leaving the window while the offer is open pauses the race under it. Turning the offer down then cannot end a paused
// race, but the player is not left stranded: after the pause the panel still offers the way out.
TEST_F(EmptyBattery, AnOfferTurnedDownDuringAPauseCanBeTurnedDownAgainAfterIt) {
    OpenTheRefuelOffer();
    Focus(false);
    Focus(true);
    EXPECT_EQ(State(), PAUSE);
    RunFor(0.5);
    Tap("PopRefuelEnergy/Close");
    WaitUntilGone("PopRefuelEnergy", 2);
    EXPECT_EQ(State(), PAUSE);

    TapWhenReady("Pause/Continue");
    EXPECT_EQ(State(), GAME_RUNING);
    RunFor(1);
    EXPECT_LE(Energy(), 0);
    ASSERT_TRUE(CanTap("FuelEmptyProposal/Button"));
    Tap("FuelEmptyProposal/Button");
    TapWhenReady("PopRefuelEnergy/Close");
    ExpectTheRaceLostToAnEmptyBattery();
}

}  // namespace
}  // namespace Testing
