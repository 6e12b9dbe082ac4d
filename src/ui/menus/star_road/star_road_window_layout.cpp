/*
 * Lays out the window: the star pass panel on the left, the two-lane road in a scrolling list on
 * the right, and a hidden box of templates. Nothing here depends on the number of stages: the
 * track, the bar and the column start one stage high, and the window resizes them when it copies
 * the templates. Both states of the star pass panel are built together, and the window later shows
 * the one that applies.
 */
#include "engine/ui/layout_groups.h"
#include "ui/kit/kit.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/star_road/planet_title_ui.h"
#include "ui/menus/star_road/star_road_rewards.h"
#include "ui/menus/star_road/star_road_stage_view.h"
#include "ui/menus/star_road/star_road_window.h"
#include "ui/widgets/star_road_marker_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kSideWidth = 540;
constexpr float kMargin = 36;
constexpr float kLaneHeight = 84;
constexpr Vec2 kStageSize{1180, 236};
// A reward is 40 lower than its stage, which leaves 20 above and below it. Its width must stay
// within the slot, 0.4 of 1180 or 472.
constexpr Vec2 kRewardSize{440, 196};
constexpr float kTrackWidth = 26;
// The slots leave about 142 between them, so a marker much wider than this would cover the
// rewards' slots.
constexpr float kMarkerSide = 132;

/// The star pass: what it is, whether it is active, and the button that offers it.
void AddStarPassPanel(StarRoadWindow& window, UiRect& page, auto& fields) {
    Image& panel = AddPanel(page, "StarPass", At::AlongLeft(kSideWidth, kMargin, kMargin));
    fields.title = AddText(panel, "Title", At::AlongTop(80, 44, 40), kTitle);
    Image& showcase = AddShowcase(panel, "Showcase", At::Top(300, 300, 0, -140));
    AddIcon(showcase, "Emblem", At::Fill(50), "star_road");
    UiRect& sparks = AddBox(showcase, "Particles", At::Fill());
    AddIcon(sparks, "SparkLeft", At::TopLeft(90, 90, 10, -10), "ui/kit/sparkle");
    AddIcon(sparks, "SparkRight", At::BottomRight(70, 70, -16, 20), "ui/kit/sparkle");
    fields.particles = sparks.Owner();
    AddText(panel, "About", At::Fill(40, 380, 40, 470), kBody.Sized(36).Top(), InGameText::STAR_PASS_INCLUDES);
    fields.state = AddText(panel, "State", At::Bottom(kSideWidth - 80, 64, 0, 200), kHeading);

    // Both glows are added before the button so that they lie behind it.
    fields.light = AddImage(panel, "Light", At::Bottom(440, 160, 0, 20), "glow", kGo.WithAlpha(0.6f)).Owner();
    fields.buttonImage = AddImage(panel, "ButtonGlow", At::Bottom(480, 170, 0, 16), "glow", kBrass.WithAlpha(0.5f));
    fields.button = AddButton(panel, "Activate", At::Bottom(420, 120, 0, 40), Hue::Go, InGameText::STAR_PASS, "star");
    // Has the same size and place as the button above, because it takes the button's place once
    // the pass is active.
    UiRect& info = AddRow(panel, "Info", At::Bottom(420, 120, 0, 40), 24);
    AddIcon(info, "Check", At::Size(96, 96), "check");
    AddIcon(info, "Star", At::Size(110, 110), "star");
    fields.info = info;
    (void)window;
}

}  // namespace

void StarRoadWindow::Build(StarRoadWindow& window) {
    UiRect& page = AddPage(window);
    window.HideViewBelow = true;

    // AddStarPassPanel is not a member and cannot reach the window's private fields, so it hands
    // its widgets back through this structure. The structure has no name, which is why the
    // function takes it as auto.
    struct {
        Ref<Text> title, state;
        Ref<Object> particles, light;
        Ref<Image> buttonImage;
        Ref<PushButton> button;
        Ref<UiRect> info;
    } pass;
    AddStarPassPanel(window, page, pass);
    window._starPassText = pass.title;
    window._starPassStateText = pass.state;
    window._starPassParticles = pass.particles;
    window._uiLightLineStarPassButton = pass.light;
    window._uiImageStarPassButton = pass.buttonImage;
    window._activateStarPassButton = pass.button;
    window._uiLayoutHorizontalStarPassInfo = pass.info;
    window._uiColorStarPass = kBrass;
    window._uiColorStarPassIsActive = kGo;

    // The road, with the names of its two lanes above it.
    const float left = kSideWidth + 2 * kMargin;
    // The lanes start at 540 + 2 * 36 = 612: the panel's width, the margin before it and the same
    // margin after it.
    UiRect& lanes = AddBox(page, "Lanes", At::Fill(left, 0, kMargin, 0));
    UiRect& header = AddBox(lanes, "Header", At::AlongTop(kLaneHeight, 14));
    // The share must equal kSlotOffset of the stage view. At 1180 both give about 307, which keeps
    // each lane's name above its column of rewards.
    const float laneX = kStageSize.x * 0.26f;
    window._freeText = AddText(header, "Free", At::Centre(kRewardSize.x, kLaneHeight, -laneX, 0), kHeading);
    AddText(header, "Premium", At::Centre(kRewardSize.x, kLaneHeight, laneX, 0), kHeading.In(kBrass),
            InGameText::STAR_PASS);
    window._starsCount = AddPill(header, "Stars", At::Centre(220, 72), "star");

    Image& well = AddInset(lanes, "Road", At::Fill(0, kMargin, 0, kLaneHeight + 24));
    window._scroll = StrongScrollRect::Create(AddBox(well, "List", At::Fill(10)), kVertical);
    window._scroll->horizontal = false;
    UiRect& content = *window._scroll->Content();
    content.Owner().Add<ColumnLayout>(LineSettings{.alignment = Anchor::kTop, .width = ChildSize::Fill});

    window._stageHeight = kStageSize.y;
    // Holds the bar and the stages as siblings, so they scroll together and keep their positions
    // relative to each other. The stages are added last and draw over the bar.
    UiRect& road = AddBox(content, "Track", At::Size(kStageSize.x, kStageSize.y));
    window._road = road;
    UiRect& bar = AddBox(road, "Bar", At::Bottom(kTrackWidth, kStageSize.y));
    AddImage(bar, "Groove", At::Fill(), "", kInk.WithAlpha(0.8f));
    Slider& slider = bar.Owner().Add<Slider>(SlideDirection::BottomToTop);
    slider.SetFill(&AddImage(bar, "Fill", At::Fill(4), "", kTeal).Box());
    UiRect& handle = AddBox(bar, "Handle", At::Fill());
    AddIcon(handle, "Knob", At::Centre(86, 86), "ui/kit/glow");
    slider.SetHandle(&handle);
    window._starRoadMarkersSlider = slider;
    // Covers the lowest half stage, the stretch below the first row. It is 18 wide like the
    // slider's own fill, which is inset by 4 on each side of 26, so the two look like one strip.
    // UpdateSlider shows it from the first star on.
    window._fictiveFill =
        AddImage(road, "FictiveFill", At::Bottom(kTrackWidth - 8, kStageSize.y / 2), "", kTeal).Owner();
    // Fixed to the top while the bar is fixed to the bottom. The extra half stage of the road's
    // height therefore falls below the first row, and this puts the markers on the bar's values.
    UiRect& stages = AddBox(road, "Stages", At::AlongTop(kStageSize.y));
    stages.Owner().Add<ColumnLayout>(LineSettings{.alignment = Anchor::kTop});
    window._stages = stages;

    // The templates that the stages are copied from.
    UiRect& templates = AddBox(window, "Templates", At::Centre(kStageSize.x, kStageSize.y));
    // The marker template is not switched off itself, so this inactive parent is what keeps it out
    // of sight.
    templates.Owner().SetActive(false);
    window._stageContainerPrototype = StarRoadStageView::Create(templates, "Stage", kStageSize);
    Image& marker = AddIcon(templates, "Marker", At::Centre(kMarkerSide, kMarkerSide), "ui/kit/marker_locked");
    Text& markerStars = AddText(marker, "Stars", At::Centre(kMarkerSide * 0.6f, kMarkerSide * 0.4f), kLabel);
    window._starRoadMarkerPrototype = marker.Owner().Add<StarRoadMarkerUI>(marker, markerStars);
    const At reward = At::Centre(kRewardSize.x, kRewardSize.y);
    window._currencyDefaultPrototype = StarRoadCurrencyUI::Create(templates, "Currency", reward);
    window._planetDefaultRewardPrototype = PlanetTitleUI::Create(templates, "Planet", reward, true);
    window._partPackDefaultPrototype = PartPackUI::Create(templates, "Pack", reward);
    window._partDefaultRewardPrototype = StarRoadPartRewardUI::Create(templates, "Part", reward);
    // Built just like the free currency template; the different look of its pictures comes from
    // the premium source's GetSprite in UpdateRoad.
    window._currencyPremiumPrototype = StarRoadCurrencyUI::Create(templates, "PremiumCurrency", reward);
    window._partPremiumRewardPrototype = StarRoadPartRewardUI::Create(templates, "PremiumPart", reward);

    // A point without size, shared by the reward views of both tracks, which receive it in
    // UpdateRoad. It is added after the list and so comes later in the drawing order.
    window._tooltip = AddBox(lanes, "TooltipAnchor", At::Centre(0, 0));
}

}  // namespace Quarn::UI
