/*
 * Builds the object tree of the reward window and gives each part to the animation component that
 * drives it. The helpers for the flash, the card counter and the summary each return the component
 * they added, and Build stores it in the window's one UIRewardWindowAnimation. Nothing is played
 * here: fade data and crate callbacks are only recorded for those components to use later. The
 * order of creation matters, because it decides what lies above what.
 */
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"
#include "ui/menus/chests/ui_chest_component.h"
#include "ui/menus/chests/ui_chest_component_layout.h"
#include "ui/menus/rewards/reward_window.h"
#include "ui/widgets/ui_material_property_handler.h"

namespace Quarn::UI::Windows {

using namespace Engine;
using namespace Kit;
using namespace RewardWindow;

namespace {

/// The cards of the summary, each a small stage.
constexpr float kSummaryScale = 0.4f;
// The grid of the summary is sized from this: four cards with gaps of 24 are 4 * 420 + 3 * 24 =
// 1752 wide, and two rows are 2 * 420 + 24 = 864 high.
constexpr Vec2 kSummaryCard{420, 420};

UIRewardWindowAllRewardsAnimation& AddSummary(Under parent) {
    // The last inset keeps the cards clear of the top panel.
    UiRect& box = AddBox(parent, "AllRewards", At::Fill(0, 0, 0, kTopPanelHeight));
    auto& summary = box.Owner().Add<UIRewardWindowAllRewardsAnimation>();
    summary._header = AddBanner(box, "Header", At::Top(900, 130, 0, 20));
    // Four to a line, which every screen is wide enough for; a big chest takes two lines.
    UiRect& row = AddGrid(box, "Cards", At::Centre(4 * kSummaryCard.x + 3 * 24, 2 * kSummaryCard.y + 24, 0, -60),
                          kSummaryCard, 24, Anchor::kCentre);
    // One stage only, kept as the template; it has the size of a grid cell.
    summary._itemTemplate = AddRewardStage(row, "Item", At::Size(kSummaryCard.x, kSummaryCard.y), kSummaryScale);
    return summary;
}

UIRewardWindowItemCounterAnimation& AddCounter(Under parent) {
    Image& plate = AddPlate(parent, "CardsLeft", At::TopRight(260, 120, -60, -kTopPanelHeight - 30), Hue::Steel);
    auto& counter = plate.Owner().Add<UIRewardWindowItemCounterAnimation>();
    counter._counterImage = AddIcon(plate, "Card", At::Left(80, 100, 30, 0), "card_common");
    counter._counterText = AddText(plate, "Count", At::Fill(120, 0, 20, 0), kTitle.In(kBrass));
    // The two fades mirror each other: the first ends at 0, where the second begins, and both take
    // 0.12.
    counter._fadeOutSequenceData = {1, 0, 0.12f, Ease::OutQuad};
    counter._fadeInSequenceData = {0, 1, 0.12f, Ease::OutQuad};
    return counter;
}

UIRewardWindowFullscreenShineAnimation& AddFlash(Under parent) {
    UiRect& box = AddBox(parent, "Flash", At::Fill());
    auto& shine = box.Owner().Add<UIRewardWindowFullscreenShineAnimation>();
    // The negative inset makes the glow reach 400 past each edge of its box, so its borders fall
    // outside the screen.
    Image& glow = AddImage(box, "Glow", At::Fill(-400), "ui/kit/glow", kBrass);
    shine._shineGraphic = glow;
    shine._shinePower = UIMaterialPropertyHandler::AddWhitening(glow);
    // The flash comes up faster than it dies away, 0.25 against 0.45.
    shine._fadeInSequenceData = {0, 1, 0.25f, Ease::OutQuad};
    shine._fadeOutSequenceData = {1, 0, 0.45f, Ease::InQuad};
    return shine;
}

/// Each kind of chest flies in as its own crate, from above the top of the screen.
void AddCrates(UIRewardWindowBoxAnimation& holder) {
    // A kind that is not in this list gets no crate, so a new one has to be added here by hand.
    for (const ChestType kind : {ChestType::Small, ChestType::Medium, ChestType::Big, ChestType::LocationCardPack}) {
        UIChestComponent& crate =
            AddCrate(holder, std::string("Crate") + EnumName(kind), At::Top(500, 560, 0, 620), kind);
        // All crates share one starting place, so they stay inactive until one is wanted.
        crate.Owner().SetActive(false);
        // The callbacks outlive this turn of the loop. They hold a Ref, which can be tested once
        // the crate is gone.
        Ref<UIChestComponent> ref = crate;
        // Read before any jump has moved the crate, so that the reset can bring it back here.
        const Vec2 start = crate.Owner().Get<UiRect>()->AnchoredPosition();
        holder.SetCrate(
            kind, crate.Owner(),
            [ref](Vec3 finish, bool isFirstFromRaceStat) {
                UIChestComponent& chest = *ref;
                // Built anew on each call, since the landing point is known only then. The steps
                // run one after another, from the jump to the last leap of the lid.
                return Tween::Sequence(chest)
                    .Append(chest.GetJumpSequence(finish, isFirstFromRaceStat))
                    .Append(chest.GetImpactSequence())
                    .Append(chest.GetLidLightBlink())
                    .Append(chest.GetPrewarm())
                    .Append(chest.GetLidFlash())
                    .Append(chest.GetLidFinalJump());
            },
            [ref, start] {
                // A crate that is already destroyed has nothing to reset.
                if (!ref) return;
                ref->ResetChest();
                ref->Owner().Get<UiRect>()->SetAnchoredPosition(start);
                ref->Owner().SetLocalScale(1.0f);
            });
    }
}

}  // namespace

void UIRewardWindow::Build(UIRewardWindow& window) {
    AddBackdrop(window, 0.86f);
    auto& animation = window.Owner().Add<UIRewardWindowAnimation>();
    window._animation = animation;

    animation._fullscreenShineAnimation = AddFlash(window);
    UiRect& crates = AddBox(window, "Crates", At::Fill());
    animation._chestAnimation = crates.Owner().Add<UIRewardWindowBoxAnimation>();
    // An empty marker with no picture, 260 below the centre, that tells the crates where to land.
    animation._chestAnimation->_finishPosition = AddBox(crates, "Landing", At::Centre(10, 10, 0, -260));
    AddCrates(*animation._chestAnimation);

    // The same kind of stage as in the summary, here at full scale instead of 0.4.
    animation._itemAnimation = AddRewardStage(window, "Item", At::Centre(1400, 980, 0, -30), 1);
    animation._counterAnimation = AddCounter(window);
    animation._allRewardsAnimation = AddSummary(window);

    // Above everything, so that a tap anywhere counts.
    CustomButton& tap = AddHitArea(window, "TapToContinue", At::Fill());
    animation._fullscreenButton = tap;
    animation._fullscreenText =
        AddText(tap, "Hint", At::Bottom(900, 70, 0, 40), kLabel.In(kPale), Presets::InGameText::TAP_TO_CONTINUE);
    animation._fullscreenPauseDuration = 0.6f;
    // The tap area belongs to the window's animation above; the stage gets no button of its own.
    animation._itemAnimation->_fullscreenButton = nullptr;

    window.HideViewBelow = true;
    window._topPanelState.ShowBackground = false;
    // An explicitly empty list, so that no currency is shown over the rewards.
    window._topPanelState.CurrenciesToShow = std::vector<CurrencyTypes>{};
}

}  // namespace Quarn::UI::Windows
