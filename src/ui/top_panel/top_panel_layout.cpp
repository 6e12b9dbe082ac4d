/*
 * Builds the objects of the strip and stores the references that the panel's other methods use
 * without checking, so Build has to run before OnCreate and OnEnable. The buttons and the title
 * share a row on the left, while the counters and the settings button are placed from the right
 * edge. The buttons, the background and the counter template start inactive, and SetState turns on
 * what a view needs.
 */
#include "ui/kit/kit.h"
#include "ui/layout/safe_area_container_ui.h"
#include "ui/top_panel/top_panel.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Kit;

namespace {

constexpr float kButtonSide = 96;
/// From the top of the screen to the middle of everything on the strip.
constexpr float kMiddle = 57;
/// What four counters and the settings button take.
constexpr float kRightSide = 1090;

// Equal values fix the width, as for the three buttons; a lower least value lets the member shrink
// when the row runs short.
void GiveWidth(const Component& member, float least, float preferred) {
    auto& element = member.Owner().Add<LayoutElement>();
    element.SetMinSize({least, -1});
    element.SetPreferredWidth(preferred);
}

}  // namespace

TopPanel& TopPanel::Create(Object& parent) {
    return *Object::Build("TopPanel", &parent, [](Object& object) { object.Add<TopPanel>().Build(); }).Get<TopPanel>();
}

void TopPanel::Build() {
    Box().Stretch();
    Owner().Add<CanvasGroup>();
    // A child of the panel and not of the safe area box, so the insets of that box do not move it.
    _background = AddImage(*this, "Background", At::AlongTop(kTopPanelHeight), "top_bar");

    UiRect& safe = AddBox(*this, "SafeArea", At::Fill());
    safe.Owner().Add<SafeAreaContainerUI>(false, true);
    UiRect& left = AddBox(AddBox(safe, "Strip", At::AlongTop(2 * kMiddle)), "Left", At::Fill(22, 0, kRightSide, 0));
    left.Owner().Add<RowLayout>(LineSettings{.spacing = 20, .alignment = Anchor::kLeft, .width = ChildSize::Preferred});
    _backButton = AddIconButton(left, "Back", At::Size(130, kButtonSide), Hue::Stop, "back");
    _backButton->OnClickAudioEffect = Audio::AudioClipsEnum::BackClick;
    _pilotSkinsButton = AddIconButton(left, "PilotSkins", At::Size(112, kButtonSide), Hue::Teal, "helmet");

    _starRoadButton = AddHitArea(left, "StarRoadButton", At::Size(320, kButtonSide));
    // Reaches 44 beyond the plate on each side and is added before it, so the plate covers all but
    // the rim of the glow.
    _starRoadNewShine = AddImage(_starRoadButton, "Shine", At::Fill(-44), "shadow", kBrass);
    _starRoadBackgroundImage = AddImage(_starRoadButton, "Plate", At::Fill(), "row");
    _starRoadButton->SetTargetGraphic(_starRoadBackgroundImage);
    _starsCurrencySlot = CurrencySlot::CreateForStars(_starRoadButton, "Stars", At::Centre(284, 64, 0, 3));
    _starRoadMark = AddBadge(_starRoadButton, 0, -8);
    _windowNameLabel = AddText(left, "Title", At::Size(700, kButtonSide), kTitle.Left());
    for (const UiComponent* button : std::array<UiComponent*, 3>{_backButton, _pilotSkinsButton, _starRoadButton}) {
        GiveWidth(*button, button->Box().Width(), button->Box().Width());
        button->Owner().SetActive(false);
    }
    // The title alone can give way, down to 0, so a narrow screen shortens it and leaves the
    // buttons whole.
    GiveWidth(*_windowNameLabel, 0, 900);

    // Starts at the shifted place, so a first state without ShiftCurrencies slides the row to
    // CURRENCY_POS_X. Four slots of 224 take 896 of the 960, which leaves 64 for the gaps.
    _uiCurrencyContainer =
        AddRow(safe, "Currencies", At::TopRight(960, 2 * kMiddle, CURRENCY_POS_X_OFFSET), 14, Anchor::kRight);
    CurrencySlot::Create(_uiCurrencyContainer, "Slot", At::Size(224, 72)).Owner().SetActive(false);
    // The offset of 96 / 2 - 57 = -9 puts the top edge 9 below the screen's top and the middle at
    // 9 + 48 = 57, in line with the row.
    _settingsButton = AddIconButton(safe, "SettingsButton",
                                    At::TopRight(kButtonSide + 4, kButtonSide, -18, kButtonSide / 2 - kMiddle),
                                    Hue::Steel, "settings");
    _settingsButton->Owner().SetActive(false);
    _background->Owner().SetActive(false);
    _gameClubButtonPoint = AddBox(*this, "GameClubButtonPoint", At::TopLeft(80, 80, 30, -kTopPanelHeight - 20));
}

}  // namespace Quarn::UI
