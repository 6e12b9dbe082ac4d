/*
 * Checks the settings that turn a reward into flying icons: how many fly, from where to where, and
 * how much each arrival adds to the counter in the top panel. The balance is raised first without
 * moving the counter, and the arrival actions in the settings then let the counter catch up. Some
 * tests run those actions by hand, others play the whole sequence through the effects manager.
 */
#include "ui/fx/ui_fx_config_storage.h"

#include "data/currency/currency_manager.h"
#include "ui/fx/ui_fx_component.h"
#include "ui/fx/ui_fx_manager.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/top_panel/reward_container.h"
#include "ui/top_panel/top_panel.h"
#include "ui/widget_test.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI::Fx {
namespace {

using namespace Engine;
using GameCurrency::CurrencyItem;

class FlyingIconsTest : public Testing::WidgetTest {
protected:
    // The members below are initialised before this body runs, so the panel already exists here.
    // The half second lets it settle after its state is set.
    FlyingIconsTest() {
        Resize(1280, 720);
        panel.SetState({});
        RunFor(0.5);
    }

    /// What each arrival adds to the counter.
    std::vector<int> Collect(const UIFxConfigStorage& from, int amount) {
        GameCurrency::CurrencyManager::AddCurrency({amount, CurrencyTypes::COINS}, false);
        std::vector<int> steps;
        // The deque is copied out because the settings that share it are a temporary, gone at the
        // end of this line.
        const auto step = *from.GetCurrencyRewardConfig({amount, CurrencyTypes::COINS}, {}).ParticlesCallback;
        for (const Action& arrive : step) {
            const int before = coins.BarBalanceItem().Price();
            arrive();
            steps.push_back(coins.BarBalanceItem().Price() - before);
        }
        return steps;
    }

    TopPanel& panel = UIManager::Create().TopPanel();
    const UIFxConfigStorage& storage = UIFxConfigStorage::Shipped();
    GameCurrency::Currency& coins = GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS);
};

TEST_F(FlyingIconsTest, TheStepsOfEveryRewardAddUpToIt) {
    // The shipped storage is shared and const, so the curve is changed in a copy.
    UIFxConfigStorage threeIcons = storage;
    threeIcons.EmitCountConverterCurve = Curve::Constant(3);
    // Seven coins over three icons give 3 + 2 + 2: the remainder goes to the front.
    EXPECT_THAT(Collect(threeIcons, 7), testing::ElementsAre(3, 2, 2));
    for (const int amount : {0, 1, 2, 11, 999, 250000}) {
        // An amount of 0 passes with no steps at all, since the condition holds for an empty list.
        // Small amounts must not produce icons that add nothing.
        EXPECT_THAT(Collect(storage, amount), testing::Each(testing::Gt(0))) << amount;
        EXPECT_EQ(coins.BarBalanceItem().Price(), coins.Balance().Value()) << amount;
    }
}

TEST_F(FlyingIconsTest, ARewardFliesToItsCounterWhichClimbs) {
    const CurrencyItem reward{500, CurrencyTypes::COINS};
    const CurrencySlot& slot = *panel.GetCurrencySlotPosition(CurrencyTypes::COINS);
    const int before = slot.FormattedCount();
    GameCurrency::CurrencyManager::AddCurrency(reward, false);
    UIFxSequenceConfig config = storage.GetCurrencyRewardConfig(reward, {400, 200, 0});
    Vec3 landed;
    // Completion comes while an icon is still in the scene, so its resting place can be read here.
    config.CompleteCallback = [&] {
        landed = panel.Owner().Parent()->GetInChildren<UIFxParticleEntity>()->Owner().Position();
    };
    UIFxManager::Instance()->GetSequence(config).Play();
    // At 0.9 s no icon has arrived, so the counter must still show the old amount although the
    // balance has grown.
    RunFor(0.9);
    EXPECT_EQ(slot.FormattedCount(), before);
    Screenshot("flying_icons");
    RunFor(3);
    EXPECT_EQ(slot.FormattedCount(), before + 500);
    EXPECT_THAT(landed, Testing::IsAt(slot.CurrencyIconPosition().x, slot.CurrencyIconPosition().y));
}

TEST_F(FlyingIconsTest, OnlyRowsOfCoinsAndKeycardsSendIcons) {
    auto& row = RewardContainer::Create(root, "Row", Kit::At::Centre(700, 112));
    const CurrencySlot& slot = *panel.GetCurrencySlotPosition(CurrencyTypes::COINS);
    for (const auto& [currency, icons, sprite] : {std::tuple(CurrencyTypes::COINS, 40, "ui/icons/coin"),
                                                  {CurrencyTypes::KEYCARDS, 40, "ui/icons/keycard"},
                                                  {CurrencyTypes::CRYSTALS, 0, ""}}) {
        row.Reward = {40, currency};
        const UIFxSequenceConfig config = storage.GetRaceStatsRewardConfig(row, slot, {});
        EXPECT_EQ(config.ParticleAmount, icons);
        EXPECT_EQ(config.ParticleSprite.Name(), sprite);
    }
}

TEST_F(FlyingIconsTest, AMissingKindIsAnErrorButAMissingCounterIsNot) {
    EXPECT_THAT([&] { UIFxConfigStorage().GetMedalsConfig(1, Box("From"), Box("To"), {}); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("No UIFxConfigPrefab for $AgendaMedals")));
    // An explicitly empty list removes the coin counter, which the default state does show. The
    // icons then end at the position passed in, here (40, 20).
    panel.SetState({.CurrenciesToShow = std::vector<CurrencyTypes>()});
    EXPECT_THAT(storage.GetCurrencyRewardConfig({5, CurrencyTypes::COINS}, {40, 20, 0}).FinishPosition,
                Testing::IsAt(40, 20));
}

}  // namespace
}  // namespace Quarn::UI::Fx
