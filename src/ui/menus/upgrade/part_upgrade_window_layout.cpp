/*
 * Builds the widget tree of the upgrade window and hands its parts to the window's fields. Build
 * makes the dialog first, because the two helpers and the upgrade button are placed inside its
 * body; the showcase goes on the left and the details on the right. It writes no texts and wires
 * no presses, so the references stored here are what the window's other methods work through.
 * Sizes derive from the constants at the top, so changing one moves several blocks.
 */
#include "engine/draw/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_particles.h"
#include "flow/tutorial/tutorial_target.h"
#include "ui/kit/kit.h"
#include "ui/menus/upgrade/part_shine_animation_ui.h"
#include "ui/menus/upgrade/part_upgrade_window.h"
#include "ui/menus/upgrade/rover_part_property_ui.h"
#include "ui/motion/bump_animations.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/widgets/card_slider_animation_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kWidth = 1640;
constexpr float kHeight = 940;
/// The body is the dialog less its frame.
constexpr float kBodyHeight = kHeight - 150;
constexpr float kShowcaseWidth = 540;
constexpr float kDetailsLeft = kShowcaseWidth + 50;
// 1640 - 120 - 590 = 930 units remain beside the showcase. Widths of text blocks in the details
// are cut from this, so it has to follow the real width of the dialog's body.
constexpr float kDetailsWidth = kWidth - 120 - kDetailsLeft;
constexpr float kRowHeight = 62;
constexpr float kRowSpacing = 8;
/// Room for the most rows that a part has.
constexpr float kRowsHeight = 7 * kRowHeight + 6 * kRowSpacing;
constexpr float kRowsTop = 76;
constexpr float kButtonWidth = 560;
constexpr float kButtonHeight = 120;
constexpr float kPictureSide = 440;
/// Part pictures are 256 across; this shows them about 320 across.
constexpr float kPictureScale = 1.25f;

/// Blue, purple, orange and gold cards, by rarity.
const std::vector<Color> kRarityShine{Color::Hex(0x4fa3ff), Color::Hex(0xc061e8), Color::Hex(0xffa53d),
                                      Color::Hex(0xffd873)};
// Same order and length as kRarityShine, since both are looked up by rarity: a new rarity needs an
// entry in each.
const std::vector<Color> kRarityDownShine{Color::Hex(0x2576fd), Color::Hex(0x9821ab), Color::Hex(0xff8600),
                                          Color::Hex(0xb86f1c)};

}  // namespace

/// The picture of the part in its lit case, with rarity, kind and level, and the cards toward the next level.
void PartUpgradeWindow::AddShowcasePart(PartUpgradeWindow& window, UiRect& body) {
    UiRect& left = AddBox(body, "Part", At::AlongLeft(kShowcaseWidth));
    Image& showcase = AddShowcase(left, "Showcase", At::Fill(0, 120, 0, 0));
    // The shines are appended, not assigned, so running this twice on one window would leave the
    // earlier entries in the lists.
    window._rarityShines.push_back(AddImage(showcase, "RarityShine", At::Top(kShowcaseWidth, 160, 0, -10), "glow"));
    window._rarityDownShines.push_back(
        AddImage(showcase, "RarityDownShine", At::Bottom(kShowcaseWidth, 140, 0, 40), "glow"));
    window._rarityShineColors = kRarityShine;
    window._rarityDownShineColors = kRarityDownShine;
    window._mainShine = AddImage(showcase, "MainShine", At::Centre(420, 420, 0, 20), "glow");

    // Motes fade in and out instead of popping: one that lives 2 seconds is brightest, at 0.8
    // alpha, after 0.6 seconds and is back at zero when it dies.
    UiRect& idle = AddBox(showcase, "Motes", At::Fill(40));
    const ParticleSettings motes{.sprites = {Sprite::Find("fx/dot")},
                                 .rate = 5,
                                 .loop = true,
                                 .shape = {.position = {0, -140}, .angle = 80, .arc = 20, .box = {360, 40}},
                                 .lifetime = {1.6f, 2.4f},
                                 .speed = {50, 90},
                                 .size = {8, 16},
                                 .alphaOverLife = Curve::Smooth({{0, 0}, {0.3f, 0.8f}, {1, 0}})};
    window._idleParticles = idle.Owner().Add<UiParticles>(motes).System();

    // The part is drawn at its picture's own size, and the whole case is scaled up to fill the showcase.
    UiRect& picture =
        AddBox(showcase, "Picture", At::Centre(kPictureSide / kPictureScale, kPictureSide / kPictureScale, 0, 20));
    // The box is divided by the scale beforehand, so the two cancel: 440 / 1.25 = 352 units,
    // scaled back to 440 on screen. Anything placed inside is enlarged by 1.25 as well.
    picture.Owner().SetLocalScale(Vec3(kPictureScale));
    window._partShine = PartShineAnimationUI::Create(picture);
    // The image belongs to the shine animation, which has to be created first; the window only
    // keeps a second reference to it.
    window._partImage = window._partShine->_partImage;

    UiRect& glow = AddBox(showcase, "Rarity", At::TopLeft(260, 56, 24, -20));
    window._rarityGlow = glow;
    // Read after the box is placed, so that code moving the glow has its resting position to
    // return to.
    window._rarityGlowStart = glow.AnchoredPosition();
    window._rarityText = AddText(glow, "Text", At::Fill(), kSmall.Left());
    // Its right edge is 90 units in from the corner, which clears the info button: 16 of margin
    // plus 64 of width ends at 80.
    window._partTypeText = AddText(showcase, "Kind", At::TopRight(200, 56, -90, -20), kSmall.Right().In(kPale));

    CustomButton& info = AddHitArea(showcase, "Info", At::TopRight(64, 64, -16, -16));
    AddIcon(info, "Icon", At::Fill(), "info");
    window._partInfoButton = info;
    window._partInfoTip = AddTip(info, TipAnchor::Right);

    UiRect& level = AddBox(showcase, "Level", At::Bottom(360, 64, 0, 24));
    // The bump sits on the box that holds the text, the shine and the sparks, so scaling it
    // carries them together.
    window._levelBump = level.Owner().Add<ScaleBumpAnimationUI>(level);
    // The negative inset lets the glow reach 20 units past the level box on each side, 400 by 104
    // around 360 by 64.
    UiRect& shine = AddBox(level, "Shine", At::Fill(-20));
    window._levelShine = shine.Owner().Add<CanvasGroup>();
    // Starts invisible, so the glow does not show until something raises the alpha. The sparks
    // hang on the level box, not under this group, and are not affected by it.
    window._levelShine->SetAlpha(0);
    AddImage(shine, "Glow", At::Fill(), "glow", kBrass.WithAlpha(0.7f));
    const ParticleSettings sparks{.sprites = {Sprite::Find("fx/sparkle")},
                                  .burst = 10,
                                  .duration = 0.2f,
                                  .shape = {.box = {300, 40}},
                                  .lifetime = {0.4f, 0.7f},
                                  .speed = {40, 120},
                                  .size = {18, 30},
                                  .color = kBrass};
    window._levelShineParticles = AddBox(level, "Sparks", At::Fill()).Owner().Add<UiParticles>(sparks).System();
    window._levelText = AddText(level, "Text", At::Fill(), kHeading.In(kBrass));

    // Fits the 120 units kept free under the showcase: the bar runs from 28 to 80 above the
    // bottom.
    UiRect& cards = AddBox(left, "Cards", At::Bottom(kShowcaseWidth - 90, 52, 40, 28));
    window._cardSlider = CardSliderAnimationUI::Create(cards);
    // The tip about missing cards rises over the part's picture, and keeps its plate as narrow as the showcase: lower
    // down it hid the cards' bar, and as wide as it likes it hid the words beside the showcase and left the window.
    window._notEnoughCardsAnchor = AddBox(showcase, "CardsTip", At::Centre(kShowcaseWidth - 20, 10, 0, 0));
}

/// The copies, the property rows, and what the part gives the others.
void PartUpgradeWindow::AddDetails(PartUpgradeWindow& window, UiRect& body) {
    UiRect& details = AddBox(body, "Details", At::Fill(kDetailsLeft, 0, 0, 0));
    UiRect& counts = AddBox(details, "PartsCount", At::AlongTop(64));
    window._partsCountContainer = counts.Owner();
    // The count ends at 420 and the next count, 500 wide from the right of 930, begins at 430, so
    // the two stay apart.
    UiRect& count = AddBox(counts, "Count", At::Left(420, 64));
    window._partCountContainer = count.Owner();
    window._countBump = count.Owner().Add<ScaleBumpAnimationUI>(count);
    window._partCountLabel = AddText(count, "Label", At::Left(240, 56), kLabel.Left().In(kPale));
    window._partCountValue = AddText(count, "Value", At::Left(140, 60, 250), kHeading.Left());
    window._nextCountLevelText = AddText(counts, "NextCount", At::Right(500, 56), kSmall.Right().In(kGo));
    window._locationText = AddText(details, "Location", At::Top(kDetailsWidth, 56, 0, -70), kSmall.In(kBrass));

    UiRect& rows =
        AddColumn(details, "Properties", At::Top(kDetailsWidth, 5 * kRowHeight + 4 * 10, 0, -80), 10, Anchor::kTop);
    window._propertyContainer = rows;
    // The returned row is not kept, so the window reaches rows through _propertyContainer.
    RoverPartPropertyUI::Create(rows, "Property", kDetailsWidth, kRowHeight);

    // Takes 930 - 560 - 30 = 340 units to the left of the upgrade button. The text of the extra
    // block covers the same corner, so the two would overlap if shown together.
    UiRect& multiplier =
        AddBox(details, "Multiplier", At::BottomLeft(kDetailsWidth - kButtonWidth - 30, kButtonHeight));
    window._multiplierContainer = multiplier.Owner();
    window._multiplierHeader = AddText(multiplier, "Header", At::AlongTop(60), kLabel.Left().In(kTeal));
    window._multiplierNote = AddText(multiplier, "Note", At::AlongBottom(50), kSmall.Left().In(kPale));

    // Starts 76 + 482 + 10 = 568 units down, below the room reserved for seven rows.
    UiRect& extra = AddBox(details, "Extra", At::Fill(0, 0, 0, kRowsTop + kRowsHeight + 10));
    window._extraContainer = extra.Owner();
    window._extraHeader =
        AddText(extra, "Header", At::TopLeft(kDetailsWidth - kButtonWidth - 20, 56), kLabel.Left().In(kBrass));
    window._extraText = AddText(extra, "Text", At::Fill(0, 0, kButtonWidth + 20, 60), kCaption.Left().Wrapped());
    // Shares the top right corner with the requirement plate below, so they suit different states
    // of the extra upgrade.
    window._extraAvailableMark = AddIcon(extra, "Owned", At::TopRight(70, 70, 0, 0), "check").Owner();
    UiRect& requirement = AddBox(extra, "Requirement", At::TopRight(kButtonWidth, 64, 0, 0));
    window._extraRequirementContainer = requirement.Owner();
    AddImage(requirement, "Back", At::Fill(), "rounded", kInk.WithAlpha(0.5f));
    window._extraRequirementText = AddText(requirement, "Text", At::Fill(16, 6, 16, 6), kSmall.In(kPale));
    // Has the same size and corner as the upgrade button made in Build, so only one of them can be
    // usefully visible at a time.
    PushButton& buy = AddButton(extra, "BuyExtra", At::BottomRight(kButtonWidth, kButtonHeight), Hue::Brass);
    window._extraBuyButton = buy;
}

void PartUpgradeWindow::Build(PartUpgradeWindow& window) {
    const Dialog dialog = AddDialog(window, kWidth, kHeight);
    window._backButton = dialog.close;
    window._backgroundBackButton = dialog.backdrop;
    window._partName = dialog.title;
    AddShowcasePart(window, dialog.body);
    AddDetails(window, dialog.body);

    PushButton& upgrade =
        AddButton(dialog.body, "Upgrade", At::BottomRight(kButtonWidth, kButtonHeight, 0, 0), Hue::Go);
    window._upgradeButton = upgrade;
    window._upgradeCaption = AddText(upgrade.Background(), "Caption", At::Left(260, 80, 34), kTitle.Sized(52).Left());
    // The button's own label is moved to the right side, leaving the left for the added caption.
    At::Right(240, 80, -30).ApplyTo(upgrade.Label().Box());
    upgrade.Owner().Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::UpgradeButton);

    window.HideViewBelow = true;
}

}  // namespace Quarn::UI
