#include "ui/fader/fader_controller.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Kit;

namespace {

constexpr Color kCloud = Color::Hex(0xeef4ff);
constexpr Color kCloudShade = Color::Hex(0xc3d2f0);
constexpr int kPuffs = 7;

/// A bank that covers the screen, with a billowing rim beyond its leading edge: 1 for the right one, -1 for the left.
UiRect& AddCloudBank(Object& cover, const char* name, float lead) {
    UiRect& bank = AddBox(cover, name, At::Fill());
    for (const auto& [color, reach] : {std::pair{kCloudShade, 130.0f}, {kCloud, 0.0f}}) {
        for (int i = 0; i < kPuffs; ++i) {
            const Vec2 anchor{(1 + lead) / 2, static_cast<float>(i) / (kPuffs - 1)};
            const float size = 430 + 110 * static_cast<float>((i * 2 + (reach > 0)) % 3);
            AddImage(bank, "Puff", {anchor, anchor, Anchor::kCentre, {lead * reach, -reach / 2}, Vec2(size)}, "circle",
                     color);
        }
    }
    AddImage(bank, "Bank", At::Fill(), "", kCloud);
    return bank;
}

}  // namespace

void FaderController::OnAttach() {
    const Object& canvas =
        Object::Build("Faders", &Owner(), [](Object& root) { root.Add<Canvas>(CanvasOrder::kFader); });
    const auto addCover = [&](FaderTypeEnum type, const char* name, Color color) -> Object& {
        Image& cover = AddImage(RectOf(*canvas.Get<Canvas>()), name, At::Fill(), "", color);
        cover.SetHitTarget(true);
        cover.Owner().SetActive(type == FaderTypeEnum::Default);
        if (type != FaderTypeEnum::Cloud) cover.Owner().Add<CanvasGroup>();
        return *(Cover(type) = cover.Owner());
    };
    addCover(FaderTypeEnum::Default, "DefaultCover", kInk);
    addCover(FaderTypeEnum::Black, "BlackCover", Color::Black());
    addCover(FaderTypeEnum::White, "WhiteCover", kWhite);
    Object& clouds = addCover(FaderTypeEnum::Cloud, "CloudCover", Color::Clear());
    _cloudHolder1 = AddCloudBank(clouds, "LeftClouds", 1);
    _cloudHolder2 = AddCloudBank(clouds, "RightClouds", -1);
}

}  // namespace Quarn::UI
