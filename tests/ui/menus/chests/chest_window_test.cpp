#include "data/catalogue/rover_parts_manager.h"
#include "data/currency/currency_manager.h"
#include "data/rewards/api_extension.h"
#include "engine/ui/canvas.h"
#include "ui/menus/chests/chest_counter_component.h"
#include "ui/menus/chests/ui_chest_all_reward_controller.h"
#include "ui/menus/chests/ui_chest_component.h"
#include "ui/menus/chests/ui_chest_window.h"
#include "ui/menus/rewards/reward_test.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;
using enum CurrencyTypes;
using testing::ElementsAre;

namespace {

class ChestWindowTest : public RewardTest {
protected:
    static CurrencyUIAdapter Amount(CurrencyTypes type, int amount, int before) { return {{amount, type}, before}; }
    static PartCardUIAdapter Cards(const std::string& id, int added, int extra, int before) {
        PartCardUIAdapter cards;
        cards.ID = id;
        cards.AddedValue = added;
        cards.ExtraValue = extra;
        cards.ValueBeforeAdding = before;
        return cards;
    }

    static std::shared_ptr<ChestsRewardWindowConfig> Config(std::initializer_list<ChestRewardUIAdapter> chests,
                                                            UiWindows from = UiWindows::StarRoad) {
        auto config = std::make_shared<ChestsRewardWindowConfig>();
        config->RewardedChests.assign(chests);
        config->OpenedFromUIWindow = from;
        return config;
    }

    /// Opens at once, as the game does, and lets the first crate land and open and its first item come out.
    void OpenChests(const std::shared_ptr<ChestsRewardWindowConfig>& config) {
        Manager().OpenWindow(UiWindows::ChestReward, config, false, true);
        RunFor(5);
    }

    void TapOn() { Tap("ChestReward/TapToContinue"); }
    std::string Counter() { return TextOf("ChestReward/Crates/Crate/Counter/Count"); }
    float CounterAlpha() {
        return Find<ChestCounterComponent>("ChestReward/Crates/Crate/Counter")._counterCanvasGroup->Alpha();
    }
    bool ShowsList() { return IsVisible("ChestReward/AllRewards"); }
    int ListedCards() {
        int shown = 0;
        for (const Object* card : Find("ChestReward/AllRewards/Cards").Children()) shown += card->IsActive() ? 1 : 0;
        return shown;
    }
};

TEST_F(ChestWindowTest, HandsOutEachItemOnATapThenListsTheChestAndGoesOnToTheNext) {
    SetBalance(COINS, 620);
    ChestRewardUIAdapter first;
    first.CurrencyRewards.push_back(Amount(COINS, 120, 500));
    first.PartRewards.push_back(Cards(OwnedPart(), 2, 0, 0));
    ChestRewardUIAdapter second;
    second.LocationInfo.push_back({AnyLocation()});
    OpenChests(Config({first, second}));

    // The first crate drops and opens by itself, and its first item is out.
    EXPECT_TRUE(IsVisible("ChestReward/Crates/Crate"));
    EXPECT_TRUE(IsVisible("ChestReward/Stage/Item/Currency"));
    EXPECT_TRUE(ShowsText("120"));
    EXPECT_EQ(Counter(), "1");
    TapOn();
    RunFor(3);
    EXPECT_TRUE(IsVisible("ChestReward/Stage/Item/Part"));
    EXPECT_FLOAT_EQ(CounterAlpha(), 0);
    TapOn();
    RunFor(2);
    EXPECT_TRUE(ShowsList());
    EXPECT_EQ(ListedCards(), 2);
    EXPECT_FALSE(IsVisible("ChestReward/Stage/Item"));

    // A planet alone: shown, counted as nothing, then listed.
    TapOn();
    RunFor(5);
    EXPECT_FALSE(ShowsList());
    EXPECT_TRUE(IsVisible("ChestReward/Stage/Item/Location"));
    EXPECT_EQ(Counter(), "0");
    TapOn();
    RunFor(2);
    EXPECT_TRUE(ShowsList());
    EXPECT_EQ(ListedCards(), 1);
    TapOn();
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::ChestReward));
    EXPECT_EQ(Manager().OpenWindowsCount(), 0);
}

TEST_F(ChestWindowTest, TheCounterCountsDownAndFadesWithTheLastItem) {
    ChestRewardUIAdapter chest;
    chest.CurrencyRewards = {Amount(COINS, 10, 0), Amount(CRYSTALS, 2, 0), Amount(KEYCARDS, 1, 0)};
    OpenChests(Config({chest}));
    std::vector<std::string> counts{Counter()};
    TapOn();
    RunFor(3);
    counts.push_back(Counter());
    EXPECT_FLOAT_EQ(CounterAlpha(), 1);
    TapOn();
    RunFor(3);
    EXPECT_THAT(counts, ElementsAre("2", "1"));
    EXPECT_FLOAT_EQ(CounterAlpha(), 0);
}

TEST_F(ChestWindowTest, FastTapsAndEscapeDuringTheOpeningLoseNothingAndLeaveNothingStuck) {
    SetBalance(COINS, 300);
    GameCurrency::CurrencyManager::GetCurrency(COINS).SetBalance(500, false);
    ChestRewardUIAdapter chest;
    chest.CurrencyRewards = {Amount(COINS, 120, 300), Amount(COINS, 80, 420)};
    chest.PartRewards.push_back(Cards(OwnedPart(), 2, 0, 0));
    ChestRewardUIAdapter other;
    other.SkinsInfo.emplace_back(AnySkin());

    // Escape in the middle of the drop finishes the whole opening at once: the tap area is back, the first item is
    // fully out, and the next key goes on to the second.
    Manager().OpenWindow(UiWindows::ChestReward, Config({chest, other}), false, true);
    RunFrames(3);
    EXPECT_FALSE(CanTap("ChestReward/TapToContinue"));
    TapKey(Key::Escape);
    RunFrames(1);
    EXPECT_TRUE(CanTap("ChestReward/TapToContinue"));
    EXPECT_TRUE(ShowsText("120"));
    EXPECT_EQ(Find("ChestReward/Stage/Item").LocalScale().y, 1);
    EXPECT_EQ(Counter(), "2");

    // Then taps and keys as fast as the frames come: every item and both lists pass, and the window goes.
    std::vector<std::string> seen;
    for (int i = 0; i < 40 && IsOpen(UiWindows::ChestReward); ++i) {
        if (i % 2) {
            TapKey(Key::Escape);
        } else if (CanTap("ChestReward/TapToContinue")) {
            TapOn();
        }
        RunFrames(1);
        for (const char* stage : {"Currency", "Part", "Skin"}) {
            const std::string path = std::string("ChestReward/Stage/Item/") + stage;
            if (IsVisible(path) && (seen.empty() || seen.back() != stage)) seen.emplace_back(stage);
        }
    }
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::ChestReward));
    EXPECT_EQ(Manager().OpenWindowsCount(), 0);
    EXPECT_THAT(seen, ElementsAre("Currency", "Part", "Skin"));
    // The top panel caught up with the balance when the window went.
    EXPECT_EQ(GameCurrency::CurrencyManager::GetCurrency(COINS).VisualBalanceChangeAsObservable().Value(), 500);

    // It opens afresh, and drops its crate again.
    OpenChests(Config({other}));
    EXPECT_TRUE(IsVisible("ChestReward/Stage/Item/Skin"));
    TapKey(Key::Escape);
    RunFor(2);
    EXPECT_TRUE(ShowsList());
    TapKey(Key::Escape);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::ChestReward));
}

TEST_F(ChestWindowTest, ChestsFromTheRaceResultsStartSmallWhereTheyWereWonAndSkipTheList) {
    ChestRewardUIAdapter chest;
    chest.CurrencyRewards.push_back(Amount(COINS, 40, 0));
    auto config = Config({chest, chest}, UiWindows::RaceStats);
    const Vec3 start = Manager().OverlayCanvas().Owner().Position() + Vec3(300, 200, 0);
    config->StartPosition = start;
    Manager().OpenWindow(UiWindows::ChestReward, config, false, true);
    RunFrames(1);
    const Object& crate = Find("ChestReward/Crates/Crate");
    EXPECT_NEAR(crate.LocalScale().x, 0.65f, 0.02f);
    EXPECT_LT(glm::distance(crate.Position(), start), 40);
    RunFor(5);
    EXPECT_NEAR(crate.LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(glm::distance(crate.Position(), Find("ChestReward/Landing").Position()), 0, 1);

    // The next tap goes straight on to the second chest, which drops from the top at its own size.
    TapOn();
    RunFrames(1);
    EXPECT_FALSE(ShowsList());
    EXPECT_NEAR(crate.LocalScale().x, 1, 0.02f);
    EXPECT_GT(crate.Position().y, Find("ChestReward/Landing").Position().y + 500);
    RunFor(5);
    TapOn();
    // Gone at once, without its closing show.
    RunFrames(1);
    EXPECT_FALSE(IsOpen(UiWindows::ChestReward));
}

TEST_F(ChestWindowTest, WithoutItsConfigurationItSaysSo) {
    log.ExpectError("No Chest Config");
    Manager().OpenWindow(UiWindows::ChestReward, std::make_shared<RewardWindowConfig>(), false, true);
    RunFrames(2);
    // A tap or the back key still takes it away.
    for (const bool key : {false, true}) {
        if (key) {
            log.ExpectError("No Chest Config");
            Manager().OpenWindow(UiWindows::ChestReward, std::make_shared<RewardWindowConfig>(), false, true);
            RunFrames(2);
            TapKey(Key::Escape);
        } else {
            TapOn();
        }
        Settle();
        EXPECT_FALSE(IsOpen(UiWindows::ChestReward));
    }
}

TEST_F(ChestWindowTest, TheLightBehindAnItemShimmersWhileTheItemStays) {
    ChestRewardUIAdapter chest;
    chest.CurrencyRewards.push_back(Amount(COINS, 40, 0));
    OpenChests(Config({chest}));
    const Image& light = Find<Image>("ChestReward/Stage/Item/Shine/Top");
    const auto alphaAfter = [&](double seconds) {
        RunFor(seconds);
        return light.GetColor().a;
    };
    const float before = light.GetColor().a;
    EXPECT_NE(alphaAfter(0.5), before);
    // Once the item gives way to the list, the shimmer stops with it.
    TapOn();
    RunFor(0.5);
    const float hidden = light.GetColor().a;
    EXPECT_EQ(alphaAfter(0.5), hidden);
}

// A part that a chest's cards unlocked is marked new on the chest's list, whether one card or several brought it in:
// the cards that reached its bar are fewer than those it holds.
TEST_F(ChestWindowTest, TheListMarksAPartThatTheChestUnlocked) {
    for (const char* gift : {"c_terra_gyroscope_basic 1-r_coins 20", "c_terra_turbine_basic 5-r_coins 20"}) {
        SCOPED_TRACE(gift);
        const auto given = APIExtension::ToRewardWindowConfig({GiveReward(gift)});
        auto config = Config({});
        config->RewardedChests = given->RewardedChests;
        OpenChests(config);
        TapOn();
        RunFor(3);
        TapOn();
        RunFor(3);
        ASSERT_TRUE(ShowsList());
        Screenshot(std::string("chest_list_unlocked_") + gift);
        int marked = 0;
        for (const Object* card : Find("ChestReward/AllRewards/Cards").Children()) {
            marked += card->IsActive() && IsVisible(card->Name() + "/IsNew");
        }
        EXPECT_EQ(marked, 1);
        TapOn();
        Settle();
    }
}

TEST_F(ChestWindowTest, TheListMergesChestsAndCountsTheCoinsOfSpareCards) {
    const std::string part = OwnedPart();
    const RarityType rarity = Data::RoverPartsManager::Instance().GetPartByID(part)->Rarity();
    const int spareCoins = Data::RoverPartsManager::Instance().GetCompensationOverParts(rarity, 3).Price();
    BaseRewardUIAdapter first;
    first.CurrencyRewards = {Amount(COINS, 100, 500), Amount(CRYSTALS, 5, 10)};
    first.PartRewards = {Cards(part, 2, 1, 4)};
    first.SkinsInfo.emplace_back(AnySkin());
    BaseRewardUIAdapter second;
    second.CurrencyRewards = {Amount(COINS, 50, 600), Amount(KEYCARDS, 1, 0)};
    second.PartRewards = {Cards(part, 1, 2, 6)};
    second.SkinsInfo.emplace_back(AnySkin());
    second.LocationInfo.push_back({AnyLocation()});

    const auto models = UIChestAllRewardController::MergeRewards({first, second});
    ASSERT_EQ(models.size(), 7u);
    // Currencies from the highest kind down, each once, counted from the lowest balance before.
    std::vector<CurrencyTypes> kinds;
    kinds.reserve(3);
    for (int i = 0; i < 3; ++i) kinds.push_back(std::get<CurrencyUIAdapter>(models[i]).CurrencyData.CurrencyType());
    EXPECT_TRUE(std::is_sorted(kinds.rbegin(), kinds.rend()));
    for (int i = 0; i < 3; ++i) {
        const auto& currency = std::get<CurrencyUIAdapter>(models[i]);
        if (currency.CurrencyData.CurrencyType() != COINS) continue;
        EXPECT_EQ(currency.CurrencyData.Price(), 150 + spareCoins);
        EXPECT_EQ(currency.ValueBeforeAdding, 500);
    }
    const auto& cards = std::get<PartCardUIAdapter>(models[3]);
    EXPECT_EQ(cards.AddedValue, 3);
    EXPECT_EQ(cards.ExtraValue, 3);
    EXPECT_EQ(cards.ValueBeforeAdding, 4);
    // Outfits and planets stay as they came: two of one outfit are two cards.
    EXPECT_TRUE(std::holds_alternative<SkinUIAdapter>(models[4]));
    EXPECT_TRUE(std::holds_alternative<SkinUIAdapter>(models[5]));
    EXPECT_TRUE(std::holds_alternative<LocationUIAdapter>(models[6]));

    // Spare cards pay into coins only where there are coins on the list.
    BaseRewardUIAdapter noCoins;
    noCoins.PartRewards = {Cards(part, 0, 2, 0)};
    EXPECT_EQ(UIChestAllRewardController::MergeRewards({noCoins}).size(), 1u);
}

TEST_F(ChestWindowTest, TheCardSoundRisesTowardTheLastCard) {
    struct Case {
        int cards;
        std::vector<int> variants;
    };
    for (const Case& c : {Case{0, {}}, Case{1, {3}}, Case{2, {0, 3}}, Case{3, {0, 1, 3}}, Case{4, {0, 1, 2, 3}},
                          Case{5, {0, 0, 1, 2, 3}}, Case{7, {0, 0, 1, 1, 2, 2, 3}}}) {
        EXPECT_EQ(UIChestAllRewardController::CardSoundIndexes(c.cards), c.variants) << c.cards;
    }
}

TEST_F(ChestWindowTest, TheCrateStepsHoldToTheirData) {
    ChestRewardUIAdapter chest;
    chest.CurrencyRewards.push_back(Amount(COINS, 40, 0));
    OpenChests(Config({chest}));
    auto& crate = Find<UIChestComponent>("ChestReward/Crates/Crate");
    // The lid-flash group stays shorter than the lid flash and above 0, whatever the data says.
    for (const float group : {0.0f, -1.0f, 0.33f, 5.0f}) {
        crate._lidFlashGroupDuration = group;
        EXPECT_GT(crate.LidFlashGroupDuration(), 0);
        EXPECT_LT(crate.LidFlashGroupDuration(), crate._lidFlashDuration);
    }
    crate._lidFlashGroupDuration = crate._lidFlashDuration;
    crate.GetLidFlash().Complete();
    crate.GetLidFinalJump().Complete();
    const Object& flash = crate._lidFlashGroup->Owner();
    EXPECT_TRUE(std::isfinite(flash.LocalScale().x));
    EXPECT_TRUE(std::isfinite(crate._lidFlashGroup->Alpha()));

    // Sparks at an emit time of 0 never start, t being never below it; at any other they start once t comes near.
    for (const float emit : {0.0f, 0.6f}) {
        crate._lidParticles->Clear();
        crate._lidParticles->Stop();
        crate._lidParticlesEmitTime = emit;
        crate.GetPrewarm();
        RunFor(crate._prewarmDuration + 0.05);
        EXPECT_EQ(crate._lidParticles->IsAlive(), emit > 0) << emit;
    }
}

TEST_F(ChestWindowTest, TheRewardWindowDropsTheCrateOfTheChestsKind) {
    ChestRewardUIAdapter chest;
    chest.ChestType = ChestType::Big;
    chest.CurrencyRewards.push_back(Amount(COINS, 40, 0));
    auto config = std::make_shared<RewardWindowConfig>();
    config->RewardedChests.push_back(chest);
    Manager().OpenWindow(UiWindows::RewardWindow, config, false, true);
    RunFor(0.4);
    EXPECT_TRUE(IsVisible("RewardWindow/Crates/CrateBig"));
    EXPECT_FALSE(IsVisible("RewardWindow/Crates/CrateSmall"));
    RunFor(1.5);
    Screenshot("RewardWindow_BigCrate");
    RunFor(3);
    EXPECT_TRUE(IsVisible("RewardWindow/Item/Currency"));
    TapKey(Key::Escape);
    Settle();

    // The back key in mid-flight closes the window; the next opening drops the crate afresh from above.
    Manager().OpenWindow(UiWindows::RewardWindow, config, false, true);
    RunFor(0.3);
    TapKey(Key::Escape);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
    Manager().OpenWindow(UiWindows::RewardWindow, config, false, true);
    RunFrames(2);
    const float landing = Find("RewardWindow/Crates/Landing").Position().y;
    EXPECT_GT(Find("RewardWindow/Crates/CrateBig").Position().y, landing + 300);
    RunFor(1.5);
    EXPECT_NEAR(Find("RewardWindow/Crates/CrateBig").Position().y, landing, 1);
    RunFor(3);
    EXPECT_TRUE(IsVisible("RewardWindow/Item/Currency"));
}

TEST_F(ChestWindowTest, LooksRight) {
    const auto show = [this](int taps) {
        return [this, taps] {
            SetBalance(COINS, 1240);
            ChestRewardUIAdapter chest;
            chest.CurrencyRewards = {Amount(COINS, 250, 990), Amount(CRYSTALS, 12, 6)};
            PartCardUIAdapter fresh = Cards(OwnedPart(), 3, 0, 0);
            fresh.IsNew = true;
            chest.PartRewards.push_back(fresh);
            chest.SkinsInfo.emplace_back(AnySkin());
            chest.LocationInfo.push_back({AnyLocation()});
            OpenChests(Config({chest}));
            for (int i = 0; i < taps; ++i) {
                TapOn();
                RunFor(3);
            }
        };
    };
    ExpectLooksRight("ChestReward_Opening", [this] {
        ChestRewardUIAdapter chest;
        chest.CurrencyRewards = {Amount(COINS, 250, 990)};
        Manager().OpenWindow(UiWindows::ChestReward, Config({chest}), false, true);
        // The lid is off and on its way up, trailing light.
        RunFor(1.15);
    });
    ExpectLooksRight("ChestReward_Coins", show(0));
    ExpectLooksRight("ChestReward_Cards", show(2));
    ExpectLooksRight("ChestReward_Outfit", show(3));
    ExpectLooksRight("ChestReward_AllRewards", show(5));
}

}  // namespace

}  // namespace Testing
