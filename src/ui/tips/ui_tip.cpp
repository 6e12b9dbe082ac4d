/*
 * Builds the bubble of a tip and places it so that the chosen arrow's point lands on the target.
 * Create makes one bubble with all its arrows; SetTip then fills it, shows one arrow, forces a
 * layout and moves the bubble by the measured distance to that arrow. Closing plays an animation
 * unless forced, and whoever set the finished callback must then force the close to switch the
 * bubble off. ResetObject clears what one use leaves behind, so that the bubble can serve another
 * tip.
 */
#include "ui/tips/ui_tip.h"

#include "ui/kit/kit.h"
#include "ui/tips/ui_transparent_button.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Kit;

namespace {

constexpr Vec2 kArrowSize{64, 44};
/// How far an arrow's point stands out from the bubble, and how far one beside a corner stands from it.
constexpr float kArrowReach = 30;
constexpr float kCornerGap = 58;

/// Index 0 is on the left of the upper side. Each side has three arrows, and is the one before it turned clockwise.
Object& AddArrow(Object& bubble, int index) {
    // Index 3, for example, is side 1 with a turn of -90 and along -1. Its anchor is the upper
    // right corner, and its offset (58, 30) turns into (30, -58): 30 out to the right and 58 down
    // from the corner.
    const int side = index / 3;
    const float turn = -90.0f * static_cast<float>(side);
    const float along = static_cast<float>(index % 3 - 1);
    const Vec2 anchor = Anchor::kCentre + Rotated({along / 2, 0.5f}, turn);
    const At place{anchor, anchor, Anchor::kBottom, Rotated({-along * kCornerGap, kArrowReach}, turn), kArrowSize};
    Object& arrow = AddImage(bubble, "Arrow", place, "bubble_arrow").Owner();
    // The half turn about the bottom pivot puts the arrow's point at the pivot, so the arrow's
    // position is its point. Of its 44 units of height, 30 stand outside the bubble and 14 overlap
    // it.
    arrow.SetLocalAngle(turn + 180);
    // Otherwise the column layout would stack the arrows as rows among the texts.
    arrow.Add<LayoutElement>().SetIgnored(true);
    return arrow;
}

}  // namespace

UITip& UITip::Create(Object& parent) {
    Image& shape = AddImage(parent, "Tip", At::Centre(DEFAULT_WIDTH, 128), "bubble");
    Object& bubble = shape.Owner();
    bubble.SetActive(false);
    shape.SetHitTarget(true);
    bubble.Add<UITransparentButton>();
    bubble.Add<ColumnLayout>(LineSettings{
        .spacing = 6, .padding = {34, 34, 34, 32}, .width = ChildSize::Fill, .height = ChildSize::Preferred});
    bubble.Add<ContentFitter>();

    UITip& tip = bubble.Add<UITip>();
    // The order must match TipAnchor, whose values serve as indices into this array: UpLeft is 0
    // and LeftUpper is 11.
    for (int i = 0; auto& arrow : tip._arrowImages) arrow = AddArrow(bubble, i++);
    tip._headerText = AddText(bubble, "Header", At::Fill(), kBody.In(Color::Hex(0xb86f1c)));
    // The header asks for no width of its own, so the body decides how wide the bubble is.
    tip._headerText->Owner().Add<LayoutElement>().SetPreferredWidth(0);
    tip._bodyText = AddText(bubble, "Body", At::Fill(), kBody.Sized(36).In(kInk));
    tip._bodyText->Owner().Add<LayoutElement>();
    tip._animation = bubble.Add<UIBubbleWindowAnimation>();
    tip._animation->ContainerToAnimate = shape.Box();
    tip._animation->WindowCanvas = bubble.Add<CanvasGroup>();
    // A canvas of its own, in the order of the layer, so that the bubble can be hidden without stopping it.
    tip._cover = bubble.Add<Canvas>();
    return tip;
}

void UITip::OnCreate() {
    // The handlers run on a copy, because they may reset the bubble.
    const auto& button = *Owner().Get<UITransparentButton>();
    Keep(button.Clicked.Subscribe([this](const PointerEvent&) {
        if (const auto clicked = Options.TipClicked) clicked();
    }));
    Keep(button.DragStarted.Subscribe([this](const PointerEvent&) {
        if (const auto dragStarted = Options.TipDragStarted) dragStarted();
    }));
}

void UITip::SetTip(Vec3 targetWorldPosition, const TipOptions& options) {
    Options = options;
    ShowArrow(options.TipAnchor);
    for (const auto& [text, words] : {std::pair{_headerText, options.HeaderText}, {_bodyText, options.BodyText}}) {
        text->SetAlignment(options.TextAlignmentOptions);
        text->SetText(words);
    }
    _headerText->Owner().SetActive(!options.HeaderText.empty());
    _animation->WindowCanvas->SetBlocksPointers(options.IsBlockingRaycast);
    if (options.ParentTransform) Owner().SetParent(options.ParentTransform, false);
    Owner().SetActive(true);
    // Puts the newest tip in front of its siblings.
    Owner().SetAsLastSibling();
    _bodyText->Owner().Get<LayoutElement>()->SetPreferredSize(
        Vec2(options.BodyWidth.value_or(DEFAULT_WIDTH), options.BodyHeight.value_or(DEFAULT_HEIGHT)));
    // The arrows hang on the bubble's edges, so their positions can be measured only once the new
    // texts have given it its size.
    Layout::RebuildNow(Owner());

    // Without an arrow the bubble measures against itself: the offset is zero and its own origin
    // lands on the target.
    const Object& arrow =
        options.TipAnchor == TipAnchor::None ? Owner() : *_arrowImages.at(static_cast<std::size_t>(options.TipAnchor));
    // With the bubble at (100, 50) and the arrow's point at (100, 80), the offset is (0, -30). A
    // target at (400, 300) puts the bubble at (400, 270) and the point on the target.
    Vec2 offset(Owner().Position() - arrow.Position());
    if (options.ParentTransform) {
        // Under a parent the offset is taken in local units, which puts the point at the parent's
        // origin; targetWorldPosition is not used.
        offset = -Vec2(Owner().InverseTransformPoint(arrow.Position()));
        Owner().SetLocalPosition(offset);
    } else {
        Owner().SetPosition(Vec2(targetWorldPosition) + offset);
    }
    _animation->IsLocalMove = options.ParentTransform != nullptr;
    // The animation gets the offset in the same units as the move, local or world, as IsLocalMove
    // says.
    _animation->ScaleMoveCompensationVector = offset;
    if (!options.SkipOpenAnimation) _animation->StartOpenAnimation();
}

void UITip::CloseTip(bool force) {
    if (!force) return _animation->StartCloseAnimation();
    _animation->KillAnimation();
    ShowArrow(TipAnchor::None);
    Owner().SetActive(false);
}

// Subscriptions add up with each call until ResetObject clears them. The first one copies the
// callback because the second moves it away.
void UITip::SetAnimationFinishedCallback(std::function<void()> callback) {
    _animationFinished += _animation->OnFinishOpen.Subscribe(callback);
    _animationFinished += _animation->OnFinishClose.Subscribe(std::move(callback));
}

void UITip::ResetObject() {
    _headerText->SetText("");
    _bodyText->SetText("");
    _animation->Reset();
    _animationFinished.Clear();
    ShowArrow(TipAnchor::None);
    // Cover and lift belong to the last owner and must not pass to the next tip.
    SetHidden(false);
    SetLift(std::nullopt);
}

void UITip::SetHidden(bool hidden) {
    _cover->SetEnabled(!hidden);
}

bool UITip::IsHidden() const {
    return !_cover->IsEnabled();
}

void UITip::SetLift(std::optional<int> order) {
    // Without an order the canvas stops overriding and falls back to its layer's order; any number
    // set earlier no longer counts.
    _cover->SetOverridesOrder(order.has_value());
    if (order) _cover->SetOrder(*order);
}

void UITip::ShowArrow(TipAnchor anchor) {
    // None is -1 and matches no index, so it hides every arrow.
    for (int i = 0; const auto& arrow : _arrowImages) arrow->SetActive(i++ == static_cast<int>(anchor));
}

}  // namespace Quarn::UI
