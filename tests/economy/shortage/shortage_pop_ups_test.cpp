/*
 * Opens the two pop-ups that tell a player of missing currency, and checks their texts, where
 * their buttons lead and what closes them. A test builds a configuration with a helper of the
 * fixture, opens the window with it, then reads texts and taps controls by their path. Settle
 * comes between a tap and the question which windows are open. The bell configuration's callback
 * records into a list in the fixture, which shows whether the button was taken and with which
 * item.
 */
#include "economy/shortage/pop_up_not_enough_bell.h"
#include "economy/shortage/pop_up_not_enough_resources.h"
#include "ui/kit/kit.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using GameCurrency::CurrencyItem;

/// Stands in for the shop, so that a test sees it open.
class ShopStandIn final : public WindowUI {
public:
    static void Build(ShopStandIn& window) { Kit::AddDialog(window, 800, 400); }
};

class ShortagePopUpsTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override {
        manager.AddWindow<PopUpNotEnoughResources>(UiWindows::PopUpNotEnoughResources);
        manager.AddWindow<PopUpNotEnoughBell>(UiWindows::PopUpNotEnoughBell);
        manager.AddWindow<ShopStandIn>(UiWindows::Shop);
    }

    // The amount is what is still lacking, as a positive number: 250 coins become "You need 250
    // more" with the coin's format.
    static std::shared_ptr<NotEnoughResourcesWindowConfig> Missing(int amount, CurrencyTypes type) {
        auto config = std::make_shared<NotEnoughResourcesWindowConfig>();
        config->NeededCurrency = {amount, type};
        return config;
    }

    // Not static, as the callback captures the fixture and writes to its list; it must not run
    // after the fixture is gone.
    std::shared_ptr<NotEnoughBellWindowConfig> Bell(CurrencyItem shown) {
        auto config = std::make_shared<NotEnoughBellWindowConfig>();
        config->CurrencyToShow = shown;
        config->OnClick = [this](const CurrencyItem& item) { clicked.push_back(item); };
        return config;
    }

    std::vector<CurrencyItem> clicked;
};

TEST_F(ShortagePopUpsTest, NamesTheMissingAmountAndLeadsToTheShop) {
    Open(UiWindows::PopUpNotEnoughResources, Missing(250, CurrencyTypes::COINS));
    // Made by the same formatter as an amount elsewhere, so the test pins the words around it but
    // not how a number or its icon is written.
    const std::string coins = CurrencyItem(250, CurrencyTypes::COINS).GetFormattedValue(CurrencyIconPosition::Right);
    EXPECT_EQ(TextOf("PopUpNotEnoughResources/Propose"), "You need " + coins + " more. Visit the shop?");
    EXPECT_EQ(TextOf("PopUpNotEnoughResources/ToShop"), "To the shop");
    Tap("PopUpNotEnoughResources/ToShop");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PopUpNotEnoughResources));
    EXPECT_TRUE(IsOpen(UiWindows::Shop));
}

TEST_F(ShortagePopUpsTest, TheCrossAndTheBackdropOnlyClose) {
    for (const bool byCross : {true, false}) {
        SCOPED_TRACE(byCross ? "cross" : "backdrop");
        Open(UiWindows::PopUpNotEnoughResources, Missing(5, CurrencyTypes::CRYSTALS));
        // The backdrop shows only around the panel.
        byCross ? Tap("PopUpNotEnoughResources/Close") : TapAt({20, 20});
        Settle();
        EXPECT_FALSE(IsOpen(UiWindows::PopUpNotEnoughResources));
        // The shop is registered too, so a way of closing that also led there would show up here.
        EXPECT_FALSE(IsOpen(UiWindows::Shop));
    }
}

TEST_F(ShortagePopUpsTest, WithoutAConfigurationKeepsTheLastProposal) {
    Open(UiWindows::PopUpNotEnoughResources, Missing(2, CurrencyTypes::CRYSTALS));
    const std::string proposal = TextOf("PopUpNotEnoughResources/Propose");
    Tap("PopUpNotEnoughResources/Close");
    Settle();
    // With no configuration there is no new amount to write, so the text for 2 crystals has to
    // survive the close.
    Open(UiWindows::PopUpNotEnoughResources);
    EXPECT_EQ(TextOf("PopUpNotEnoughResources/Propose"), proposal);
    EXPECT_EQ(TextOf("PopUpNotEnoughResources/Title"), "Not enough funds");
}

TEST_F(ShortagePopUpsTest, TheBellPopUpOffersCrystalsOrTheShop) {
    struct Case {
        CurrencyItem shown;
        std::string header;
        std::string apply;
        std::string propose;
    };
    const CurrencyItem price(15, CurrencyTypes::CRYSTALS);
    // A negative amount of crystals is a price: -15 puts 15 on the button. Zero bells stands for
    // the case with neither currency, where the button leads to the shop.
    for (const Case& c : {Case{{-15, CurrencyTypes::CRYSTALS},
                               "Not enough bells",
                               price.GetFormattedValue(CurrencyIconPosition::Right),
                               "Spin for crystals instead?"},
                          Case{{0, CurrencyTypes::XMAS_BELL},
                               "Not enough crystals",
                               "To the shop",
                               "A spin takes bells or crystals. The shop has both."}}) {
        SCOPED_TRACE(c.header);
        // Both cases share one fixture; without this the second comparison would find two items.
        clicked.clear();
        Open(UiWindows::PopUpNotEnoughBell, Bell(c.shown));
        EXPECT_EQ(TextOf("PopUpNotEnoughBell/Title"), c.header);
        EXPECT_EQ(TextOf("PopUpNotEnoughBell/Apply"), c.apply);
        EXPECT_EQ(TextOf("PopUpNotEnoughBell/Propose"), c.propose);
        Tap("PopUpNotEnoughBell/Apply");
        Settle();
        EXPECT_FALSE(IsOpen(UiWindows::PopUpNotEnoughBell));
        // A list of exactly one item: the button calls back once, and passes the item on as it
        // came, so -15 keeps its sign although the button shows 15.
        EXPECT_EQ(clicked, std::vector{c.shown});
    }
}

TEST_F(ShortagePopUpsTest, TheBellPopUpsCrossCallsNothing) {
    Open(UiWindows::PopUpNotEnoughBell, Bell({-15, CurrencyTypes::CRYSTALS}));
    Tap("PopUpNotEnoughBell/Close");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PopUpNotEnoughBell));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ShortagePopUpsTest, LooksRight) {
    ExpectLooksRight(UiWindows::PopUpNotEnoughResources, Missing(250, CurrencyTypes::COINS));
    ExpectLooksRight(UiWindows::PopUpNotEnoughBell, Bell({-15, CurrencyTypes::CRYSTALS}));
}

}  // namespace
}  // namespace Testing
