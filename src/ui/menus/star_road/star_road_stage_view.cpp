/*
 * Builds a stage row with one slot on each side of the road and moves rewards and the marker into
 * their places in it.
 */
#include "ui/menus/star_road/star_road_stage_view.h"

#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// Each slot's middle lies this far out from the road, as a share of the stage's width.
constexpr float kSlotOffset = 0.26f;
// With the offset above, a slot reaches from 0.06 to 0.46 of the width out from the middle. On a
// stage 1180 wide this leaves about 71 on each side, just enough for a marker of 132.
constexpr float kSlotWidth = 0.4f;

}  // namespace

StarRoadStageView& StarRoadStageView::Create(Under parent, std::string name, Vec2 size) {
    Object& root = AddBox(parent, std::move(name), At::Size(size.x, size.y)).Owner();
    root.SetActive(false);
    auto& stage = root.Add<StarRoadStageView>();
    const Vec2 slot{size.x * kSlotWidth, size.y};
    stage._defaultRewardContainer = AddBox(root, "Free", At::Centre(slot.x, slot.y, -size.x * kSlotOffset, 0));
    stage._premRewardContainer = AddBox(root, "Premium", At::Centre(slot.x, slot.y, size.x * kSlotOffset, 0));
    return stage;
}

void StarRoadStageView::PutReward(UiRect& reward, bool isPrem) {
    reward.Owner().SetParent(isPrem ? &_premRewardContainer->Owner() : &_defaultRewardContainer->Owner(), false);
    reward.SetAnchoredPosition({0, 0});
}

void StarRoadStageView::PutMark(UiRect& mark) {
    mark.Owner().SetParent(&Owner(), false);
    mark.SetAnchoredPosition({0, 0});
    // Rewards placed later go into the slots and not beside the marker, so it stays last.
    mark.Owner().SetAsLastSibling();
}

}  // namespace Quarn::UI
