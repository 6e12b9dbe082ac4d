/*
 * Builds the shop's object tree and hands the window references to its parts. A sideways scrolling
 * strip gets seven sections, each made by AddSection as a panel, a sliding title, an optional
 * timer and a grid. Build then attaches the section's component and gives it either finished offer
 * cards or a hidden item template and the grid to fill. The order of the blocks in Build is the
 * order of the sections on the strip.
 */
#include <algorithm>

#include "economy/shop/section_title_in_view.h"
#include "economy/shop/shop_window.h"
#include "engine/ui/layout.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kGap = 40;
constexpr float kTitleHeight = 112;
constexpr Vec2 kItem{330, 396};
constexpr Vec2 kOffer{400, 780};
constexpr float kItemSpacing = 24;
constexpr float kTipsHeight = 96;
/// Between a section's panel and what it holds.
constexpr float kSectionMargin = 36;

/// A section: its panel, its title and, for those with a period, the time left, above a grid of items.
struct SectionFrame {
    // References into the scene's objects, so a frame serves only to wire a section up inside
    // Build; `timer` stays null for a section without a period.
    UiRect& root;
    Text& title;
    UiRect& items;
    Text* timer = nullptr;
};

// `cell` and `rows` fix the grid's height while its width follows the items, so a section grows
// sideways as packs are added.
SectionFrame AddSection(UiRect& strip, UiRect& view, std::string name, Vec2 cell, int rows, bool timed) {
    UiRect& root = AddBox(strip, std::move(name), At::Size(800, 1000));
    root.Owner().Add<ColumnLayout>(
        LineSettings{.spacing = 22,
                     .padding = {.left = kSectionMargin, .bottom = 36, .right = kSectionMargin, .top = 34},
                     .alignment = Anchor::kTop});
    root.Owner().Add<ContentFitter>(ContentFitter::Fit::Width);
    Image& panel = AddPanel(root, "Panel", At::Fill());
    // Out of the column's flow, so that it fills the whole section behind the title and grid
    // instead of taking a row of its own.
    panel.Owner().Add<LayoutElement>().SetIgnored(true);

    // Those with a period show the time left under their title.
    const float width = std::max(cell.x * 2 + kItemSpacing, 600.0f);
    // The width is two cells and the gap between them, at least 600: 330 * 2 + 24 = 684 for a pack
    // section, 400 * 2 + 24 = 824 for the special offers. A timed head is 112 + 84 = 196 high,
    // which leaves 12 between the title and the 72 high timer.
    UiRect& head = AddBox(root, "Head", At::Size(width, timed ? kTitleHeight + 84 : kTitleHeight));
    // A section cut by the screen's edge moves its title into sight.
    UiRect& slide = AddBox(head, "Slide", At::Fill());
    // The column places the head, so the sliding is done on a box inside it; if the head itself
    // were moved, the next layout would put it back.
    slide.Owner().Add<SectionTitleInView>(root, slide, view, kSectionMargin);
    Text& title = AddBanner(slide, "Title", At::AlongTop(kTitleHeight));
    Text* timer = timed ? &AddPill(slide, "Timer", At::Bottom(width - 120, 72), "clock") : nullptr;
    // One cell wide to begin with; the fitter below widens it by its items. Two rows of packs are
    // 396 * 2 + 24 = 816 high, the single row of offers 780.
    UiRect& items = AddGrid(root, "Items", At::Size(cell.x, cell.y * rows + kItemSpacing * (rows - 1)), cell,
                            kItemSpacing, Anchor::kTopLeft);
    GridLayout& grid = *items.Owner().Get<GridLayout>();
    GridSettings settings = grid.Settings();
    settings.rows = rows;
    grid.SetSettings(settings);
    items.Owner().Add<ContentFitter>(ContentFitter::Fit::Width);
    return {root, title, items, timer};
}

template <class T>
T& AddSectionComponent(const SectionFrame& frame) {
    // The caller sets the prefab next: PeriodSubWindow::OnInit dereferences it, so it has to be
    // there by the time OnCreate runs.
    T& section = frame.root.Owner().Add<T>();
    section.TextHeader = frame.title;
    return section;
}

}  // namespace

void ShopWindow::Build(ShopWindow& window) {
    UiRect& page = AddPage(window);
    window.HideViewBelow = true;

    UiRect& strip = AddBox(page, "Strip", At::Fill(0, 24, 0, 16));
    window._scrollRect = StrongScrollRect::Create(strip, kHorizontal);
    window._scrollRect->vertical = false;
    UiRect& content = *window._scrollRect->Content();
    content.Owner().Add<RowLayout>(LineSettings{.spacing = kGap,
                                                .padding = {.left = kGap, .right = kGap},
                                                .alignment = Anchor::kLeft,
                                                .width = ChildSize::Preferred,
                                                .height = ChildSize::Fill});

    UiRect& templates = AddBox(window, "Templates", At::Centre(kItem.x, kItem.y));
    // An inactive parent keeps the item templates out of sight; PeriodSubWindow::GetItemUI puts
    // its copies into the section's own grid and switches them on there.
    templates.Owner().SetActive(false);

    // Special offers: one row of tall cards.
    {
        const SectionFrame frame = AddSection(content, strip, "SpecialOffers", kOffer, 1, false);
        auto& section = frame.root.Owner().Add<SpecialOfferSubWindow>();
        section.TextHeader = frame.title;
        const At offer = At::Size(kOffer.x, kOffer.y);
        // One card of each kind stands directly in the grid, to be switched on and off rather than
        // copied.
        section.StarPassItem = StarPassIAPItem::Create(frame.items, "StarPass", offer);
        section.SportPackIapItem = SportPackIAPItem::Create(frame.items, "SportPack", offer);
        section.FirstPackIapItem = FirstPackIAPItem::Create(frame.items, "FirstPack", offer);
        section.NewPeoplePackIapItem = NewPeoplePackIAPItem::Create(frame.items, "NewPeoplePack", offer);
        section.PrototypeIapItem = PrototypeIAPItem::Create(frame.items, "ProtoPack", offer);
        // UpdateSportPackUI only refreshes this card, where the other four updates switch theirs
        // on or off, so it is made visible here.
        section.SportPackIapItem->Owner().SetActive(true);
        window._specialOfferSubWindow = section;

        // Under the title, on the channel whose players have paid to be rid of adverts.
        Image& tips = AddPlate(frame.root, "RemoveAdTips", At::Size(kOffer.x * 2, kTipsHeight), Hue::Brass);
        // The panel is child 0 and the head child 1, so index 2 puts the notice above the grid,
        // which moves to 3.
        tips.Owner().SetSiblingIndex(2);
        AddIcon(tips, "Icon", At::Left(72, 72, 16, 0), "video");
        window._removeAdTipsText = AddText(tips, "Text", At::Fill(104, 8, 20, 8), kSmall.Left());
        window._removeAdTips = tips.Owner();
    }
    const At item = At::Size(kItem.x, kItem.y);
    {
        const SectionFrame frame = AddSection(content, strip, "PartPacks", kItem, 2, false);
        auto& section = AddSectionComponent<PartPackSubWindow>(frame);
        section.Prefab = PartPackSaleItemUI::Create(templates, "PartPack", item);
        section.Container = frame.items;
        window._partPackSubWindow = section;
    }
    {
        const SectionFrame frame = AddSection(content, strip, "DailySales", kItem, 2, true);
        auto& section = AddSectionComponent<DailySalesSubWindow>(frame);
        section.Prefab = DailySaleItemUI::Create(templates, "DailySale", item);
        section.ItemsContainer = frame.items;
        // Not null only because AddSection was called with `timed` true; a section built without
        // it must not do this.
        section.TextTimer = *frame.timer;
        window._dailySalesSubWindow = section;
    }
    {
        const SectionFrame frame = AddSection(content, strip, "AdSales", kItem, 2, true);
        auto& section = AddSectionComponent<AdSalesSubWindow>(frame);
        section.Prefab = AdItemUI::Create(templates, "AdSale", item);
        section.ItemsContainer = frame.items;
        section.TextTimer = *frame.timer;
        window._adSalesSubWindow = section;
    }
    {
        const SectionFrame frame = AddSection(content, strip, "Keycards", kItem, 2, false);
        auto& section = AddSectionComponent<KeycardSubWindow>(frame);
        section.Prefab = ExchangeKeycardItem::Create(templates, "Keycard", item);
        section.Container = frame.items;
        window._keycardSubWindow = section;
    }
    {
        const SectionFrame frame = AddSection(content, strip, "Crystals", kItem, 2, false);
        auto& section = AddSectionComponent<CrystalsSubWindow>(frame);
        section.Prefab = CrystalsIAPItem::Create(templates, "Crystals", item);
        section.Container = frame.items;
        window._crystalsSubWindow = section;
    }
    {
        const SectionFrame frame = AddSection(content, strip, "Coins", kItem, 2, false);
        auto& section = AddSectionComponent<CoinSubWindow>(frame);
        section.Prefab = ExchangedCoinItem::Create(templates, "Coin", item);
        section.Container = frame.items;
        window._coinSubWindow = section;
    }
}

}  // namespace Quarn::UI
