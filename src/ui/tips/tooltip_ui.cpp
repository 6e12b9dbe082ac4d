#include "ui/tips/tooltip_ui.h"

#include <algorithm>

#include "engine/ui/ui_tweens.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Kit;

namespace {

constexpr float kRise = 18;
constexpr float kScaleDuration = 0.1f;
constexpr float kMoveDuration = 1.5f;
constexpr float kColorFadeDuration = 0.8f;
constexpr float kShadowAlpha = 0.85f;
constexpr Vec2 kSize{1500, 130};
constexpr Vec2 kShadowMargin{200, 110};
/// How far the text keeps from the screen's edges when the point it was asked for is near one.
constexpr float kEdgeMargin = 40;

}  // namespace

TooltipUI& TooltipUI::Create(Object& parent) {
    Object& tooltip = AddBox(parent, "Tooltip", At::Centre(kSize.x, kSize.y)).Owner();
    tooltip.SetActive(false);
    tooltip.Add<Canvas>(CanvasOrder::kTooltip);
    Image& shadow = AddImage(tooltip, "Shadow", At::Centre(0, 0), "shadow", kInk);
    return tooltip.Add<TooltipUI>(AddText(tooltip, "Text", At::Fill(), kHeading.Wrapped()), shadow);
}

void TooltipUI::OnCreate() {
    // A screen that changes its size under a showing line would leave it partly outside.
    if (UiRect* screen = Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr) {
        Keep(screen->SizeChanged.Subscribe([this] {
            if (Owner().IsActive()) KeepOnScreen();
        }));
    }
}

void TooltipUI::Show(const std::string& text, std::optional<Vec3> overridePosition, std::optional<float> plateWidth) {
    Owner().SetActive(true);
    _sequence.Kill();
    float width = kSize.x;
    if (const Object* parent = Owner().Parent(); plateWidth && parent && parent->WorldScale().x > 0) {
        width = std::clamp(*plateWidth / parent->WorldScale().x - kShadowMargin.x, 0.0f, kSize.x);
    }
    Box().SetWidth(width);
    _uiTextTooltip->SetText(text);
    _uiTextTooltip->SetAlpha(1);
    _uiImageShadow->SetAlpha(kShadowAlpha);
    _uiImageShadow->Box().SetSize(_uiTextTooltip->Lines().Bounds().Size() + kShadowMargin);
    Owner().SetLocalScale(0);
    overridePosition ? Owner().SetPosition(*overridePosition) : Box().SetAnchoredPosition({0, 0});
    KeepOnScreen();
    _sequence = Tween::Sequence(*this)
                    .Append(Tweens::AnchoredMoveY(Box(), Box().AnchoredPosition().y + kRise, kMoveDuration))
                    .Insert(0, Tweens::Scale(Owner(), 1.0f, kScaleDuration))
                    .Append(Tweens::Fade(*_uiImageShadow, 0, kColorFadeDuration))
                    .Join(Tweens::Fade(*_uiTextTooltip, 0, kColorFadeDuration));
}

// A control near an edge of the screen (the last mission of a row, say) would put half a line past it; the line moves
// in by what it would lose, rising as before.
void TooltipUI::KeepOnScreen() {
    const Object* parent = Owner().Parent();
    const UiRect* screen = parent ? parent->Get<UiRect>() : nullptr;
    if (!screen) return;
    const Vec2 half = _uiTextTooltip->Lines().Bounds().Size() / 2.0f + kEdgeMargin;
    const Vec2 room = screen->Size() / 2.0f - half - Vec2(0, kRise);
    Vec2 at = Box().AnchoredPosition();
    at.x = room.x > 0 ? std::clamp(at.x, -room.x, room.x) : 0;
    at.y = room.y > 0 ? std::clamp(at.y, -room.y - kRise, room.y) : 0;
    Box().SetAnchoredPosition(at);
}

}  // namespace Quarn::UI
