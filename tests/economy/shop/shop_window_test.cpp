/*
 * Runs the shop window on the shipped data and checks what its sections show, what their buttons
 * open and how both follow changes in progress, balances, language, time and screen size. The
 * windows registered beside it are NotingWindows, so a test scrolls a section into view, taps a
 * button, waits with Settle and then reads the openings and configurations that were noted. State
 * is set before the shop reads it: stored days, preferences and unlocks come first, then the
 * opening, event or refresh that makes the views show them.
 */
#include "core/events/event_center.h"
#include "core/settings.h"
#include "core/texts/text_presets.h"
#include "core/time/ntp.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/service/local_service.h"
#include "economy/advert_offers/ad_sales_manager.h"
#include "economy/purchase/pop_up_apply_buy_coins.h"
#include "economy/purchase/pop_up_apply_buy_daily.h"
#include "economy/purchase/pop_up_buy_pack.h"
#include "economy/sales/daily_sales_manager.h"
#include "economy/sales/daily_sales_test.h"
#include "economy/shop/ad_watch_label.h"
#include "economy/shop/items/bells_iap_item.h"
#include "economy/shop/shop_test.h"
#include "engine/base/format.h"
#include "engine/ui/layout.h"
#include "sdk/start_sdk.h"
#include "ui/kit/kit.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

/// Stands in for a window that the shop opens, and notes each opening with its configuration.
class NotingWindow final : public WindowUI {
public:
    static void Build(NotingWindow& window) {
        const Kit::Dialog dialog = Kit::AddDialog(window, 800, 400);
        window._close = dialog.close;
    }
    // Notes the pointer as given, null included, apart from openings: a window opened without a
    // configuration adds to openings and leaves configs as it was.
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override {
        WindowUI::SetWindowConfig(config);
        configs.push_back(config);
    }
    void Open(bool isForce) override {
        WindowUI::Open(isForce);
        ++openings;
    }

    int openings = 0;
    std::vector<std::shared_ptr<BaseWindowConfig>> configs;

private:
    void InitButtons() override {
        BindClick(_close, [this] { Close(); });
    }

    Engine::Ref<Engine::Button> _close;
};

class ShopWindowTest : public WindowTest {
protected:
    // Each id gets a window of its own, so the counts of one pop-up do not mix with those of
    // another.
    void AddViews(UIManager& manager) override {
        manager.AddWindow<ShopWindow>(UiWindows::Shop);
        for (const UiWindows id : kOpened) manager.AddWindow<NotingWindow>(id);
    }

    // Noted works only for the ids listed here, as its cast needs a NotingWindow behind the id.
    static constexpr UiWindows kOpened[] = {UiWindows::RewardWindow,          UiWindows::PopUpBuyChest,
                                            UiWindows::PopUpApplyBuyCoins,    UiWindows::PopUpApplyBuyDaily,
                                            UiWindows::PopUpApplyBuyStarPass, UiWindows::PopUpSporterPack,
                                            UiWindows::PopUpFirstPack,        UiWindows::PopUpNewPeoplePack,
                                            UiWindows::PopUpProtoPack,        UiWindows::PopUpBellPack};

    ShopWindow& OpenShop() { return Open<ShopWindow>(UiWindows::Shop); }
    static NotingWindow& Noted(UiWindows id) { return dynamic_cast<NotingWindow&>(*Manager().GetWindowByType(id)); }

    /// Scrolls the strip so that the section's left edge comes to the screen's left edge.
    void ScrollTo(const Engine::Component& target) { ScrollTo(target.Owner()); }
    // The helper leaves 40 units before the target: with the strip at 0 and a section 900 units
    // in, it wants -900 + 40 = -860, and it clamps that between the strip's end and 0. The two
    // frames let the views follow the move.
    void ScrollTo(const Engine::Object& target) {
        // Before :: only namespaces and types are looked up, so this Shop is the helpers'
        // namespace and not the fixture's method of that name.
        Shop::ScrollTo(dynamic_cast<ShopWindow&>(*Manager().GetWindowByType(UiWindows::Shop)), target);
        RunFrames(2);
    }
    static ShopWindow& Shop() { return dynamic_cast<ShopWindow&>(*Manager().GetWindowByType(UiWindows::Shop)); }
};

TEST_F(ShopWindowTest, OpensAtTheStartOfItsStripWithEverySectionFilledOnceAcrossOpenings) {
    // The second pass finds the sections as the first left them, so packs added again would double
    // the counts.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ShopWindow& shop = OpenShop();
        EXPECT_EQ(shop.Scroll().Content()->AnchoredPosition().x, 0);
        EXPECT_EQ(shop.PartPacks().Items().size(), 6u);
        EXPECT_EQ(shop.Keycards().Items().size(), 3u);
        EXPECT_EQ(shop.Crystals().Items().size(), 7u);
        EXPECT_EQ(shop.Coins().Items().size(), 6u);
        EXPECT_EQ(shop.AdSales().Items().size(), 3u);
        EXPECT_EQ(shop.Crystals().Items()[0]->Owner().Parent(), &shop.Crystals().Container->Owner());
        // A new player has reached the first planet only.
        int shown = 0;
        for (const auto& pack : shop.PartPacks().Items()) shown += pack->Owner().IsActiveSelf();
        EXPECT_EQ(shown, 2);
        // The list runs the other way from the container here: the last item in the list is the
        // container's first child.
        EXPECT_EQ(shop.PartPacks().Items().back()->GetTable().Rarity, 2);
        EXPECT_EQ(shop.PartPacks().Items().back()->Owner().SiblingIndex(), 0) << "highest rarity first";
        // Leaves the strip away from its start, so that the check for 0 in the second pass shows
        // that opening resets it.
        ScrollTo(shop.Coins());
        shop.Close();
        Settle();
    }
}

// Each section's panel holds all of its packs from the first opening on, so that no pack stands over the section
// beside it.
TEST_F(ShopWindowTest, EverySectionHoldsItsPacksFromTheFirstOpening) {
    ShopWindow& shop = OpenShop();
    RunFrames(2);
    // Compares left and right edges only, and includes packs that are hidden until their planet is
    // reached.
    const auto within = [](const Engine::Component& section, const auto& items) {
        const Engine::Rect box = section.Owner().Get<Engine::UiRect>()->WorldBounds();
        for (const auto& item : items) {
            const Engine::Rect bounds = item->Owner().template Get<Engine::UiRect>()->WorldBounds();
            EXPECT_GE(bounds.min.x, box.min.x) << section.Name();
            EXPECT_LE(bounds.max.x, box.max.x) << section.Name();
        }
    };
    within(shop.Keycards(), shop.Keycards().Items());
    within(shop.Crystals(), shop.Crystals().Items());
    within(shop.Coins(), shop.Coins().Items());
    within(shop.PartPacks(), shop.PartPacks().Items());
}

TEST_F(ShopWindowTest, APartPackShowsOnceItsPlanetIsReachedAndCountsWhatTheKeycardsPay) {
    ShopWindow& shop = OpenShop();
    // Finds a pack by its table name, whatever its place in the list. A missing name throws and so
    // fails the test by itself, and the written return type makes the result a reference instead
    // of a copy.
    const auto pack = [&](const std::string& name) -> PartPackSaleItemUI& {
        for (const auto& item : shop.PartPacks().Items()) {
            if (item->GetTable().Name == name) return *item;
        }
        throw std::out_of_range(name);
    };
    EXPECT_FALSE(pack("part_pack_sand").Owner().IsActiveSelf());
    Progress().UnlockMissions({"l2_m1"});
    // Three keycards do not pay for one basic pack, so its badge stays hidden below.
    SetBalance(CurrencyTypes::KEYCARDS, 3);
    EXPECT_TRUE(pack("part_pack_sand").Owner().IsActiveSelf()) << "refreshed with the keycards";
    EXPECT_FALSE(pack("part_pack_basic").RedTips->IsActiveSelf());
    EXPECT_EQ(pack("part_pack_bulk").TxtPrice->GetText(),
              GameCurrency::CurrencyItem(20, CurrencyTypes::KEYCARDS).GetFormattedValue(CurrencyIconPosition::Right));
    // 21 keycards pay for one bulk pack at 20, with 1 left over, and for four basic ones; the
    // count is of whole packs.
    SetBalance(CurrencyTypes::KEYCARDS, 21);
    EXPECT_TRUE(pack("part_pack_basic").RedTips->IsActiveSelf());
    EXPECT_EQ(pack("part_pack_basic").TxtCount->GetText(), "4");
    EXPECT_EQ(pack("part_pack_bulk").TxtCount->GetText(), "1");

    // A tap lands on a point of the screen, so the section has to be in view first.
    ScrollTo(shop.PartPacks());
    Tap(*pack("part_pack_bulk").BtnBuy);
    Settle();
    // The cast gives null for any other configuration, hence the assertion before its fields are
    // read.
    const auto config = std::dynamic_pointer_cast<PopUpBuyPackConfig>(Noted(UiWindows::PopUpBuyChest).configs.back());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->PartPackID, 2);
    // Not the 20 on the card, which is for the whole pack.
    EXPECT_EQ(config->Price.Price(), 4) << "the price of one box";
}

// Each supply box stands on the lit floor of its card, whatever the shape of its picture.
TEST_F(ShopWindowTest, EverySupplyBoxStandsOnItsFloor) {
    Progress().UnlockMissions({"l2_m1", "l3_m1", "l4_m1", "l5_m1"});
    ShopWindow& shop = OpenShop();
    for (const auto& item : shop.PartPacks().Items()) {
        SCOPED_TRACE(item->GetTable().Name);
        const Engine::Image& chest = *item->IconChest;
        // The picture is fitted into its box undistorted; its pivot says where in the box it rests.
        const Engine::UiRect& box = chest.Box();
        // The smaller ratio is the scale of an undistorted fit: a picture of 200 by 100 in a box
        // of 300 by 300 has room for 1.5 and 3, and is drawn 150 high.
        const Engine::Vec2 room = box.Size() / chest.GetSprite().Size();
        const float drawn = chest.GetSprite().Size().y * std::min(room.x, room.y);
        // A point in the object's own space is measured from the pivot, so the picture's foot lies
        // below it by the pivot's share of the drawn height: 75 of 150 for a pivot of 0.5.
        const float feet = chest.Owner().TransformPoint(Engine::Vec2(0, -drawn * box.Pivot().y)).y;
        const Engine::Rect floor = item->Bottom->Box().WorldBounds();
        EXPECT_GE(feet, floor.min.y);
        EXPECT_LE(feet, floor.Centre().y + 1) << "on the floor, not hovering over it";
    }
}

// The count of boxes that the keycards pay for stays clear of the box's name and inside its card, with every planet's
// box on show, at each shape of screen and in each language.
TEST_F(ShopWindowTest, ASupplyBoxsCountKeepsClearOfItsNameAndInsideItsCard) {
    for (const std::string language : Presets::TextPresets::kLanguages) {
        // Everything below is fetched again for each language, since the rebuilt interface has
        // windows of its own.
        RebuildInterface(language);
        Progress().UnlockMissions({"l2_m1", "l3_m1", "l4_m1", "l5_m1"});
        // Enough for ten bulk packs at 20, so that the badge has to hold two digits.
        SetBalance(CurrencyTypes::KEYCARDS, 210);
        ShopWindow& shop = OpenShop();
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
            Resize(width, height);
            RunFrames(2);
            for (const auto& item : shop.PartPacks().Items()) {
                SCOPED_TRACE(language + " " + std::to_string(width) + " " + item->GetTable().Name);
                ASSERT_TRUE(item->RedTips->IsActive());
                const Engine::Text& name = *item->TxtHeader;
                // The bounds of the words as they are laid out, in the text's own space. The
                // text's box may be larger than they are, so their own corners are turned into
                // world points to compare with the badge.
                const Engine::Rect& lines = name.Lines().Bounds();
                const Engine::Rect words{name.Owner().TransformPoint(lines.min),
                                         name.Owner().TransformPoint(lines.max)};
                const Engine::Rect badge = item->RedTips->Get<Engine::UiRect>()->WorldBounds();
                const Engine::Rect card = item->ImgBg->Box().WorldBounds();
                EXPECT_FALSE(words.Overlaps(badge)) << name.GetText();
                // With upright rectangles, both opposite corners inside means the whole badge is.
                EXPECT_TRUE(card.Contains(badge.min) && card.Contains(badge.max));
            }
        }
        Manager().CloseAllWindows();
        Settle();
    }
}

// A section cut by the screen's edge still shows its whole title, as the supply boxes' of every planet do beside the
// special offers on a wide screen, wherever the strip is swiped to; a title never leaves its own section for it.
TEST_F(ShopWindowTest, ASectionsTitleStaysWholeOnScreenWhileTheSectionIsCutByItsEdge) {
    // The pass without unlocks must come first, because nothing in the loop takes an unlock back.
    for (const bool everyPlanet : {false, true})
        for (const std::string language : Presets::TextPresets::kLanguages) {
            RebuildInterface(language);
            if (everyPlanet) Progress().UnlockMissions({"l2_m1", "l3_m1", "l4_m1", "l5_m1"});
            ShopWindow& shop = OpenShop();
            // Plain pointers, good only for this interface, so they are gathered anew after each
            // rebuild.
            const std::vector<const Engine::Text*> titles = {
                shop.SpecialOffers().TextHeader.Get(), shop.PartPacks().TextHeader.Get(),
                shop.DailySales().TextHeader.Get(),    shop.AdSales().TextHeader.Get(),
                shop.Keycards().TextHeader.Get(),      shop.Crystals().TextHeader.Get(),
                shop.Coins().TextHeader.Get()};
            Engine::UiRect& content = *shop.Scroll().Content();
            const Engine::UiRect& view = *shop.Scroll().Owner().Get<Engine::UiRect>();
            for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
                Resize(width, height);
                RunFrames(2);
                // The strip's position at its far end, or 0 if it all fits. A view 1280 wide over
                // a strip of 4000 gives -2720. It is worked out after each resize because both
                // widths may change.
                const float end = std::min(0.0f, view.Size().x - content.Size().x);
                // From the opening on, in steps that leave each section cut at one edge or the other.
                for (int step = 0; step <= 12; ++step) {
                    // Thirteen places from 0 to the end: with an end of -2720, step 3 stands at
                    // -680.
                    content.SetAnchoredPosition({end * static_cast<float>(step) / 12, content.AnchoredPosition().y});
                    // Without this, movement left in the scroll could carry the strip on during
                    // the two frames.
                    shop.Scroll().StopMovement();
                    RunFrames(2);
                    if (step % 6 == 0) {
                        Screenshot(Engine::Format("shop_titles_{0}{1}_{2}_{3}", language,
                                                  everyPlanet ? "_every_planet" : "", width, step));
                    }
                    const Engine::Rect seen = view.WorldBounds();
                    for (const Engine::Text* title : titles) {
                        SCOPED_TRACE(language + (everyPlanet ? " every planet " : " ") + std::to_string(width) +
                                     " step " + std::to_string(step) + " " + title->GetText());
                        const Engine::Rect banner = title->Owner().Get<Engine::UiRect>()->WorldBounds();
                        // The section is four parents above the title's object, so this must
                        // change along with the nesting of the header.
                        const Engine::Object& section = *title->Owner().Parent()->Parent()->Parent()->Parent();
                        const Engine::Rect whole = section.Get<Engine::UiRect>()->WorldBounds();
                        EXPECT_TRUE(whole.min.x <= banner.min.x && banner.max.x <= whole.max.x) << "out of its section";
                        // Only where the section shows enough of itself to hold its title.
                        const float shown = std::min(seen.max.x, whole.max.x) - std::max(seen.min.x, whole.min.x);
                        // A section from 900 to 1500 in a view from 0 to 1280 shows 380, too
                        // little for a banner of 400. One wholly off screen gives a negative width
                        // and is passed over too.
                        if (shown < banner.max.x - banner.min.x) continue;
                        const Engine::Rect& lines = title->Lines().Bounds();
                        const float left = title->Owner().TransformPoint(lines.min).x;
                        const float right = title->Owner().TransformPoint(lines.max).x;
                        EXPECT_GE(left, seen.min.x);
                        EXPECT_LE(right, seen.max.x);
                    }
                }
            }
            Manager().CloseAllWindows();
            Settle();
        }
}

TEST_F(ShopWindowTest, CoinAndKeycardPacksAskToConfirmTheirExchange) {
    ShopWindow& shop = OpenShop();
    ScrollTo(shop.Keycards());
    Tap(*shop.Keycards().Items()[1]->BtnBuy);
    Settle();
    auto config =
        std::dynamic_pointer_cast<PopUpApplyBuyCoinsConfig>(Noted(UiWindows::PopUpApplyBuyCoins).configs.back());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->CurrencyDataItem.ID, "keycards_2");
    EXPECT_EQ(config->CurrencyDataItem.BuyCurrency, GameCurrency::CurrencyItem(55, CurrencyTypes::CRYSTALS));
    EXPECT_EQ(config->CurrencyDataItem.GameCurrency, GameCurrency::CurrencyItem(15, CurrencyTypes::KEYCARDS));
    // Closed so that the next tap reaches the shop and not this pop-up.
    Noted(UiWindows::PopUpApplyBuyCoins).Close();
    Settle();

    ScrollTo(shop.Coins());
    Tap(*shop.Coins().Items()[5]->BtnBuy);
    Settle();
    // The same window has by now noted two configurations; the last belongs to the coins.
    config = std::dynamic_pointer_cast<PopUpApplyBuyCoinsConfig>(Noted(UiWindows::PopUpApplyBuyCoins).configs.back());
    EXPECT_EQ(config->CurrencyDataItem.GameCurrency, GameCurrency::CurrencyItem(8000, CurrencyTypes::COINS));
    EXPECT_EQ(config->CurrencyDataItem.Title, "Buy 8000 coins?");
}

// The sections keep their views from the first opening: their texts must still follow a change of language.
TEST_F(ShopWindowTest, ThePacksOfCurrenciesFollowAChangeOfLanguage) {
    ShopWindow& shop = OpenShop();
    EXPECT_EQ(shop.Keycards().Items()[1]->TxtHeader->GetText(), "Stack of Keycards");
    EXPECT_EQ(shop.Crystals().Items()[3]->TxtLab->GetText(), "Popular");
    shop.Close();
    Settle();
    // Loads the texts alone, without rebuilding the interface, so the views are the ones made in
    // English and the next opening has to renew what they say.
    Quarn::Presets::TextPresets::LoadLanguage("ChineseSimplified");
    OpenShop();
    EXPECT_EQ(shop.Keycards().Items()[1]->TxtHeader->GetText(), "一叠钥匙卡");
    EXPECT_EQ(shop.Crystals().Items()[3]->TxtLab->GetText(), "热门");
    EXPECT_EQ(shop.Crystals().Items()[1]->TxtBtnBuy->GetText(), AdWatch::Label(2, 0));
    ScrollTo(shop.Coins());
    Tap(*shop.Coins().Items()[5]->BtnBuy);
    Settle();
    const auto config =
        std::dynamic_pointer_cast<PopUpApplyBuyCoinsConfig>(Noted(UiWindows::PopUpApplyBuyCoins).configs.back());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->CurrencyDataItem.Title, "购买8000金币？");
}

TEST_F(ShopWindowTest, SpecialOffersShowWhileTheyAreToBeHadAndOpenTheirPopUps) {
    ShopWindow& shop = OpenShop();
    SpecialOfferSubWindow& offers = shop.SpecialOffers();
    EXPECT_TRUE(offers.StarPassItem->Owner().IsActiveSelf());
    EXPECT_TRUE(offers.FirstPackIapItem->Owner().IsActiveSelf());
    EXPECT_EQ(offers.StarPassItem->TxtAdCount->GetText(), AdWatch::Label(4, 0));

    const struct {
        Engine::Ref<Kit::PushButton> button;
        UiWindows opens;
    } doors[] = {{offers.StarPassItem->BtnBuy, UiWindows::PopUpApplyBuyStarPass},
                 {offers.SportPackIapItem->BtnBuy, UiWindows::PopUpSporterPack},
                 {offers.FirstPackIapItem->BtnBuy, UiWindows::PopUpFirstPack},
                 {offers.NewPeoplePackIapItem->BtnBuy, UiWindows::PopUpNewPeoplePack},
                 {offers.PrototypeIapItem->BtnBuy, UiWindows::PopUpProtoPack}};
    for (const auto& door : doors) {
        SCOPED_TRACE(Engine::EnumName(door.opens));
        // Scrolls to the whole offer, two parents above its button, rather than to the button
        // alone.
        ScrollTo(*door.button->Owner().Parent()->Parent());
        Tap(*door.button);
        Settle();
        // Each pop-up has its own count, so 1 also shows that no earlier door opened it.
        EXPECT_EQ(Noted(door.opens).openings, 1);
        Noted(door.opens).Close();
        Settle();
    }

    // The first pack, bought, is gone as soon as its event says so; watched adverts show on its label.
    IntPlayerPref::Set(IntPrefKey::firstPack_ad_count, 1, true);
    Corvane::Event::EventCenter::Instance().Notice(Corvane::Event::EventID::WatchFirstPackAdSuccess);
    EXPECT_EQ(offers.FirstPackIapItem->TxtAdCount->GetText(), AdWatch::Label(2, 1));
    BoolPlayerPref::Set(BoolPrefKey::PayFirstPack, true, true);
    Corvane::Event::EventCenter::Instance().Notice(Corvane::Event::EventID::BuyFirstPackSuccess);
    EXPECT_FALSE(offers.FirstPackIapItem->Owner().IsActiveSelf());
}

// The bell pack's entry, which no section holds: free while the day's free pack is to be had, then for an advert.
TEST_F(ShopWindowTest, TheBellEntryIsFreeOnceADayThenForAnAdvertAndOpensTheBellPopUp) {
    ShopWindow& shop = OpenShop();
    BellsIAPItem& bells = BellsIAPItem::Create(shop.Owner(), "Bells", Kit::At::Size(330, 396));
    bells.SwitchOn();
    bells.UpdateUI();
    RunFrames();
    EXPECT_TRUE(IsVisible(*bells.TextDes));
    EXPECT_EQ(bells.TextDes->GetText(), "Free");
    EXPECT_FALSE(bells.WatchAd->IsActive());

    BoolPlayerPref::Set(BoolPrefKey::BellsPackFree, true, true);
    bells.UpdateUI();
    RunFrames();
    EXPECT_FALSE(bells.TextDes->Owner().IsActive());
    EXPECT_EQ(bells.TextWatchAd->GetText(), "<sprite=0> Watch");
    Tap(*bells.BtnBuy);
    Settle();
    EXPECT_EQ(Noted(UiWindows::PopUpBellPack).openings, 1);
    EXPECT_EQ(Noted(UiWindows::PopUpBellPack).configs.size(), 0u) << "it opens without a configuration";
    bells.SwitchOff();
    EXPECT_FALSE(bells.Owner().IsActiveSelf());
}

TEST_F(ShopWindowTest, GrantedCrystalsOpenTheRewardWindowOnlyWhileTheShopIsOpen) {
    const auto post = [](PayCompleteActionType type, bool withConfig) {
        Corvane::Event::EventCenter::Instance().Notice(
            PayCompleteMessage{"crystals_1", type, withConfig ? std::make_shared<RewardWindowConfig>() : nullptr});
    };
    // A message that would open the window in every other respect, so that only the closed shop
    // can stop it.
    post(PayCompleteActionType::AddCrystals, true);
    RunFrames(2);
    EXPECT_EQ(Noted(UiWindows::RewardWindow).openings, 0) << "the shop is closed";

    OpenShop();
    // Two near misses: the right action without a configuration, and a configuration with another
    // action.
    post(PayCompleteActionType::AddCrystals, false);
    post(PayCompleteActionType::CompleteFirstPack, true);
    Settle();
    EXPECT_EQ(Noted(UiWindows::RewardWindow).openings, 0);
    post(PayCompleteActionType::AddCrystals, true);
    Settle();
    EXPECT_EQ(Noted(UiWindows::RewardWindow).openings, 1);
}

TEST_F(ShopWindowTest, CountdownsReadInHoursMinutesAndSeconds) {
    // Fractions round up to the next second: 59.01 becomes 60, shown as 1m 0s, and 3725.2 becomes
    // 3726, which is 3600 + 2 * 60 + 6. Hours do not turn into days, so 86400 stays 24h.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0, "0h 0m 0s"}, {59.01f, "0h 1m 0s"}, {3725.2f, "1h 2m 6s"}, {86400, "24h 0m 0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ShopSubWindow::FormatToHMS(seconds), text) << seconds;
}

TEST_F(ShopWindowTest, LooksRight) {
    const struct {
        const char* name;
        // Finds the section in a given shop instead of holding one, since the shop is opened only
        // inside the callback below.
        std::function<Engine::Component&(ShopWindow&)> section;
    } sections[] = {
        {"Shop_SpecialOffers", [](ShopWindow& shop) -> Engine::Component& { return shop.SpecialOffers(); }},
        {"Shop_PartPacks", [](ShopWindow& shop) -> Engine::Component& { return shop.PartPacks(); }},
        {"Shop_DailyAndAdverts", [](ShopWindow& shop) -> Engine::Component& { return shop.DailySales(); }},
        {"Shop_Keycards", [](ShopWindow& shop) -> Engine::Component& { return shop.Keycards(); }},
        {"Shop_Crystals", [](ShopWindow& shop) -> Engine::Component& { return shop.Crystals(); }},
        {"Shop_Coins", [](ShopWindow& shop) -> Engine::Component& { return shop.Coins(); }},
    };
    for (const auto& [name, section] : sections) {
        ExpectLooksRight(name, [&] {
            ShopWindow& shop = OpenShop();
            // Each screen's shot comes after a resize, which moves the strip's end.
            shop.Owner().Add<Shop::KeepInView>(shop, section(shop).Owner());
            RunFrames(2);
        });
    }
}

TEST_F(ShopWindowTest, AdvertOffersLookRightDoneOpenAndPartWatched) {
    // Five claims use up the first offer and, by the same count, open the third.
    for (int i = 0; i < 5; ++i) AdSalesManager::Instance().ClaimAdReward(1);
    // Counters go by the pack's number, from 1, and the list by place, from 0: counter 7 is
    // Items()[6]. At 15 of 16 it stands one advert short of paying.
    IntPlayerPref::Set(AdWatch::CrystalsCounter(7), 15, true);
    ExpectLooksRight("Shop_AdvertsWatched", [&] {
        ShopWindow& shop = OpenShop();
        EXPECT_TRUE(shop.AdSales().Items()[0]->TipsComplete->IsActiveSelf());
        EXPECT_TRUE(shop.AdSales().Items()[2]->BtnWatch->Owner().IsActiveSelf()) << "five adverts open the keycards";
        // The keycard offer has a colour of its own, while the coins take theirs from the
        // currency.
        EXPECT_EQ(shop.AdSales().Items()[2]->Particle->settings.color, AdItemUI::_keycardColor);
        EXPECT_EQ(shop.AdSales().Items()[0]->Particle->settings.color,
                  SpriteHelperUI::GetCurrencyColor(CurrencyTypes::COINS));
        EXPECT_EQ(shop.Crystals().Items()[6]->TxtBtnBuy->GetText(), AdWatch::Label(16, 15));
        ScrollTo(shop.AdSales());
    });
}

TEST_F(ShopWindowTest, TheAdvertOffersStartAgainInTheOpenShopWhenTheirDayIsOver) {
    ShopWindow& shop = OpenShop();
    for (int i = 0; i < 5; ++i) AdSalesManager::Instance().ClaimAdReward(1);
    // The claims went to the manager and not through the shop's buttons, so the shop is opened
    // again before they are looked for.
    Manager().CloseAllWindows();
    Settle();
    ShopWindow& again = OpenShop();
    // The same window object, so references and views taken before are still good.
    ASSERT_EQ(&again, &shop);
    const AdItemUI* coins = shop.AdSales().Items().at(0).Get();
    EXPECT_TRUE(coins->TipsComplete->IsActiveSelf());

    // An hour more than a whole day. The clock is then synchronized again, so that the game's time
    // follows the moved wall clock.
    wallClock += std::chrono::hours(25);
    NTP::Instance().SynchronizationTime({}, {}, true);
    RunFrames(2);
    ASSERT_EQ(shop.AdSales().Items().size(), 3u);
    EXPECT_EQ(AdSalesManager::Instance().GetState(1).WatchTime, 0);
    EXPECT_FALSE(shop.AdSales().Items()[0]->TipsComplete->IsActiveSelf());
    EXPECT_TRUE(shop.AdSales().Items()[0]->BtnWatch->Owner().IsActiveSelf());
    // Looks for the old view by address anywhere in the list: once means that it was kept and not
    // added twice.
    EXPECT_EQ(std::count_if(shop.AdSales().Items().begin(), shop.AdSales().Items().end(),
                            [&](const auto& item) { return item.Get() == coins; }),
              1)
        << "the views are used again";
    // Rounding up matters here: a moment into the new day 86399.9 seconds remain, which
    // FormatToHMS turns into 24h 0m 0s and not 23h.
    EXPECT_EQ(shop.AdSales().TextTimer->GetText().substr(0, 3), "24h") << "a whole day to go";
}

TEST_F(ShopWindowTest, TheDailySectionShowsTheDaysSalesAndOpensTheirConfirmationUnlessLocked) {
    // A stored day of four sales, which the manager loads at its first use.
    DailySales::StoreDay({
        {.ID = 1, .CostId = 1},
        {.ID = 6, .PartId = "part_terra_wheel_basic", .PartCount = 10, .CostId = 4},
        {.ID = 8, .PartId = "part_sand_wheel_big", .PartCount = 5, .CostId = 4},
        {.ID = 2, .CostId = 3, .IsBuy = true},
    });
    std::vector<DailySaleItemUI*> items;
    // Clears the list first, so that however often it is run, the items are those of the last
    // opening.
    const auto fill = [&] {
        items.clear();
        ShopWindow& shop = OpenShop();
        for (const auto& item : shop.DailySales().Items()) items.push_back(item.Get());
        ScrollTo(shop.DailySales());
    };
    ExpectLooksRight("Shop_DailySales", fill);

    ASSERT_EQ(items.size(), 4u);
    const std::vector<DailySaleItemState> days = DailySalesManager::Instance().GetStates();
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->State().ID, days[i].ID) << "in the day's order";
    }
    EXPECT_EQ(items[0]->TxtPrice->GetText(), "Free");
    EXPECT_TRUE(items[1]->CardSliderAnimation->Owner().IsActiveSelf()) << "a part that the player owns";
    // Its bar runs to the cards of the wheel's next level, as its own window's does, and not to the top level.
    const int price = Data::RoverPartsManager::Instance().GetLevelPrice("part_terra_wheel_basic", 1).Cards();
    ASSERT_GT(price, 0);
    // The free cards owned stand over the cards that the next level costs.
    EXPECT_EQ(TextOf(items[1]->CardSliderAnimation->Owner()),
              Engine::Format("{0}/{1}", Data::CardsManager::GetFreeCardsHas("part_terra_wheel_basic"), price));
    EXPECT_FALSE(items[2]->CardSliderAnimation->Owner().IsActiveSelf());
    EXPECT_TRUE(items[2]->TipsNewPart->IsActiveSelf());
    EXPECT_TRUE(items[3]->TipsComplete->IsActiveSelf());

    Tap(*items[1]->BtnBuy);
    Settle();
    const auto config =
        std::dynamic_pointer_cast<PopUpApplyBuyDailyConfig>(Noted(UiWindows::PopUpApplyBuyDaily).configs.back());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->State.PartId, "part_terra_wheel_basic");
    Noted(UiWindows::PopUpApplyBuyDaily).Close();
    Settle();
    // Calls the handler itself instead of tapping, so the refusal has to come from the handler and
    // not from a button that a tap cannot reach.
    items[3]->OnBtnClick();
    Settle();
    EXPECT_EQ(Noted(UiWindows::PopUpApplyBuyDaily).openings, 1) << "a sale that is bought opens nothing";
}

// The cards of a part that holds all it can are no longer for sale: the sale stays in sight, marked full, and its
// button is grey instead of offering the cards for free, and opens nothing.
TEST_F(ShopWindowTest, ADailySaleOfAFullPartIsGreyAndOpensNothing) {
    // Stored before the shop is opened, because the manager reads the stored day at its first use.
    DailySales::StoreDay({{.ID = 6, .PartId = DailySales::kCommonPart, .PartCount = 10, .CostId = 4}});
    // Grants exactly as many cards as the part can still take, which fills it and locks the sale.
    GiveReward("c_terra_frame_beam " + std::to_string(Backend::LocalService::GetRemainCount(DailySales::kCommonPart)));
    ShopWindow& shop = OpenShop();
    ScrollTo(shop.DailySales());
    const DailySaleItemUI& sale = *shop.DailySales().Items().front();
    ASSERT_TRUE(sale.State().IsLockedBuy());
    EXPECT_TRUE(sale.TipsFull->IsActive());
    EXPECT_FALSE(sale.BtnBuy->IsVisualActive);
    Screenshot("shop_daily_sale_full");
    // The grey button still gets a real tap, so the refusal is tested and not only its look.
    Tap(*sale.BtnBuy);
    Settle();
    EXPECT_EQ(Noted(UiWindows::PopUpApplyBuyDaily).openings, 0);
}

}  // namespace
}  // namespace Testing
