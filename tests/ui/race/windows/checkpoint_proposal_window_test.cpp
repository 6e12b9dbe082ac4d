#include "ui/race/windows/checkpoint_proposal_window.h"

#include "core/settings.h"
#include "data/service/local_service.h"
#include "economy/shortage/pop_up_not_enough_resources.h"
#include "engine/scene/time.h"
#include "sdk/start_sdk.h"
#include "ui/kit/kit.h"
#include "ui/race/windows/race_window_test.h"
#include "ui/windows/race_stats_window_config.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;
using testing::ElementsAre;

/// The headline's way in and out, and its stay between; the offer comes after.
constexpr double kUntilOffer = 3.5;

class CheckpointProposalTest : public RaceWindowTest {
protected:
    void SetUp() override {
        RaceWindowTest::SetUp();
        GiveCrystals(10);
    }

    static void GiveCrystals(int amount) {
        SetBalance(CurrencyTypes::CRYSTALS, amount);
        Backend::LocalService::SetCurrency({amount, CurrencyTypes::CRYSTALS});
    }

    /// The race fails with a checkpoint behind it, and the race mode stops time and asks.
    CheckpointProposalWindow& Fail(RaceEndReason reason) {
        if (reason == RaceEndReason::FuelEmpty) {
            Game().SetGameState(FUEL_EMPTY);
        } else {
            Game().SetGameState(FAIL, std::make_shared<GameModes::FailStateContext>(reason));
        }
        Game().SetGameState(WAITING_CHECKPOINT);
        Engine::Time::SetScale(0);
        auto config = std::make_shared<RaceStatsWindowConfig>();
        config->EndReason = reason;
        states.clear();
        failure.reset();
        return Open<CheckpointProposalWindow>(UiWindows::ContinueFromCheckPoint, config);
    }

    void WaitForOffer() { WaitFor("ContinueFromCheckPoint/RespawnForCrystal", kUntilOffer + 1); }
};

TEST_F(CheckpointProposalTest, PayingThreeCrystalsGoesOnFromTheCheckpoint) {
    GiveCrystals(3);
    Fail(RaceEndReason::PilotDown);
    WaitForOffer();
    EXPECT_EQ(TextOf("ContinueFromCheckPoint/Proposal"), "Continue from the checkpoint?");
    Tap("ContinueFromCheckPoint/RespawnForCrystal");
    Settle();
    EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, IN_GAME_SCENE));
    EXPECT_FALSE(IsOpen(UiWindows::ContinueFromCheckPoint));
    EXPECT_EQ(Balance(CurrencyTypes::CRYSTALS), 0);
    EXPECT_EQ(Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::CRYSTALS).count, 0);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(CheckpointProposalTest, WithoutAnAnswerTheRaceEndsForItsOwnReason) {
    struct Case {
        RaceEndReason reason;
        GameModeState end;
    };
    for (const Case& c : {Case{RaceEndReason::PilotDown, FAIL}, Case{RaceEndReason::FuelEmpty, FUEL_EMPTY},
                          Case{RaceEndReason::PilotGaveUp, FAIL}}) {
        SCOPED_TRACE(Engine::EnumName(c.reason));
        FakeGameModes::EnterRace();
        Fail(c.reason);
        WaitForOffer();
        // The offer stands for its time, and not longer.
        RunFor(4.5);
        EXPECT_TRUE(IsOpen(UiWindows::ContinueFromCheckPoint));
        WaitFor([&] { return !states.empty(); }, 1.5);
        Settle();
        EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, c.end));
        if (c.end == FAIL) {
            EXPECT_EQ(failure, c.reason);
        }
        EXPECT_FALSE(IsOpen(UiWindows::ContinueFromCheckPoint));
    }
}

// The offer opens solid over the stilled race, and its time starts only once it stands whole: a player who reads it
// as it settles loses none of the five seconds.
TEST_F(CheckpointProposalTest, TheOfferIsSolidAsItOpensAndItsTimeStartsOnceItStandsWhole) {
    Fail(RaceEndReason::PilotDown);
    WaitForOffer();
    Engine::Object& offer = Find("ContinueFromCheckPoint/Offer");
    const auto& ring = Find<Engine::Image>("ContinueFromCheckPoint/Offer/Body/Countdown/Ring");
    ASSERT_GT(offer.LocalScale().x, 1.01f) << "caught as it settles";
    EXPECT_EQ(offer.Get<Engine::CanvasGroup>()->Alpha(), 1);
    WaitFor([&] { return offer.LocalScale().x <= 1; }, 1);
    EXPECT_EQ(ring.FillAmount(), 1) << "no time has run while the offer settled";
    RunFor(4.8);
    EXPECT_TRUE(states.empty());
    WaitFor([&] { return !states.empty(); }, 1);
    EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, FAIL));
}

// What shows takes its tap: a click that comes with no pointer motion before it, down and up in one frame, pays for
// the continue in any frame of the offer's settling, and not only once the pointer has rested on the button.
TEST_F(CheckpointProposalTest, TheCrystalButtonTakesATapAtOnceWhileTheOfferSettles) {
    for (const int frames : {0, 1, 3, 6, 12, 30}) {
        SCOPED_TRACE(frames);
        FakeGameModes::EnterRace();
        GiveCrystals(10);
        Fail(RaceEndReason::MissingCargoOrPackage);
        WaitForOffer();
        RunFrames(frames);
        const Engine::Vec2 at = CentreOf("ContinueFromCheckPoint/RespawnForCrystal");
        using enum Engine::InputEvent::Kind;
        for (const auto kind : {PointerMove, PointerDown, PointerUp})
            Engine::Input::Post({.kind = kind, .position = at});
        RunFrames(1);
        EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, IN_GAME_SCENE));
        EXPECT_EQ(Balance(CurrencyTypes::CRYSTALS), 7);
        Settle();
    }
}

TEST_F(CheckpointProposalTest, TheBackKeyDeclinesAtOnceEvenDuringTheHeadline) {
    for (const bool duringHeadline : {true, false}) {
        SCOPED_TRACE(duringHeadline ? "headline" : "offer");
        FakeGameModes::EnterRace();
        Fail(RaceEndReason::MissingCargoOrPackage);
        if (!duringHeadline) WaitForOffer();
        TapKey(Engine::Key::Escape);
        EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, FAIL));
        EXPECT_EQ(failure, RaceEndReason::MissingCargoOrPackage);
        // Nothing of this opening answers later, nor at the next one.
        RunFor(kUntilOffer + 7);
        EXPECT_EQ(states.size(), 2);
    }
    FakeGameModes::EnterRace();
    Fail(RaceEndReason::PilotDown);
    WaitForOffer();
    Tap("ContinueFromCheckPoint/RespawnForCrystal");
    EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, IN_GAME_SCENE));
}

TEST_F(CheckpointProposalTest, TooDearTellsWhatIsMissingAndHoldsTheCountdownUntilItCloses) {
    GiveCrystals(1);
    Fail(RaceEndReason::PilotDown);
    WaitForOffer();
    Tap("ContinueFromCheckPoint/RespawnForCrystal");
    Settle();
    ASSERT_TRUE(IsOpen(UiWindows::PopUpNotEnoughResources));
    const std::string two =
        GameCurrency::CurrencyItem(2, CurrencyTypes::CRYSTALS).GetFormattedValue(CurrencyIconPosition::Right);
    EXPECT_EQ(TextOf("PopUpNotEnoughResources/Propose"), "You need " + two + " more. Visit the shop?");
    RunFor(10);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(Balance(CurrencyTypes::CRYSTALS), 1);

    Tap("PopUpNotEnoughResources/Close");
    // From the full time again.
    RunFor(4.5);
    EXPECT_TRUE(states.empty());
    WaitFor([&] { return !states.empty(); }, 1.5);
    EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, FAIL));
}

TEST_F(CheckpointProposalTest, TheCountdownStaysHeldWhileTheShopOpensFromTheShortage) {
    struct ShopStandIn final : WindowUI {
        static void Build(ShopStandIn& window) { Kit::AddDialog(window, 800, 400); }
    };
    Manager().AddWindow<ShopStandIn>(UiWindows::Shop);
    GiveCrystals(0);
    Fail(RaceEndReason::PilotDown);
    WaitForOffer();
    Tap("ContinueFromCheckPoint/RespawnForCrystal");
    Settle();
    Tap("PopUpNotEnoughResources/ToShop");
    Settle();
    ASSERT_TRUE(IsOpen(UiWindows::Shop));
    RunFor(10);
    EXPECT_TRUE(states.empty());
    TapKey(Engine::Key::Escape);
    WaitFor([&] { return !states.empty(); }, 6);
    EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, FAIL));
}

// A video pays for the continue as crystals do, but costs none; the countdown stands still while it plays, so the offer
// taken late in its time still holds when the video has paid.
TEST_F(CheckpointProposalTest, AVideoWatchedToItsEndGoesOnFromTheCheckpoint) {
    Fail(RaceEndReason::PilotDown);
    WaitForOffer();
    RunFor(3);
    Tap("ContinueFromCheckPoint/RespawnForAd");
    EXPECT_TRUE(ShowsText("No advert in this version"));
    RunFor(kVideoSeconds + 0.2);
    EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, IN_GAME_SCENE));
    EXPECT_FALSE(IsOpen(UiWindows::ContinueFromCheckPoint));
    EXPECT_EQ(Balance(CurrencyTypes::CRYSTALS), 10);
    EXPECT_EQ(reports.EventsNamed("key_rewardad_req").size(), 1u);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

// A video that pays nothing gives the offer its full time again; with none ready the player is told so and the
// countdown runs on. Either way the race ends only when the offer runs out.
TEST_F(CheckpointProposalTest, AVideoThatDoesNotPayLeavesTheOfferStanding) {
    struct Case {
        const char* video;
        const char* shown;
        double standsFor;
    };
    for (const Case& c : {Case{"Failing", nullptr, 4.5}, Case{"Unavailable", "No advert is ready yet", 1.5}}) {
        SCOPED_TRACE(c.video);
        Quarn::Settings::Override("dovik.video", std::string(c.video));
        FakeGameModes::EnterRace();
        Fail(RaceEndReason::PilotDown);
        WaitForOffer();
        RunFor(3);
        Tap("ContinueFromCheckPoint/RespawnForAd");
        if (c.shown) {
            EXPECT_TRUE(ShowsText(c.shown));
        }
        RunFor(c.standsFor);
        EXPECT_TRUE(states.empty());
        WaitFor([&] { return !states.empty(); }, 2);
        EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, FAIL));
        EXPECT_EQ(Balance(CurrencyTypes::CRYSTALS), 10);
    }
}

// Declined with the back key while the video plays, the offer is gone: the video's end pays for nothing.
TEST_F(CheckpointProposalTest, AVideoEndingAfterTheOfferWasDeclinedPaysNothing) {
    Fail(RaceEndReason::PilotDown);
    WaitForOffer();
    Tap("ContinueFromCheckPoint/RespawnForAd");
    Manager().GetWindowByType<CheckpointProposalWindow>(UiWindows::ContinueFromCheckPoint)->OnBackButton();
    RunFor(kVideoSeconds + 0.2);
    EXPECT_THAT(states, ElementsAre(CLOSE_CHECKPOINT, FAIL));
}

TEST_F(CheckpointProposalTest, LooksRight) {
    ExpectLooksRight("ContinueFromCheckPoint", [&] {
        FakeGameModes::EnterRace();
        GiveCrystals(1);
        Fail(RaceEndReason::PilotDown);
        WaitForOffer();
        Settle();
    });
    ExpectLooksRight("ContinueFromCheckPoint_Headline", [&] {
        FakeGameModes::EnterRace();
        Fail(RaceEndReason::PilotGaveUp);
        RunFor(1.2);
    });
}

}  // namespace
}  // namespace Testing
