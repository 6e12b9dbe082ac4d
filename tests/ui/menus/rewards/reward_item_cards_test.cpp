/*
 * Tests the reward cards on their own, in a small window that holds a big chest card and a plain
 * card side by side. Each test hands a card an adapter through its setters, then reads the text,
 * sprite or active container that results. Cards keep their state between calls, and several tests
 * rely on this by setting a second reward on the same card.
 */
#include "ui/menus/rewards/reward_item_cards.h"

#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/user_progress.h"
#include "ui/kit/kit.h"
#include "ui/menus/rewards/chest_reward_item.h"
#include "ui/menus/rewards/reward_test.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;
using enum CurrencyTypes;

namespace {

/// A plain card of a part or an amount, beside the big card of a chest.
class CardsWindow : public WindowUI {
public:
    // Builds the plain card by hand: the containers and their widgets are created first, then
    // wired into the card's fields, which the tests read directly.
    static void Build(CardsWindow& window) {
        using namespace Kit;
        window.big = ChestRewardItemComponent::Create(window, "Big", At::Left(640, 800, 60, 0));
        UiRect& box = AddBox(window, "Plain", At::Right(400, 500, -60, 0));
        auto& card = box.Owner().Add<BaseRewardItemUI>();
        auto& part = AddBox(box, "Part", At::Fill()).Owner().Add<BasePartContainerUI>();
        part._uiTextPartQuantity = AddText(part, "Quantity", At::AlongBottom(80), kTitle);
        part._uiImagePart = AddIcon(part, "Picture", At::Fill(60));
        auto& currency = AddBox(box, "Currency", At::Fill()).Owner().Add<BaseCurrencyContainerUI>();
        currency._uiImageCurrency = AddIcon(currency, "Picture", At::Fill(60));
        currency._uiTextCurrencyQuantity = AddText(currency, "Amount", At::AlongBottom(80), kTitle);
        // Crystals alone get a sprite of their own, so a test can tell that this table was used by
        // looking for the gift icon.
        currency._customSprites = {{CRYSTALS, Sprite::Find("ui/icons/gift")}};
        card._partContainer = part;
        card._currencyContainer = currency;
        card._legendaryParticleSystem = AddIcon(box, "Legendary", At::TopRight(80, 80), "fx/star").Owner();
        window.plain = card;
    }

    Ref<ChestRewardItemComponent> big;
    Ref<BaseRewardItemUI> plain;
};

class RewardItemCardsTest : public RewardTest {
protected:
    // The window is registered under the id of the pop-up hint, which is why the paths below start
    // with "PopUpHint/".
    void AddViews(UIManager& manager) override { manager.AddWindow<CardsWindow>(UiWindows::PopUpHint); }
};

TEST_F(RewardItemCardsTest, SavedAccrualsCountOnFromWhereTheLastOneStopped) {
    auto& window = Open<CardsWindow>(UiWindows::PopUpHint);
    // Starts from a balance of 100 with nothing added. Then 50 more gives 150, and 20 more must
    // give 170; counting from the first balance again would give 120.
    window.big->SetReward(CurrencyUIAdapter{{0, COINS}, 100});
    // A cast to a reference throws if the container is of another type, so the test fails here
    // rather than on a null pointer later.
    auto& currency = dynamic_cast<RewardCurrencyContainerUI&>(*window.big->_currencyContainer);
    for (const auto& [amount, expected] : {std::pair{50, "150"}, std::pair{20, "170"}}) {
        currency.GetCurrencyAccrualAnimation({amount, COINS}, true);
        RunFor(1);
        EXPECT_NE(TextOf("PopUpHint/Big/Balance/Value").find(expected), std::string::npos) << amount;
    }
}

TEST_F(RewardItemCardsTest, APlainCardCountsSpareCardsInAndLeavesAPartThePlayerLacksAlone) {
    auto& window = Open<CardsWindow>(UiWindows::PopUpHint);
    PartCardUIAdapter cards;
    cards.ID = OwnedPart();
    // Both amounts count in the label: 2 added and 1 spare read "+3".
    cards.AddedValue = 2;
    cards.ExtraValue = 1;
    window.plain->SetReward(cards);
    EXPECT_EQ(TextOf("PopUpHint/Plain/Part/Quantity"), "+3");
    const auto* part = Data::RoverPartsManager::Instance().GetPartByID(cards.ID);
    // Compared with the part's own rarity, so the check holds whichever part `OwnedPart` returns.
    EXPECT_EQ(window.plain->_legendaryParticleSystem->IsActiveSelf(), part->Rarity() == RarityType::Legendary);

    // This also puts the currency container on show, which is the state the unknown part below
    // must leave unchanged.
    window.plain->SetReward(CurrencyUIAdapter{{7, CRYSTALS}, 0});
    EXPECT_EQ(window.plain->_currencyContainer->_uiImageCurrency->GetSprite(), Sprite::Find("ui/icons/gift"));
    // Unknown to the player: the card goes on showing the crystals.
    cards.ID = "part_nobody_owns";
    window.plain->SetReward(cards);
    EXPECT_TRUE(window.plain->_currencyContainer->Owner().IsActiveSelf());
    EXPECT_FALSE(window.plain->_partContainer->Owner().IsActiveSelf());
}

TEST_F(RewardItemCardsTest, TheBigCardRefusesAnEmptyItem) {
    auto& window = Open<CardsWindow>(UiWindows::PopUpHint);
    // A typed null gives both calls a definite pointer type, which a bare `nullptr` would not.
    const Data::DataItem::GameLocationDataItem* none = nullptr;
    EXPECT_THROW(window.big->SetRewardItem(none), std::invalid_argument);
    EXPECT_THROW(window.big->GetItemSequence(none, false), std::invalid_argument);
}

}  // namespace

}  // namespace Testing
