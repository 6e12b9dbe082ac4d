#include "ui/tips/tooltip_ui.h"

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

}  // namespace

TooltipUI& TooltipUI::Create(Object& parent) {
    Object& tooltip = AddBox(parent, "Tooltip", At::Centre(kSize.x, kSize.y)).Owner();
    tooltip.SetActive(false);
    tooltip.Add<Canvas>(CanvasOrder::kTooltip);
    Image& shadow = AddImage(tooltip, "Shadow", At::Centre(0, 0), "shadow", kInk);
    return tooltip.Add<TooltipUI>(AddText(tooltip, "Text", At::Fill(), kHeading.Wrapped()), shadow);
}

void TooltipUI::Show(const std::string& text, std::optional<Vec3> overridePosition) {
    Owner().SetActive(true);
    _sequence.Kill();
    _uiTextTooltip->SetText(text);
    _uiTextTooltip->SetAlpha(1);
    _uiImageShadow->SetAlpha(kShadowAlpha);
    _uiImageShadow->Box().SetSize(_uiTextTooltip->Lines().Bounds().Size() + kShadowMargin);
    Owner().SetLocalScale(0);
    overridePosition ? Owner().SetPosition(*overridePosition) : Box().SetAnchoredPosition({0, 0});
    _sequence = Tween::Sequence(*this)
                    .Append(Tweens::AnchoredMoveY(Box(), Box().AnchoredPosition().y + kRise, kMoveDuration))
                    .Insert(0, Tweens::Scale(Owner(), 1.0f, kScaleDuration))
                    .Append(Tweens::Fade(*_uiImageShadow, 0, kColorFadeDuration))
                    .Join(Tweens::Fade(*_uiTextTooltip, 0, kColorFadeDuration));
}

}  // namespace Quarn::UI
