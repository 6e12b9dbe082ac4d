/*
 * Builds the objects that the fades work on: a canvas, four full-screen covers, and two banks
 * under the cloud cover. `OnAttach` fills `_covers` and both cloud holders, which the fade code
 * relies on. Later images lie over earlier ones, so the order of the calls decides what is seen.
 * Sizes come from index arithmetic, so the clouds look the same each time.
 */
#include "ui/fader/fader_controller.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Kit;

namespace {

constexpr Color kCloud = Color::Hex(0xeef4ff);
constexpr Color kCloudShade = Color::Hex(0xc3d2f0);
constexpr int kPuffs = 7;

/// From the farthest to the nearest.
constexpr Color kBillowShades[] = {Color::Hex(0xdfe9fb), Color::Hex(0xcfdcf6), Color::Hex(0xbccdee)};

/// A row of puffs across the bank. Each row lies lower than the one before, and hides its underside.
void AddBillow(UiRect& bank, int row, Color shade) {
    constexpr int kCount = 13;
    // Rows 0, 1 and 2 lie at 0.56, 0.30 and 0.04 of the bank's height.
    const float level = 0.56f - 0.26f * static_cast<float>(row);
    for (int i = 0; i < kCount; ++i) {
        const Vec2 anchor{static_cast<float>(i) / (kCount - 1), level};
        // The remainder varies the sizes between 340 and 550: row 0 begins 340, 410, 410, 480.
        const float size = 340 + 70 * static_cast<float>((i * i + i / 2 + row) % 4);
        AddImage(bank, "Puff", {anchor, anchor, Anchor::kCentre, {0, 0}, Vec2(size)}, "circle", shade);
    }
    // Fills the bank up to the puffs' centres, so that only their upper halves stand out.
    AddImage(bank, "Billow", {{0, 0}, {1, level}, Anchor::kCentre, {0, 0}, {0, 0}}, "", shade);
}

/// A bank that covers the screen, with a billowing rim beyond its leading edge: 1 for the right one, -1 for the left.
UiRect& AddCloudBank(Object& cover, const char* name, float lead) {
    UiRect& bank = AddBox(cover, name, At::Fill());
    for (const auto& [color, reach] : {std::pair{kCloudShade, 130.0f}, {kCloud, 0.0f}}) {
        for (int i = 0; i < kPuffs; ++i) {
            const Vec2 anchor{(1 + lead) / 2, static_cast<float>(i) / (kPuffs - 1)};
            // The two passes are out of step, so the shade shows unevenly: its puffs begin 540,
            // 430, 650 and the light ones 430, 650, 540.
            const float size = 430 + 110 * static_cast<float>((i * 2 + (reach > 0)) % 3);
            AddImage(bank, "Puff", {anchor, anchor, Anchor::kCentre, {lead * reach, -reach / 2}, Vec2(size)}, "circle",
                     color);
        }
    }
    // Hides the inner halves of the rim's puffs, so it must come after them and before the
    // billows.
    AddImage(bank, "Bank", At::Fill(), "", kCloud);
    for (int row = 0; const Color shade : kBillowShades) AddBillow(bank, row++, shade);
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
        // `ChangeTargetAlpha` looks for this group; the clouds are moved instead of faded.
        if (type != FaderTypeEnum::Cloud) cover.Owner().Add<CanvasGroup>();
        return *(Cover(type) = cover.Owner());
    };
    addCover(FaderTypeEnum::Default, "DefaultCover", kInk);
    addCover(FaderTypeEnum::Black, "BlackCover", Color::Black());
    addCover(FaderTypeEnum::White, "WhiteCover", kWhite);
    Object& clouds = addCover(FaderTypeEnum::Cloud, "CloudCover", Color::Clear());
    // This bank leaves to the left, so its rim is on its right edge, towards the middle of the
    // screen. The other mirrors it.
    _cloudHolder1 = AddCloudBank(clouds, "LeftClouds", 1);
    _cloudHolder2 = AddCloudBank(clouds, "RightClouds", -1);
}

}  // namespace Quarn::UI
