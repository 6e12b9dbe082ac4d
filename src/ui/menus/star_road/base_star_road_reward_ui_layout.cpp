/*
 * Builds the frame that the reward views share, from the shine at the back to the lock in front. A
 * kind calls BuildFrame, fills the plate it returns, then calls RaiseMarks, since later siblings
 * are drawn on top.
 */
#include "ui/kit/kit.h"
#include "ui/menus/star_road/base_star_road_reward_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kFrameInset = 8;
constexpr Vec2 kRunnerSize{12, 8};

}  // namespace

Image& BaseStarRoadRewardUI::BuildFrame(bool withButton) {
    Object& root = Owner();
    // The shine and the marks scale with this height, so the root needs its size before the call.
    // At 200, the shine reaches 36 past each side, the check is 72 and the lock 93.6.
    const float height = root.Get<UiRect>()->Height();
    _openReadyShineAnimation = AddImage(root, "Shine", At::Fill(-height * 0.18f), "glow", kTeal).Owner();

    Image& plate = AddPlate(root, "Plate", At::Fill());
    _uiImageBackground = plate;
    _spriteBackgroundMain = Sprite::Find("ui/kit/row");
    _spriteBackgroundClaimedReady = Sprite::Find("ui/kit/row_active");
    if (withButton) _button = MakeButton(plate);

    UiRect& frame = AddBox(plate, "Border", At::Fill(kFrameInset));
    AddImage(frame, "Outline", At::Fill(), "rounded_outline", kBrass.WithAlpha(0.7f));
    // Anchored at the frame's centre, because AnimateBorder gives the corners as plus or minus
    // half the width and height.
    _border = AddImage(frame, "Runner", At::Centre(kRunnerSize.x, kRunnerSize.y), "white", kBrass).Box();

    // On the corner of the reward's picture, where it leaves the name and the count to be read.
    const float mark = height * 0.36f;
    _checkmark = AddIcon(plate, "Check", At::TopLeft(mark, mark, 10, -10), "check").Owner();
    _checkmark->SetActive(false);
    // Over the reward's picture, clear of its words.
    const float lock = mark * 1.3f;
    _lockedIcon = AddIcon(plate, "Lock", At::Left(lock, lock, height * 0.5f, 0), "lock");
    _lockedIcon->Owner().SetActive(false);
    return plate;
}

void BaseStarRoadRewardUI::RaiseMarks() {
    _checkmark->SetAsLastSibling();
    _lockedIcon->Owner().SetAsLastSibling();
}

}  // namespace Quarn::UI
