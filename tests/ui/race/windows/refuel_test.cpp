#include <string_view>

#include "core/texts/text_presets.h"
#include "data/service/local_service.h"
#include "engine/scene/object.h"
#include "rover/race/rover_black_box.h"
#include "sdk/start_sdk.h"
#include "ui/kit/kit.h"
#include "ui/race/race_screen_test.h"
#include "ui/race/windows/pop_up_refuel_energy.h"
#include "ui/race/windows/race_window_test.h"
#include "ui/race/windows/restart_proposal_ui.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;
using Physics::RoverBlackBox;
using testing::Contains;
using testing::Not;

int StoredCrystals() {
    return Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::CRYSTALS).count;
}

class RefuelTest : public RaceWindowTest {
protected:
    void SetUp() override {
        RaceWindowTest::SetUp();
        GiveCrystals(20);
    }

    static void GiveCrystals(int amount) {
        SetBalance(CurrencyTypes::CRYSTALS, amount);
        Backend::LocalService::SetCurrency({amount, CurrencyTypes::CRYSTALS});
    }

    PopUpRefuelEnergy& OpenOffer() {
        return Open<PopUpRefuelEnergy>(
            UiWindows::PopRefuelEnergy,
            std::make_shared<PopUpRefuelEnergy::PopUpRefuelEnergyConfig>([this] { ++declined; }));
    }

    RoverBlackBox& rover = AddRover(100);
    int declined = 0;
};

TEST_F(RefuelTest, CrystalsFillTheBatteryToSixtyPercentAndArePaidOnce) {
    rover.RealEnergy.Set(-0.5f);
    PopUpRefuelEnergy& offer = OpenOffer();
    Tap("PopRefuelEnergy/Cost");
    // Clicks that come while it closes, by the player or by code, find it spent.
    offer.CostRefuel();
    offer.AdRefuel();
    offer.Cancel();
    EXPECT_TRUE(ShowsText("Recharged!"));
    Settle();

    EXPECT_FLOAT_EQ(rover.RealEnergy.Value(), 60);
    EXPECT_FALSE(rover.CanRefuel());
    EXPECT_EQ(Balance(CurrencyTypes::CRYSTALS), 14);
    EXPECT_EQ(StoredCrystals(), 14);
    EXPECT_EQ(declined, 0);
    EXPECT_FALSE(IsOpen(UiWindows::PopRefuelEnergy));
    // The race goes on as it was.
    EXPECT_THAT(states, Not(Contains(PAUSE)));
    EXPECT_EQ(Game().State(), GAME_RUNING);
}

TEST_F(RefuelTest, AnAdvertSetsThirtyPercentOfTheBatteryAndHoldsOffEveryOtherChoice) {
    rover.RealEnergy.Set(10);
    PopUpRefuelEnergy& offer = OpenOffer();
    Tap("PopRefuelEnergy/Ad");
    // The video's notice covers the screen; code may still call.
    offer.AdRefuel();
    offer.CostRefuel();
    offer.Cancel();
    RunFor(kVideoSeconds + 0.2);
    Settle();

    EXPECT_FLOAT_EQ(rover.RealEnergy.Value(), 30);
    EXPECT_EQ(reports.EventsNamed("key_rewardad_req").size(), 1u);
    EXPECT_EQ(Balance(CurrencyTypes::CRYSTALS), 20);
    EXPECT_EQ(declined, 0);
    EXPECT_FALSE(IsOpen(UiWindows::PopRefuelEnergy));
}

TEST_F(RefuelTest, WithTooFewCrystalsItSaysSoAndStaysOpen) {
    GiveCrystals(5);
    OpenOffer();
    Tap("PopRefuelEnergy/Cost");
    EXPECT_TRUE(ShowsText("Not enough crystals"));
    EXPECT_TRUE(IsOpen(UiWindows::PopRefuelEnergy));
    EXPECT_EQ(StoredCrystals(), 5);
    EXPECT_TRUE(rover.CanRefuel());
}

TEST_F(RefuelTest, DecliningAsksOnceForTheEmptyBattery) {
    PopUpRefuelEnergy& offer = OpenOffer();
    TapKey(Engine::Key::Escape);
    offer.Cancel();
    Settle();
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(IsOpen(UiWindows::PopRefuelEnergy));
    EXPECT_TRUE(rover.CanRefuel());
}

TEST_F(RefuelTest, TheEndOfTheRaceClosesItUnpaid) {
    rover.RealEnergy.Set(5);
    PopUpRefuelEnergy& offer = OpenOffer();
    Tap("PopRefuelEnergy/Ad");
    Game().SetGameState(FAIL, std::make_shared<GameModes::FailStateContext>(RaceEndReason::PilotDown));
    EXPECT_FALSE(IsOpen(UiWindows::PopRefuelEnergy));

    // The video that was already running, and any late click, pay nothing.
    RunFor(kVideoSeconds + 0.2);
    offer.CostRefuel();
    EXPECT_FLOAT_EQ(rover.RealEnergy.Value(), 5);
    EXPECT_EQ(StoredCrystals(), 20);
    EXPECT_EQ(declined, 0);
}

// A rover whose last battery is smashed off under the offer has nothing to fill: the offer withdraws as declined, so
// the race ends as the empty battery, and neither crystals nor an advert are asked for what cannot be given.
TEST_F(RefuelTest, LosingTheLastBatteryWithdrawsItUnpaid) {
    PopUpRefuelEnergy& offer = OpenOffer();
    rover.MaxEnergy.Set(0);
    RunFrames(1);
    EXPECT_EQ(declined, 1);
    offer.CostRefuel();
    offer.AdRefuel();
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PopRefuelEnergy));
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(StoredCrystals(), 20);
    EXPECT_EQ(reports.EventsNamed("key_rewardad_req").size(), 0u);
    EXPECT_FALSE(ShowsText("Recharged!"));
}

TEST_F(RefuelTest, LooksRight) {
    ExpectLooksRight(UiWindows::PopRefuelEnergy, std::make_shared<PopUpRefuelEnergy::PopUpRefuelEnergyConfig>([] {}));
}

/// The offer over the real race screen.
class RefuelOverTheRaceTest : public RaceScreenTest {
protected:
    void ShowOffer(const std::string& language) {
        RebuildInterface(language);
        Manager().AddWindow<PopUpRefuelEnergy>(UiWindows::PopRefuelEnergy);
        Manager().SetScreen(UiScreens::Race);
        Manager().OpenWindow(UiWindows::PopRefuelEnergy,
                             std::make_shared<PopUpRefuelEnergy::PopUpRefuelEnergyConfig>([] {}));
        RunFor(0.6);
    }
};

// The race's distance and mission stay in sight above the offer: the top panel shows no band of its own over them, and
// its counters keep clear of both.
TEST_F(RefuelOverTheRaceTest, TheTopPanelLeavesTheRacesDistanceAndMissionInSight) {
    StartOnScreen();
    for (const std::string language : Presets::TextPresets::kLanguages) {
        ShowOffer(language);
        ASSERT_TRUE(Manager().GetWindowByType(UiWindows::PopRefuelEnergy)->IsActive());
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
            SCOPED_TRACE(language + " " + std::to_string(width));
            Resize(width, height);
            RunFrames(2);
            Screenshot("refuel_over_race_" + language + "_" + std::to_string(width));
            bool sawCrystals = false;
            for (const char* name : {"RaceScreen/Progress/Mileage", "RaceScreen/Progress/Mission"}) {
                const auto& text = Find<Engine::Text>(name);
                const Engine::Rect& lines = text.Lines().Bounds();
                const Engine::Rect words{text.Owner().TransformPoint(lines.min),
                                         text.Owner().TransformPoint(lines.max)};
                for (const Engine::Graphic* graphic : Find("UI/TopPanel").GetAllInChildren<Engine::Graphic>()) {
                    if (!IsVisible(*graphic)) continue;
                    sawCrystals |= graphic->Owner().Path().find("Currencies") != std::string::npos;
                    EXPECT_FALSE(graphic->Box().WorldBounds().Overlaps(words))
                        << graphic->Owner().Path() << " over " << name;
                }
            }
            EXPECT_TRUE(sawCrystals) << "the counters show";
            EXPECT_TRUE(ShowsText("10")) << "with the crystals that pay for the offer";
        }
    }
}

// The offer's dim takes every tap on the race that goes on below it, so the race's pause button shows that it waits,
// greyed as under the first race's lesson; it is live again once the offer has gone.
TEST_F(RefuelOverTheRaceTest, ThePauseButtonIsGreyWhileTheOfferIsOpen) {
    StartOnScreen();
    ShowOffer("English");
    const auto& pause = Find<Kit::PushButton>("RaceScreen/Pause");
    EXPECT_FALSE(pause.IsInteractable());
    EXPECT_FALSE(CanTap("RaceScreen/Pause"));

    Manager().CloseAllWindows();
    RunFor(0.6);
    EXPECT_TRUE(pause.IsInteractable());
    EXPECT_TRUE(CanTap("RaceScreen/Pause"));
}

/// The race screen's panel for a rover that cannot go on.
class RestartProposalTest : public RaceWindowTest {
protected:
    RestartProposalUI& Show(bool isFuelEmpty) {
        RestartProposalUI& proposal =
            RestartProposalUI::Create(Manager().Owner(), "Proposal", Kit::At::Bottom(520, 120, 0, 200));
        proposal.SetProposalState(isFuelEmpty);
        proposal.Open(false);
        Settle();
        return proposal;
    }
};

TEST_F(RestartProposalTest, OffersWhatTheRoverStillCanAndAsksForTheMatchingEnd) {
    struct Case {
        const char* name;
        bool isFuelEmpty;
        bool hasRefuelled;
        /// No battery left: the refuel would fill a share of nothing.
        float maxEnergy;
        const char* label;
        /// Of a working button, never the grey of one that refuses.
        const char* look;
        GameModeState asked;
    };
    for (const Case& c : {Case{"stuck", false, false, 100, "Give up", "stop", FAIL},
                          Case{"empty, refuelled before", true, true, 100, "OK", "stop", FUEL_EMPTY},
                          Case{"empty, battery smashed off", true, false, 0, "OK", "stop", FUEL_EMPTY},
                          Case{"empty, first time", true, false, 100, "Recharge", "go", FUEL_EMPTY}}) {
        SCOPED_TRACE(c.name);
        RebuildInterface("English");
        FakeGameModes::EnterRace();
        states.clear();
        failure.reset();
        RoverBlackBox& rover = AddRover(c.maxEnergy);
        if (c.hasRefuelled) rover.RefuelEnergy(0);

        Show(c.isFuelEmpty);
        EXPECT_EQ(TextOf("Proposal/Button"), c.label);
        EXPECT_EQ(Find<Kit::PushButton>("Proposal/Button").Background().GetSprite().Name(),
                  std::string("ui/kit/button_") + c.look);
        Tap("Proposal/Button");
        if (std::string_view(c.label) == "Recharge") {
            // The offer opens, and declining it accepts the empty battery.
            EXPECT_TRUE(IsOpen(UiWindows::PopRefuelEnergy));
            EXPECT_TRUE(states.empty());
            TapWhenReady("PopRefuelEnergy/Close");
        }
        EXPECT_THAT(states, Contains(c.asked));
        if (c.asked == FAIL) {
            EXPECT_EQ(failure, RaceEndReason::PilotGaveUp);
        }
        rover.Owner().DestroyNow();
        Game().SetGameState(IN_GAME_SCENE);
    }
}

}  // namespace
}  // namespace Testing
