#include "engine/draw/animator.h"
#include "engine/tween/ease.h"
#include "ui/kit/kit.h"
#include "ui/race/windows/pre_finish_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kClipTime = 0.6f;

/// The part of the clip's time that `progress` has reached, between `from` and `to`, eased.
float Stage(float progress, float from, float to, Ease ease) {
    return Easing(ease)(std::clamp((progress - from) / (to - from), 0.0f, 1.0f));
}

/// The strip opens from its middle line, and then the words land: with a bounce for a win, with a shake for a loss. On
/// real time: a lost race runs in slow motion, and the strip shows for a fixed time of the clock.
AnimatorState StripClip(const char* name, bool isWin) {
    return {.name = name,
            .clip =
                [isWin](Object& strip, float progress) {
                    const float open = Stage(progress, 0, 0.45f, Ease::OutCubic);
                    strip.Find("Lower")->SetLocalScale(Vec3(1, open, 1));
                    strip.Find("Upper")->SetLocalScale(Vec3(1, Stage(progress, 0.1f, 0.55f, Ease::OutCubic), 1));
                    Object& words = *strip.Find("Content");
                    const float landed = Stage(progress, 0.3f, 1, isWin ? Ease::OutBack : Ease::OutQuad);
                    words.SetLocalScale(isWin ? landed : 1);
                    const float shake = isWin ? 0 : std::sin(landed * 18) * (1 - landed) * 40;
                    words.SetLocalPosition(Vec2(shake, 0));
                    words.Get<Text>()->SetAlpha(std::min(1.0f, landed * 2));
                },
            .duration = kClipTime,
            .unscaled = true};
}

/// Across the whole screen, `h` high, about the middle line.
At Band(float h, float y = 0) {
    return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, y}, {0, h}};
}

}  // namespace

void PreFinishWindow::Build(PreFinishWindow& window) {
    window._uiButtonTapToContinue = AddHitArea(window, "TapToContinue", At::Fill());
    UiRect& strip = AddBox(window, "Strip", At::Fill());
    window.BackgroundLower = AddImage(strip, "Lower", Band(360), "white");
    window.BackgroundUpper = AddImage(strip, "Upper", Band(220), "white");
    // Two fine rules in the colour of the words edge the strip, so that it reads on a bright track as on a dark one.
    for (const float edge : {-180.0f, 180.0f}) {
        AddImage(window.BackgroundLower, edge < 0 ? "EdgeBelow" : "EdgeAbove", Band(6, edge), "white");
    }
    window.TxtContent = AddText(strip, "Content", At::Centre(1700, 180), kHuge);
    window.Animation =
        strip.Owner().Add<Animator>(std::vector{StripClip(NAME_WIN, true), StripClip(NAME_FAILED, false)});
    AddWindowAnimation(window, strip);
}

}  // namespace Quarn::UI
