#include "data/currency/currency_item.h"
#include "data/currency/currency_manager.h"
#include "play/player.h"
#include "rover/race/race_failure.h"
#include "rover/race/rover_black_box.h"
#include "ui/top_panel/top_panel.h"
#include "ui/windows/ui_manager.h"
#include "world/loot/energy_loot_obst.h"
#include "world/track/track_controller.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using Engine::Key;
using Engine::Vec2;
using GameCurrency::CurrencyManager::GetCurrency;
using Physics::RoverBlackBox;
using Track::TrackController;

constexpr char kOffer[] = "ContinueFromCheckPoint/RespawnForCrystal";
/// The second mission's checkpoint stands here.
constexpr float kCheckpointX = 166;

int Crystals() {
    return GetCurrency(CurrencyTypes::CRYSTALS).Balance().Value();
}

int Coins() {
    return GetCurrency(CurrencyTypes::COINS).Balance().Value();
}

float CockpitX() {
    return RoverBlackBox::Instance()->CockpitPosition.Value().x;
}

float Energy() {
    return RoverBlackBox::Instance()->RealEnergy.Value();
}

TrackController& TheTrack() {
    return *TrackController::Instance();
}

/// The second mission, the first with a checkpoint, raced by a new player who got there by playing: the first win, the
/// garage's lesson, and the cargo dragged on.
class Checkpoint : public Player {
protected:
    void SetUp() override {
        Player::SetUp();
        WinTheFirstMissionOnTheThrottle();
        FollowTheWheelLesson();
        PutTheCargoOnTheGrid();
        Tap("Play");
        WaitForState(WAITING_RUN, 30);
        WaitUntilGone("LoadingScreen");
        RunFor(1);
        ASSERT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m2");
    }

    /// Holds the throttle past the checkpoint, and on for `beyond` seconds more.
    void PassTheCheckpoint(double beyond, Target::Line at = Target::Line::current()) {
        PressKey(Key::Right);
        if (!RunUntil([] { return TheTrack().HasActiveCheckpoint(); }, 40)) {
            Fail({"The checkpoint", at}, "was never reached; the rover is at x = " + std::to_string(CockpitX()));
        }
        RunFor(0.3);
        Screenshot("checkpoint_reached");
        RunFor(beyond);
        ReleaseKey(Key::Right);
        if (State() != GAME_RUNING) Fail({"The race", at}, "is in " + Engine::EnumName(State()));
    }

    /// Gives up from the pause window, and waits for the offer after the headline.
    void GiveUp(Target::Line at = Target::Line::current()) {
        Tap("Pause");
        TapWhenReady("Pause/ToMenu");
        if (State() != WAITING_CHECKPOINT) Fail({"Giving up", at}, "led to " + Engine::EnumName(State()));
        WaitFor(kOffer, 5);
    }

    bool ShowsCoinCounter() {
        const auto* slot = UI::UIManager::Instance()->TopPanel().GetCurrencySlotPosition(CurrencyTypes::COINS);
        return slot && IsVisible(slot->Owner());
    }

    void ExpectTheRaceEnded(const std::string& reason) {
        WaitFor("RaceStats/FastRestart", 10);
        RunFor(1.5);
        EXPECT_EQ(TextOf("RaceStats/Reason"), reason);
        EXPECT_FALSE(IsVisible("ContinueFromCheckPoint"));
        EXPECT_FALSE(TheTrack().HasActiveCheckpoint());
    }
};

// Three crystals buy the rest of the race: they are taken once, at once and in the stored profile too, and the rover
// is rebuilt on the checkpoint with the charge it had there, ready to drive on.
TEST_F(Checkpoint, ThreeCrystalsRebuildTheRoverAtTheCheckpointWithItsChargeThere) {
    PassTheCheckpoint(2);
    const float snapshot = TheTrack().CPSaveData().Energy;
    ASSERT_GT(CockpitX(), kCheckpointX + 10);
    ASSERT_LT(Energy(), snapshot) << "the drive past it spent some";
    GiveUp();
    RunFor(0.5);
    Screenshot("checkpoint_offer");
    const int crystals = Crystals();
    ASSERT_GE(crystals, 3) << "a new player has enough";

    Tap(kOffer);
    if (CanTap(kOffer)) Tap(kOffer);
    EXPECT_EQ(Crystals(), crystals - 3);
    WaitForState(WAITING_RUN, 5);
    RunFor(1);
    EXPECT_EQ(Crystals(), crystals - 3);
    EXPECT_FALSE(IsVisible("ContinueFromCheckPoint"));
    EXPECT_NEAR(CockpitX(), kCheckpointX, 6) << "on the checkpoint's level ground";
    EXPECT_FLOAT_EQ(Energy(), snapshot);
    Screenshot("checkpoint_continued");

    PressKey(Key::Right);
    RunFor(2);
    EXPECT_EQ(State(), GAME_RUNING);
    EXPECT_GT(CockpitX(), kCheckpointX + 8);
    EXPECT_LT(Energy(), snapshot);
    ReleaseKey(Key::Right);

    Restart();
    RunFor(1);
    EXPECT_EQ(Crystals(), crystals - 3);
}

// A video buys the continue as well, and costs no crystals; the offer's countdown waits for it to end.
TEST_F(Checkpoint, AVideoWatchedToItsEndBuysTheContinue) {
    PassTheCheckpoint(0);
    GiveUp();
    const int crystals = Crystals();
    RunFor(3);
    Tap("ContinueFromCheckPoint/RespawnForAd");
    RunFor(0.5);
    EXPECT_TRUE(ShowsText("No advert in this version"));
    Screenshot("checkpoint_offer_video");
    WaitForState(WAITING_RUN, 5);
    RunFor(1);
    EXPECT_EQ(Crystals(), crystals);
    EXPECT_NEAR(CockpitX(), kCheckpointX, 6);
}

// The coins picked up between the checkpoint and the failure lie on the track again after the continue, and each coin
// is paid once: the wallet, now and as stored, gains what the results count. The coin counter stays with the race
// screen after the continue, as in a fresh race.
TEST_F(Checkpoint, CoinsPickedUpAgainAfterAContinueArePaidOnce) {
    const int coins = Coins();
    PassTheCheckpoint(3);
    const int beforeCheckpoint = TheTrack().CPSaveData().CollectedRaceCoins;
    ASSERT_GT(TheTrack().GetCollectedCurrency(CurrencyTypes::COINS), beforeCheckpoint) << "some lie past it";
    EXPECT_TRUE(ShowsCoinCounter());
    GiveUp();
    Tap(kOffer);
    WaitForState(WAITING_RUN, 5);
    RunFor(1);
    EXPECT_TRUE(ShowsCoinCounter());
    EXPECT_EQ(Coins(), coins + beforeCheckpoint) << "what lies on the track again is not owed";

    PressKey(Key::Right);
    RunFor(4);
    ReleaseKey(Key::Right);
    EXPECT_TRUE(ShowsCoinCounter());
    const int collected = TheTrack().GetCollectedCurrency(CurrencyTypes::COINS);
    ASSERT_GT(collected, beforeCheckpoint) << "picked up once more";
    EXPECT_EQ(Coins(), coins + collected);
    Screenshot("checkpoint_continued_coins");
    GiveUp();
    TapKey(Key::Escape);
    ExpectTheRaceEnded("Mission abandoned");
    EXPECT_TRUE(ShowsText(std::to_string(collected) + "/"));
    EXPECT_EQ(Coins(), coins + collected);

    Restart();
    RunFor(1);
    EXPECT_EQ(Coins(), coins + collected);
}

// What the rover took before the checkpoint is in the checkpoint's coin count and charge: after a continue it stays
// taken, also for a rover that backs up over the ground it has driven, so that no coin is paid twice and no energy
// pickup charges the battery twice.
TEST_F(Checkpoint, WhatWasTakenBeforeTheCheckpointStaysTakenAfterAContinue) {
    const int coins = Coins();
    PassTheCheckpoint(0);
    const int beforeCheckpoint = TheTrack().CPSaveData().CollectedRaceCoins;
    ASSERT_GT(beforeCheckpoint, 0);
    GiveUp();
    Tap(kOffer);
    WaitForState(WAITING_RUN, 5);
    RunFor(1);
    for (const auto& battery : TheTrack().TrackObjectsController()->LootEnergyList) {
        if (battery->Owner().Position().x < kCheckpointX) {
            EXPECT_FALSE(battery->IsActive()) << "the battery at x = " << battery->Owner().Position().x;
        }
    }

    PressKey(Key::Left);
    RunFor(8);
    ReleaseKey(Key::Left);
    ASSERT_LT(CockpitX(), kCheckpointX - 30) << "backed up past coins taken before";
    EXPECT_EQ(TheTrack().GetCollectedCurrency(CurrencyTypes::COINS), beforeCheckpoint);
    EXPECT_EQ(Coins(), coins + beforeCheckpoint);
}

// The back key turns the offer down: the race ends as the player asked, and nothing is paid.
TEST_F(Checkpoint, DecliningEndsTheRaceAndCostsNothing) {
    PassTheCheckpoint(0);
    GiveUp();
    const int crystals = Crystals();
    TapKey(Key::Escape);
    EXPECT_EQ(State(), FAIL);
    ExpectTheRaceEnded("Mission abandoned");
    EXPECT_EQ(Crystals(), crystals);
    Screenshot("checkpoint_declined");

    Restart();
    RunFor(1);
    EXPECT_EQ(Crystals(), crystals);
}

// A battery run empty after the checkpoint brings the offer too, once the refuel is turned down. Left alone, it stands
// for its countdown and then ends the race for the empty battery.
TEST_F(Checkpoint, UnansweredTheCountdownEndsTheRaceForItsOwnReason) {
    PassTheCheckpoint(0);
    // Rocks to and fro on the stretch about the checkpoint, whose pickups are taken already.
    for (int rock = 0; rock < 20 && !IsVisible("FuelEmptyProposal"); ++rock) {
        HoldKey(Key::Left, 2);
        HoldKey(Key::Right, 2);
        ASSERT_GT(CockpitX(), 120);
        ASSERT_LT(CockpitX(), 230);
    }
    ASSERT_TRUE(IsVisible("FuelEmptyProposal"));
    Tap("FuelEmptyProposal/Button");
    TapWhenReady("PopRefuelEnergy/Close");
    WaitFor([] { return State() == WAITING_CHECKPOINT; }, 2);
    // First the headline says why the race would end.
    RunFor(1);
    Screenshot("checkpoint_headline_out_of_energy");
    WaitFor(kOffer, 5);
    const int crystals = Crystals();

    RunFor(4.5);
    EXPECT_EQ(State(), WAITING_CHECKPOINT) << "the offer stands for its five seconds";
    EXPECT_TRUE(CanTap(kOffer));
    WaitFor([] { return State() != WAITING_CHECKPOINT; }, 1.5);
    ExpectTheRaceEnded("Out of energy");
    EXPECT_EQ(Crystals(), crystals);
}

// The checkpoint stays for more continues, each paid in turn, until the crystals run short. Then the pop-up tells how
// many are missing, and the countdown holds under it; once it is closed, the offer stands its full time again.
TEST_F(Checkpoint, TooFewCrystalsBringTheShortageAndHoldTheCountdown) {
    PassTheCheckpoint(0);
    for (int crystals = Crystals(); crystals >= 3; crystals -= 3) {
        GiveUp();
        Tap(kOffer);
        ASSERT_EQ(Crystals(), crystals - 3);
        WaitForState(WAITING_RUN, 5);
        RunFor(1);
    }
    const int crystals = Crystals();
    ASSERT_LT(crystals, 3);
    GiveUp();
    // Late in the countdown, so that its fresh start afterwards shows.
    RunFor(3);
    Tap(kOffer);
    WaitFor("PopUpNotEnoughResources/Propose", 2);
    const std::string missing = GameCurrency::CurrencyItem(3 - crystals, CurrencyTypes::CRYSTALS)
                                    .GetFormattedValue(CurrencyIconPosition::Right);
    EXPECT_EQ(TextOf("PopUpNotEnoughResources/Propose"), "You need " + missing + " more. Visit the shop?");
    RunFor(0.5);
    Screenshot("checkpoint_too_dear");
    RunFor(10);
    EXPECT_EQ(State(), WAITING_CHECKPOINT);
    EXPECT_EQ(Crystals(), crystals);

    Tap("PopUpNotEnoughResources/Close");
    WaitUntilGone("PopUpNotEnoughResources", 2);
    RunFor(4);
    EXPECT_EQ(State(), WAITING_CHECKPOINT) << "from the full time again";
    WaitFor([] { return State() != WAITING_CHECKPOINT; }, 2);
    ExpectTheRaceEnded("Mission abandoned");
    EXPECT_EQ(Crystals(), crystals);
}

// A rover lost on the track after the checkpoint, as in a pit or a pool, is offered the continue with the loss named.
TEST_F(Checkpoint, ALossOnTheTrackAfterTheCheckpointIsOfferedTheContinue) {
    PassTheCheckpoint(1);
    RequestRaceFail(RaceEndReason::CriticalAltitudeDown);
    RunFrames(2);
    EXPECT_EQ(State(), WAITING_CHECKPOINT);
    WaitFor(kOffer, 5);
    RunFor(1);
    EXPECT_TRUE(IsVisible(kOffer));
    EXPECT_FALSE(IsVisible("RaceStats/FastRestart"));
}

// The checkpoint outlives the continue it paid for: a later loss, giving up included, is offered it again, and each
// continue costs the same three crystals and starts from the same checkpoint.
TEST_F(Checkpoint, EachLossAfterAContinueIsOfferedTheSameCheckpointAtTheSamePrice) {
    PassTheCheckpoint(1);
    const int crystals = Crystals();
    for (int paid = 1; paid <= 2; ++paid) {
        SCOPED_TRACE(paid);
        GiveUp();
        ASSERT_TRUE(CanTap(kOffer));
        Tap(kOffer);
        EXPECT_EQ(Crystals(), crystals - 3 * paid);
        WaitForState(WAITING_RUN, 5);
        RunFor(0.5);
        EXPECT_NEAR(CockpitX(), kCheckpointX, 6);
        EXPECT_TRUE(TheTrack().HasActiveCheckpoint());
    }
}

}  // namespace
}  // namespace Testing
