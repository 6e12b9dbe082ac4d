/*
 * Builds a headline of two bands, a glow, a star and words, and makes the tweens that show and
 * withdraw it. `Create` lays out the children once and stores references to them, on which the
 * other methods work. `GetAnimation` sets the text, lets `Prepare` collapse and hide everything,
 * and then builds a sequence that starts from exactly that state. `GetAnimationBackward` starts
 * from the shown state and leaves the words displaced until the next `Prepare`.
 */
#include "ui/motion/header_with_lines_animation_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;
using HeaderType = HeaderWithLinesAnimationUI::HeaderType;

namespace {

struct Look {
    /// The rim of the letters.
    Color glow;
    Color text;
    // Both bands start in this colour, and each then turns to its own end colour.
    Color linesFrom;
    Color lowerLineTo;
    Color upperLineTo;
};

constexpr Look MakeLook(std::uint32_t glow, std::uint32_t text, std::uint32_t from, std::uint32_t lower,
                        std::uint32_t upper) {
    return {Color::Hex(glow), Color::Hex(text), Color::Hex(from), Color::Hex(lower), Color::Hex(upper)};
}

Look LookOf(HeaderType type) {
    switch (type) {
        case HeaderType::Success: return MakeLook(0x14401f, 0xffffff, 0xf2ffd9, 0xffd873, 0x5fcb45);
        case HeaderType::Restart: return MakeLook(0x0e3548, 0xffffff, 0xdcfff9, 0xb9c6d8, 0x26b5b4);
        case HeaderType::FarmingRecord: return MakeLook(0x3a1560, 0xffe9a8, 0xf7e3ff, 0xffd873, 0xa855dc);
        // `Fail` has no case of its own and takes this look.
        default: return MakeLook(0x4d1220, 0xffffff, 0xffe0d6, 0x7d2233, 0xec5548);
    }
}

constexpr float kLinesStartTime = 0.1f;
constexpr float kLowerMoveTime = 0.4f;
constexpr float kUpperMoveTime = 0.5f;
// Shorter than both moves, so the bands reach full height while their ends still travel: at 0.3,
// against 0.5 for the lower band and 0.6 for the upper.
constexpr float kLinesScaleTime = 0.2f;
constexpr float kGlowTime = 0.1f;
constexpr float kHeaderStartScale = 10;
constexpr float kHeaderScaleDuration = 1;
constexpr float kHeaderExitRise = 390;
constexpr float kHeaderExitTime = 0.45f;
/// The star bursts as the words land.
constexpr float kStarDelay = 0.45f;
constexpr float kStarScale = 10;
constexpr float kStarTime = 0.2f;

/// Lands after a third of the time, gives a little, and settles.
Curve SlamCurve() {
    // Values above 1 overshoot. On the way from scale 10 to 1, the key 1.012 gives 10 - 9 * 1.012
    // = 0.892, and 0.995 gives 1.045, before the words rest at 1.
    return Curve::Smooth({{0, 0}, {0.35f, 1.012f}, {0.55f, 0.995f}, {1, 1}});
}

// Only the right edge moves, because the other anchor stays put. Going to 1 unrolls the band from
// the left; going to 0 rolls it up again.
Tween MoveRightEnd(Image& line, float to) {
    return Tweens::Property(line.Box(), &UiRect::AnchorMax, &UiRect::SetAnchorMax, {to, 1}, kLowerMoveTime);
}

// The mirror image of `MoveRightEnd`: 0 unrolls the band from the right, and 1 withdraws it there.
Tween MoveLeftEnd(Image& line, float to) {
    return Tweens::Property(line.Box(), &UiRect::AnchorMin, &UiRect::SetAnchorMin, {to, 0}, kUpperMoveTime);
}

}  // namespace

HeaderWithLinesAnimationUI& HeaderWithLinesAnimationUI::Create(UiRect& box) {
    Object& root = box.Owner();
    const auto image = [&](const char* name, const char* sprite, Insets insets) -> Image& {
        auto& added = UiRect::Create(name, &root).Stretch(insets).Owner().Add<Image>(sprite);
        // The pictures are decoration and must not take pointer hits from what lies beneath.
        added.SetHitTarget(false);
        return added;
    };
    auto& header = root.Add<HeaderWithLinesAnimationUI>();
    header._uiImageBackgroundLower = image("LowerLine", "ui/kit/header_band", {});
    header._uiImageBackgroundUpper = image("UpperLine", "ui/kit/header_band", {.bottom = 16, .top = 16});
    header._uiImageTextExtraGlow = image("Glow", "ui/kit/header_glow", {.bottom = -50, .top = -50});
    header._starImage = image("Star", "ui/icons/star", {});
    header._starImage->Box().Place(Anchor::kCentre, {}, {96, 96});

    UiRect& words = UiRect::Create("Header", &root);
    // With zero offsets the words fill the middle 72 per cent of the box: at a width of 1400, from
    // 196 to 1204.
    words.SetAnchors({0.14f, 0}, {0.86f, 1});
    words.SetOffsets({}, {});
    header._uiContainerHeader = words.Owner();
    header._uiTextHeader = UiRect::Create("Text", &words.Owner())
                               .Stretch()
                               .Owner()
                               .Add<Text>("", TextStyle{.size = 96, .minSize = 36, .outline = 0.12f});
    // Has to come last, since it dereferences every reference set above. The type hardly matters
    // here, because `GetAnimation` prepares again with the real one.
    header.Prepare(HeaderType::Success);
    return header;
}

void HeaderWithLinesAnimationUI::Prepare(HeaderType headerType) {
    const Look look = LookOf(headerType);
    // Collapses the lower band onto the left edge and the upper one onto the right, the places
    // from which `GetAnimation` unrolls them.
    _uiImageBackgroundLower->Box().SetAnchorMax(Anchor::kTopLeft);
    _uiImageBackgroundUpper->Box().SetAnchorMin(Anchor::kBottomRight);
    for (const Ref<Image>& line : {_uiImageBackgroundLower, _uiImageBackgroundUpper}) {
        line->Owner().SetLocalScale(Vec2(1, 0));
        line->SetColor(look.linesFrom);
    }
    SetGlow(look.glow);
    _uiTextHeader->SetColor(look.text.WithAlpha(0));
    // Takes back the rise that `GetAnimationBackward` adds. That move is relative, so without this
    // the words would climb further with each show.
    _uiTextHeader->Box().SetAnchoredPosition({});
    _uiContainerHeader->SetLocalScale(kHeaderStartScale);
    _uiImageTextExtraGlow->Owner().SetActive(headerType == HeaderType::Success);
    _uiImageTextExtraGlow->SetAlpha(0);
    _starImage->Owner().SetLocalScale(0.0f);
    _starImage->SetAlpha(0);
}

Tween HeaderWithLinesAnimationUI::GetAnimation(const std::string& headerText, HeaderType headerType) {
    _uiTextHeader->SetText(headerText);
    Prepare(headerType);

    const Look look = LookOf(headerType);
    Image& lower = *_uiImageBackgroundLower;
    Image& upper = *_uiImageBackgroundUpper;
    // The bands start at 0.1, and the joined tweens start with them; the last one ends at 0.6. The
    // glow of a success is appended there, so its words run from 0.6 to 1.6 instead of from 0.1 to
    // 1.1.
    const Tween sequence = Tween::Sequence(*this)
                               .Insert(kLinesStartTime, MoveRightEnd(lower, 1).SetEase(Ease::OutCubic))
                               .Join(Tweens::Recolor(lower, look.lowerLineTo, kLowerMoveTime).SetEase(Ease::InQuad))
                               .Join(Tweens::ScaleY(lower.Owner(), 1, kLinesScaleTime))
                               .Join(MoveLeftEnd(upper, 0).SetEase(Ease::OutCubic))
                               .Join(Tweens::Recolor(upper, look.upperLineTo, kLowerMoveTime).SetEase(Ease::InQuad))
                               .Join(Tweens::ScaleY(upper.Owner(), 1, kLinesScaleTime));
    // The words start with the glow where there is one, and otherwise with the bands.
    if (headerType == HeaderType::Success) sequence.Append(Tweens::Fade(*_uiImageTextExtraGlow, 1, kGlowTime));
    sequence.Join(Tweens::Scale(*_uiContainerHeader, 1.0f, kHeaderScaleDuration).SetEase(SlamCurve()))
        .Join(Tweens::Fade(*_uiTextHeader, 1, kHeaderScaleDuration).SetEase(Ease::OutCubic));
    // Without a glow the words start at 0.1 and reach their size after 0.35 of one unit of time,
    // which is 0.45, the star's delay.
    if (headerType == HeaderType::FarmingRecord) sequence.Insert(kStarDelay, BurstStar());
    return sequence;
}

Tween HeaderWithLinesAnimationUI::BurstStar() {
    return Tween::Sequence(*this)
        .AppendCallback([this] { OnStarExplosion.Raise(); })
        .Append(Tweens::Scale(_starImage->Owner(), kStarScale, kStarTime).SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(*_starImage, 0, kStarTime).From(1.0f));
}

Tween HeaderWithLinesAnimationUI::GetAnimationBackward() {
    return Tween::Sequence(*this)
        .Insert(kLinesStartTime, MoveRightEnd(*_uiImageBackgroundLower, 0).SetEase(Ease::InCubic))
        .Join(MoveLeftEnd(*_uiImageBackgroundUpper, 1).SetEase(Ease::InCubic))
        .Join(Tweens::Fade(*_uiImageTextExtraGlow, 0, kUpperMoveTime))
        .Append(Tweens::AnchoredMoveY(_uiTextHeader->Box(), kHeaderExitRise, kHeaderExitTime).SetRelative());
}

void HeaderWithLinesAnimationUI::OnDisable() {
    // The reference is still empty while `Create` is building the header, and `SetGlow`
    // dereferences it.
    if (_uiTextHeader) SetGlow(LookOf(HeaderType::Success).glow);
}

void HeaderWithLinesAnimationUI::SetGlow(Color color) {
    // Changes a copy of the whole style, so that the text size and the outline's width survive.
    TextStyle style = _uiTextHeader->Style();
    style.outlineColor = color;
    _uiTextHeader->SetStyle(style);
}

}  // namespace Quarn::UI
