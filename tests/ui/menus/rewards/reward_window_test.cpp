#include "ui/menus/rewards/reward_window.h"

#include <utility>

#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/currency/currency.h"
#include "data/currency/currency_manager.h"
#include "data/progress/user_progress.h"
#include "data/rewards/api_extension.h"
#include "engine/base/format.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/graphic.h"
#include "engine/ui/running.h"
#include "engine/ui/text.h"
#include "ui/menus/rewards/reward_test.h"
#include "ui/menus/wiring.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;
using enum CurrencyTypes;

namespace {

/// Where a drawn graphic stands, how opaque it is and what it says.
struct Sight {
    Rect bounds;
    float alpha;
    std::string text;
};
/// What the stage of the item shows at one frame, by the paths of its graphics.
using StageView = std::map<std::string, Sight>;

StageView LookAtTheStage() {
    const GraphicStack stack = PerRun<CanvasStack>().Collect(CanvasStack::Faded::Skip);
    StageView view;
    for (const StackedGraphic& entry : stack.graphics) {
        const float alpha = entry.alpha * entry.graphic->Alpha() * entry.graphic->Tint().a;
        std::string path = entry.graphic->Owner().Path();
        if (alpha < 0.02f || path.find("RewardWindow/Item/") == std::string::npos) continue;
        // Two graphics on one object.
        while (view.contains(path)) path += "'";
        const auto* text = dynamic_cast<const Text*>(entry.graphic);
        view[path] = {stack.UncutBounds(entry), alpha, text ? text->GetText() : ""};
    }
    return view;
}

/// What a player could tell apart between two views: a text that reads otherwise, a graphic that came or went, or one
/// that stands 8 pixels away or is a tenth more or less opaque. Empty when nothing.
std::string Tell(const StageView& one, const StageView& other) {
    for (const auto& [path, sight] : one) {
        const auto found = other.find(path);
        if (found == other.end()) return path + " is gone";
        const Sight& then = found->second;
        if (sight.text != then.text) return path + " reads otherwise";
        if (glm::distance(sight.bounds.min, then.bounds.min) >= 8 ||
            glm::distance(sight.bounds.max, then.bounds.max) >= 8)
            return path + " stands elsewhere";
        if (std::abs(sight.alpha - then.alpha) >= 0.1f) return path + " is more or less opaque";
    }
    for (const auto& [path, sight] : other) {
        if (!one.contains(path)) return path + " came";
    }
    return {};
}

class RewardWindowTest : public RewardTest {
protected:
    /// The player had `before` coins and now has `before + amount`, which the top panel does not show yet.
    static void GrantCoins(int before, int amount) {
        SetBalance(COINS, before);
        GameCurrency::CurrencyManager::GetCurrency(COINS).SetBalance(before + amount, false);
    }

    static ChestRewardUIAdapter Chest(ChestType type) {
        ChestRewardUIAdapter chest;
        chest.ChestType = type;
        return chest;
    }
    static CurrencyUIAdapter Coins(int amount, int before) { return {{amount, COINS}, before}; }
    static PartCardUIAdapter Cards(const std::string& id, int added, int before) {
        PartCardUIAdapter cards;
        cards.ID = id;
        cards.AddedValue = added;
        cards.ValueBeforeAdding = before;
        return cards;
    }

    std::shared_ptr<RewardWindowConfig> Config(std::initializer_list<ChestRewardUIAdapter> chests) {
        auto config = std::make_shared<RewardWindowConfig>();
        config->RewardedChests.assign(chests);
        return config;
    }

    void TapOn() { Tap("RewardWindow/TapToContinue"); }
    bool Shows(const std::string& stage) { return IsVisible("RewardWindow/Item/" + stage); }
};

TEST_F(RewardWindowTest, ShowsCoinsCardsAndAnOutfitOneTapEachThenASummaryAndCloses) {
    GrantCoins(500, 120);
    ChestRewardUIAdapter chest = Chest(ChestType::AsIs);
    chest.CurrencyRewards.push_back(Coins(120, 500));
    chest.PartRewards.push_back(Cards(OwnedPart(), 2, 0));
    chest.SkinsInfo.emplace_back(AnySkin());
    Open(UiWindows::RewardWindow, Config({chest}));

    RunFor(3);
    EXPECT_TRUE(Shows("Currency"));
    EXPECT_TRUE(ShowsText("+120"));
    // The window's own counter has counted up to the new balance.
    EXPECT_EQ(TextOf("RewardWindow/Item/Currency/Counter"), "620");
    TapOn();
    RunFor(3);
    EXPECT_TRUE(Shows("Part"));
    EXPECT_FALSE(Shows("Currency"));
    TapOn();
    RunFor(3);
    EXPECT_TRUE(Shows("Skin"));
    TapOn();
    RunFor(3);
    // Three items: all of them side by side.
    EXPECT_TRUE(IsVisible("RewardWindow/AllRewards"));
    TapOn();
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
}

TEST_F(RewardWindowTest, TheFirstTapFinishesAMovingItemAndTheNextGoesOn) {
    GrantCoins(0, 50);
    ChestRewardUIAdapter chest = Chest(ChestType::AsIs);
    chest.CurrencyRewards.push_back(Coins(50, 0));
    Open(UiWindows::RewardWindow, Config({chest}));
    // Still moving: the tap completes it, counters included, and the window stays.
    TapOn();
    RunFrames(2);
    EXPECT_TRUE(IsOpen(UiWindows::RewardWindow));
    EXPECT_TRUE(ShowsText("+50"));
    TapOn();
    Settle();
    // One item: no summary, and the window is gone.
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
}

// A tap at any moment of an item's show does something that the player sees: it brings the show to its end, or the
// window goes on. Each show is played once untouched, then tapped at each of its frames in turn and held against it.
TEST_F(RewardWindowTest, ATapAtAnyMomentOfAShowDoesSomethingThatShows) {
    PartCardUIAdapter spare = Cards(OwnedPart(), 1, 1);
    spare.ExtraValue = 2;
    spare.SetExtraCoins(100, 160);
    PartCardUIAdapter fresh = Cards(OwnedPart(), 2, 0);
    fresh.IsNew = true;
    const std::pair<std::string, std::function<void(ChestRewardUIAdapter&)>> shows[] = {
        {"coins", [](ChestRewardUIAdapter& chest) { chest.CurrencyRewards.push_back(Coins(50, 500)); }},
        {"cards", [this](ChestRewardUIAdapter& chest) { chest.PartRewards.push_back(Cards(OwnedPart(), 2, 0)); }},
        {"a new part", [fresh](ChestRewardUIAdapter& chest) { chest.PartRewards.push_back(fresh); }},
        {"spare cards", [spare](ChestRewardUIAdapter& chest) { chest.PartRewards.push_back(spare); }},
        {"an outfit", [this](ChestRewardUIAdapter& chest) { chest.SkinsInfo.emplace_back(AnySkin()); }},
        {"the star pass", [](ChestRewardUIAdapter& chest) { chest.StarPass.Activated = true; }},
    };
    // Longer than any show; a tap takes two frames, and its effect is looked for in the four after it.
    constexpr int kFrames = 250;
    constexpr int kTapFrames = 2;
    constexpr int kLooks = 4;
    for (const auto& [name, fill] : shows) {
        SCOPED_TRACE(name);
        const auto open = [&] {
            GrantCoins(500, 50);
            ChestRewardUIAdapter chest = Chest(ChestType::AsIs);
            fill(chest);
            Manager().OpenWindow(UiWindows::RewardWindow, Config({chest}), false, true);
        };
        open();
        std::vector<StageView> untouched;
        for (int frame = 0; frame < kFrames; ++frame) {
            untouched.push_back(LookAtTheStage());
            RunFrames(1);
        }
        TapKey(Key::Escape);
        Settle();

        bool over = false;
        for (int frame = 0; !over && frame + kTapFrames + kLooks < kFrames; ++frame) {
            open();
            RunFrames(frame);
            TapOn();
            std::string told;
            for (int look = 0; look < kLooks && told.empty(); ++look) {
                told = Tell(untouched[frame + kTapFrames + look], LookAtTheStage());
                RunFrames(1);
            }
            // One item and no summary: the window closes when it goes on.
            over = !IsOpen(UiWindows::RewardWindow);
            EXPECT_TRUE(over || !told.empty()) << "A tap at frame " << frame << " of the show did nothing that shows";
            TapKey(Key::Escape);
            Settle();
        }
        EXPECT_TRUE(over) << "The show was still waiting for its first tap";
    }
}

TEST_F(RewardWindowTest, CountsThePartCardsStillToCome) {
    ChestRewardUIAdapter chest = Chest(ChestType::AsIs);
    for (int i = 0; i < 3; ++i) chest.PartRewards.push_back(Cards(OwnedPart(), 1, i));
    Open(UiWindows::RewardWindow, Config({chest}));
    std::vector<std::string> counts;
    for (int i = 0; i < 3; ++i) {
        RunFor(3);
        counts.push_back(TextOf("RewardWindow/CardsLeft/Count"));
        TapOn();
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "0"}));
}

TEST_F(RewardWindowTest, TheCardBarMovesByTheCardsAddedWhateverWasSpare) {
    // The spare cards are already left out of the cards added: the bar must not count down by them.
    ChestRewardUIAdapter chest = Chest(ChestType::AsIs);
    PartCardUIAdapter cards = Cards(OwnedPart(), 1, 1);
    cards.ExtraValue = 2;
    cards.SetExtraCoins(100, 160);
    chest.PartRewards.push_back(cards);
    Open(UiWindows::RewardWindow, Config({chest}));
    RunFor(4);
    EXPECT_EQ(TextOf("RewardWindow/Item/Part/Progress/Cards").substr(0, 2), "2/");
    // Then the bar gives way to the coins that the spare cards paid.
    EXPECT_EQ(TextOf("RewardWindow/Item/Part/Progress/Coins"), "160");
}

TEST_F(RewardWindowTest, CardsOfAPartNotOwnedShowWhatTheyAddedAndWhatThePlayerNowHolds) {
    constexpr char kTurbine[] = "part_terra_turbine_basic";
    ASSERT_FALSE(Progress().IsRoverPartOwn(kTurbine));
    Open(UiWindows::RewardWindow, APIExtension::ToRewardWindowConfig({GiveReward("c_terra_turbine_basic 5")}));
    RunFor(4);
    const int price = Data::RoverPartsManager::Instance().GetLevelPrice(kTurbine, 1).Cards();
    EXPECT_EQ(TextOf("RewardWindow/Item/Part/Progress/Cards"), Format("4/{0}", price));
    // The card that unlocked the part is named beside the four that reached its bar: five, as the reward said.
    EXPECT_TRUE(ShowsText("+4"));
    EXPECT_TRUE(ShowsText("+1 unlocked the part"));
    Screenshot("reward_new_part_unlocked");
}

// For a part that is owned already, every card reaches the bar, and nothing speaks of unlocking.
TEST_F(RewardWindowTest, CardsOfAnOwnedPartSayNothingOfUnlocking) {
    Open(UiWindows::RewardWindow, APIExtension::ToRewardWindowConfig({GiveReward("c_terra_wheel_basic 5")}));
    RunFor(4);
    EXPECT_TRUE(ShowsText("+5"));
    EXPECT_FALSE(IsVisible("RewardWindow/Item/Part/Unlocked"));
}

// The newcomer's gift: three currencies and the one card that unlocks a part, with cards of a part already owned. In
// the summary the parts' cards stand clear of their titles and amounts, and the glint of a new part does not lie over
// their pictures.
TEST_F(RewardWindowTest, TheSummaryShowsThePartsCardsBareOfTheNewPartsGlint) {
    constexpr char kSolar[] = "part_sand_battery_solar";
    ASSERT_FALSE(Progress().IsRoverPartOwn(kSolar));
    Resize(1024, 768);
    const auto gift = GiveReward("r_coins 200-r_crystals 15-r_keycards 3-c_sand_battery_solar 1-c_terra_wheel_basic 3");
    Open(UiWindows::RewardWindow, APIExtension::ToRewardWindowConfig({gift}));
    for (int step = 0; step < 5; ++step) {
        RunFor(3);
        TapOn();
    }
    RunFor(3);
    ASSERT_TRUE(IsVisible("RewardWindow/AllRewards"));
    Screenshot("reward_summary_newcomer");
    for (const std::string& picture : VisiblePictures())
        EXPECT_EQ(picture.find("Sparkle"), std::string::npos) << picture;
    ExpectTextsFit();
}

TEST_F(RewardWindowTest, ClosesWithoutATapWhenNothingIsShownOnItsOwn) {
    // An unlocked location has no show of its own, and one item needs no summary; nor does an empty queue.
    ChestRewardUIAdapter location = Chest(ChestType::AsIs);
    location.LocationInfo.push_back({"location_terra"});
    for (const auto& config : {Config({location}), Config({})}) {
        bool closed = false;
        const Subscription heard =
            Manager().GetWindowByType(UiWindows::RewardWindow)->OnCloseFinished.Subscribe([&] { closed = true; });
        Manager().OpenWindow(UiWindows::RewardWindow, config, false, true);
        Settle();
        EXPECT_TRUE(closed);
        EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
        EXPECT_EQ(Manager().OpenWindowsCount(), 0);
        EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
    }
}

TEST_F(RewardWindowTest, FastTapsAndEscapeMidShowLoseNothingAndLeaveNothingStuck) {
    GrantCoins(300, 200);
    GameCurrency::Currency& coins = GameCurrency::CurrencyManager::GetCurrency(COINS);
    std::vector<int> shown;
    const Subscription heard =
        coins.VisualBalanceChangeAsObservable().SubscribeToChanges([&](int value) { shown.push_back(value); });
    ChestRewardUIAdapter chest = Chest(ChestType::Medium);
    chest.CurrencyRewards.push_back(Coins(120, 300));
    chest.CurrencyRewards.push_back(Coins(80, 420));
    chest.PartRewards.push_back(Cards(OwnedPart(), 2, 0));
    chest.StarPass.Activated = true;
    const auto config = Config({chest});

    // A burst of taps runs through every step, however quick.
    Open(UiWindows::RewardWindow, config);
    for (int i = 0; i < 400 && IsOpen(UiWindows::RewardWindow); ++i) {
        // The crate's flight takes no taps.
        if (CanTap("RewardWindow/TapToContinue")) TapOn();
        RunFrames(1);
    }
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));

    // Escape in the middle of an item closes the window at once, and it opens afresh the next time.
    Open(UiWindows::RewardWindow, config);
    RunFrames(3);
    TapKey(Key::Escape);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
    Open(UiWindows::RewardWindow, config);
    RunFor(3);
    EXPECT_TRUE(IsVisible("RewardWindow/Item/Currency"));
    EXPECT_TRUE(CanTap("RewardWindow/TapToContinue"));
    TapKey(Key::Escape);
    Settle();

    // The top panel kept the old balance through the shows, and caught up once at each close.
    EXPECT_EQ(coins.VisualBalanceChangeAsObservable().Value(), 500);
    EXPECT_EQ(coins.Balance().Value(), 500);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 500), 1);
}

TEST_F(RewardWindowTest, AnOutfitPieceDressesThePilotAndLightsWhereItIsWorn) {
    const Data::SkinsManager& skins = Data::SkinsManager::Instance();
    for (const SkinPartClothes clothes : {SkinPartClothes::Helm, SkinPartClothes::Chest, SkinPartClothes::Pants}) {
        SCOPED_TRACE(EnumName(clothes));
        std::string id;
        for (const std::string& each : skins.GetAllItemsID()) {
            if (id.empty() && skins.GetGameItemByID(each).SkinClothes() == clothes) id = each;
        }
        ASSERT_FALSE(id.empty());
        ChestRewardUIAdapter chest = Chest(ChestType::AsIs);
        chest.SkinsInfo.emplace_back(id);
        Open(UiWindows::RewardWindow, Config({chest}));
        RunFor(2);
        EXPECT_TRUE(Shows("Skin/Outfit/Pilot"));
        EXPECT_EQ(Shows("Skin/Outfit/Head"), clothes == SkinPartClothes::Helm);
        EXPECT_EQ(Shows("Skin/Outfit/Torso"), clothes == SkinPartClothes::Chest);
        EXPECT_EQ(Shows("Skin/Outfit/Pants"), clothes == SkinPartClothes::Pants);
        TapOn();
        Settle();
        EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
    }
}

TEST_F(RewardWindowTest, LooksRight) {
    const auto show = [this](std::function<void(ChestRewardUIAdapter&)> fill, int taps) {
        return [this, fill = std::move(fill), taps] {
            GrantCoins(1240, 250);
            ChestRewardUIAdapter chest = Chest(ChestType::AsIs);
            fill(chest);
            Open(UiWindows::RewardWindow, Config({chest}));
            for (int i = 0; i < taps; ++i) {
                RunFor(3);
                TapOn();
            }
            RunFor(3);
        };
    };
    const auto everything = [](ChestRewardUIAdapter& chest) {
        chest.CurrencyRewards.push_back(Coins(250, 1240));
        chest.CurrencyRewards.push_back({{12, CRYSTALS}, 6});
        PartCardUIAdapter fresh = Cards(OwnedPart(), 3, 0);
        fresh.IsNew = true;
        chest.PartRewards.push_back(fresh);
        chest.SkinsInfo.emplace_back(AnySkin());
    };
    ExpectLooksRight("RewardWindow_Coins", show(everything, 0));
    ExpectLooksRight("RewardWindow_Cards", show(everything, 2));
    ExpectLooksRight("RewardWindow_Outfit", show(everything, 3));
    ExpectLooksRight("RewardWindow_Summary", show(everything, 4));
    ExpectLooksRight("RewardWindow_StarPass",
                     show([](ChestRewardUIAdapter& chest) { chest.StarPass.Activated = true; }, 0));
}

}  // namespace

}  // namespace Testing
