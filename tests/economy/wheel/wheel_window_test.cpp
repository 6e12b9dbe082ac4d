#include "economy/wheel/wheel_window.h"

#include <cmath>
#include <utility>
#include <vector>

#include "data/offers/wheel_data.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "economy/bells/bell_pack_manager.h"
#include "economy/economy_window_test.h"
#include "economy/purchase/pop_up_apply_buy_bells.h"
#include "engine/storage/preferences.h"
#include "ui/kit/controls.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/top_panel/top_panel.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

class WheelWindowTest : public EconomyWindowTest {
protected:
    WheelWindow& OpenWheel() { return Open<WheelWindow>(UiWindows::Wheel); }
    void PullLever() {
        const Engine::Vec2 knob = CentreOf("Wheel/Knob");
        DragAt(knob, knob - Engine::Vec2(0, 400), 0.15);
    }
    /// What the sector gives of each currency.
    static int PrizeOf(const WheelData& sector, CurrencyTypes type) {
        const bool matches = (sector.type == WheelType::coin && type == CurrencyTypes::COINS) ||
                             (sector.type == WheelType::keycard && type == CurrencyTypes::KEYCARDS) ||
                             (sector.type == WheelType::crystal && type == CurrencyTypes::CRYSTALS);
        return matches ? sector.count : 0;
    }
};

TEST_F(WheelWindowTest, ASpinStopsWithItsSectorUnderThePointerAndShowsThatPrize) {
    Give(CurrencyTypes::XMAS_BELL, 30);
    WheelWindow& wheel = OpenWheel();
    PullLever();
    EXPECT_TRUE(wheel.IsSpinning());
    EXPECT_EQ(Stored(CurrencyTypes::XMAS_BELL), 0) << "paid at the pull";
    // Bells cannot be bought while the wheel turns, so their buttons are grey.
    EXPECT_FALSE(Find<Kit::PushButton>("Wheel/CrystalBells").IsInteractable());
    RunFor(12);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_TRUE(Find<Kit::PushButton>("Wheel/CrystalBells").IsInteractable());
    ASSERT_EQ(Rewards().shown.size(), 1u);
    const WheelData& sector = WheelDatas()[static_cast<std::size_t>(wheel.CurrentSectorIndex())];
    EXPECT_EQ(Stored(CurrencyTypes::COINS), PrizeOf(sector, CurrencyTypes::COINS));
    // Turned clockwise by whole sectors, so that the prize's stands under the pointer.
    const float turned = -Find<Engine::UiRect>("Wheel/WheelBox/Wheel").Owner().LocalEulerAngles().z;
    const float wrapped = std::fmod(std::fmod(turned, 360.0f) + 360.0f, 360.0f);
    EXPECT_NEAR(std::fmod(wrapped - 22.5f * static_cast<float>(wheel.CurrentSectorIndex()) + 360.0f + 1, 360.0f), 1,
                0.01);
    EXPECT_TRUE(Engine::Preferences::Has(WheelWindow::kFirstSpinKey));
}

TEST_F(WheelWindowTest, ClosingDuringASpinKeepsThePaymentAndGivesThePrizeOnce) {
    Give(CurrencyTypes::XMAS_BELL, 30);
    WheelWindow& wheel = OpenWheel();
    for (const double closeAfter : {0.2, 2.0}) {
        SCOPED_TRACE(closeAfter);
        Give(CurrencyTypes::XMAS_BELL, 30);
        Give(CurrencyTypes::COINS, 0);
        Give(CurrencyTypes::KEYCARDS, 0);
        Give(CurrencyTypes::CRYSTALS, 0);
        if (!IsOpen(UiWindows::Wheel)) OpenWheel();
        const std::size_t shown = Rewards().shown.size();
        PullLever();
        RunFor(closeAfter);
        const int sector = wheel.CurrentSectorIndex();
        wheel.Close();
        Settle();
        EXPECT_EQ(Rewards().shown.size(), shown + 1);
        for (const auto type : {CurrencyTypes::COINS, CurrencyTypes::KEYCARDS, CurrencyTypes::CRYSTALS}) {
            EXPECT_EQ(Live(type), Stored(type));
        }
        EXPECT_EQ(Stored(CurrencyTypes::XMAS_BELL), 0);
        if (closeAfter > 1) {
            // Past the first turn the sector is known.
            const WheelData& prize = WheelDatas()[static_cast<std::size_t>(sector)];
            EXPECT_EQ(Stored(CurrencyTypes::COINS), PrizeOf(prize, CurrencyTypes::COINS));
        }
        if (IsOpen(UiWindows::RewardWindow)) Tap("RewardWindow/Close");
        Settle();
        // Opened again, it stands still and takes a pull.
        OpenWheel();
        EXPECT_FALSE(wheel.IsSpinning());
        RunFor(12);
        EXPECT_EQ(Rewards().shown.size(), shown + 1) << "the prize is shown once";
    }
}

TEST_F(WheelWindowTest, TheBellButtonsOfferTheDaysPackThenAdvertsWithAMinutesCountdown) {
    Give(CurrencyTypes::CRYSTALS, 14);
    OpenWheel();
    EXPECT_TRUE(IsVisible("Wheel/Get/Free"));
    Tap("Wheel/Get");
    Settle();
    auto& bells = *Manager().GetWindowByType<PopUpApplyBuyBells>(UiWindows::PopUpBellPack);
    EXPECT_TRUE(bells.IsActive());
    Tap("PopUpBellPack/Apply");
    Settle();
    Tap("RewardWindow/Close");
    Settle();
    EXPECT_EQ(Stored(CurrencyTypes::XMAS_BELL), 35);
    EXPECT_TRUE(IsVisible("Wheel/Get/Advert"));
    // A second and more has passed while the pop-up and the reward window closed.
    EXPECT_EQ(TextOf("Wheel/Countdown/Time"), "Time left: 00:00:59");
    RunFor(10);
    EXPECT_EQ(TextOf("Wheel/Countdown/Time"), "Time left: 00:00:49");
    RunFor(51);
    EXPECT_FALSE(IsVisible("Wheel/Countdown/Time"));

    // Fourteen crystals do not buy the crystal pack: the shop does.
    Tap("Wheel/CrystalBells");
    Settle();
    Tap("PopUpNotEnoughBell/Apply");
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::Shop));
}

// The panel says which number is a spin's price and which is what a bell pack gives: the price stands under its own
// words, and the pack's button shows its bells.
TEST_F(WheelWindowTest, ThePanelTellsASpinsPriceFromWhatAPackGives) {
    OpenWheel();
    EXPECT_EQ(TextOf("Wheel/SpinCost"), "One spin");
    EXPECT_EQ(TextOf("Wheel/Cost"), "30<sprite=4 color=#FFFFFF>");
    const Engine::Rect words = Find<Engine::UiRect>("Wheel/SpinCost").WorldBounds();
    const Engine::Rect price = Find<Engine::UiRect>("Wheel/Cost").WorldBounds();
    EXPECT_GE(words.min.y, price.max.y - 1) << "the words stand over the price";
    EXPECT_LT(words.min.y - price.max.y, 30) << "and close to it";
    EXPECT_EQ(TextOf("Wheel/Bells"), "Get bells");
    EXPECT_EQ(TextOf("Wheel/Get/Gift"), "+" + std::to_string(BellPackManager::GetBellReward) + "<sprite=4>");
    EXPECT_TRUE(IsVisible("Wheel/Get/Free"));
}

// The top panel keeps the same counters, in the same places, from the wheel to the bell pop-up that opens over it.
TEST_F(WheelWindowTest, TheTopPanelShowsTheSameCountersUnderTheBellPopUp) {
    const auto counters = [this] {
        std::vector<std::pair<CurrencyTypes, float>> shown;
        for (const CurrencyTypes type :
             {CurrencyTypes::KEYCARDS, CurrencyTypes::COINS, CurrencyTypes::CRYSTALS, CurrencyTypes::XMAS_BELL}) {
            const CurrencySlot* slot = Manager().TopPanel().GetCurrencySlotPosition(type);
            if (slot && slot->Owner().IsActive()) shown.emplace_back(type, slot->CurrencyIconPosition().x);
        }
        return shown;
    };
    OpenWheel();
    Settle();
    const auto onTheWheel = counters();
    EXPECT_EQ(onTheWheel.size(), 4u) << "the wheel pays in every currency";
    Tap("Wheel/Get");
    Settle();
    ASSERT_TRUE(IsOpen(UiWindows::PopUpBellPack));
    EXPECT_EQ(counters(), onTheWheel);
}

TEST_F(WheelWindowTest, LooksRight) {
    // Without bells the tutorial does not cover it.
    ExpectLooksRight(UiWindows::Wheel);
    ExpectLooksRight("Wheel_Spinning", [this] {
        Give(CurrencyTypes::XMAS_BELL, 30);
        OpenWheel();
        PullLever();
        RunFor(3);
    });
}

}  // namespace
}  // namespace Testing
