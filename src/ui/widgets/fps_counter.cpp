/*
 * Averages the frame rates seen during an interval and shows the mean, coloured by how high it is.
 */
#include "ui/widgets/fps_counter.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

Color ColorOfRate(float fps) {
    if (fps < 10) return {1, 0, 0, 1};
    return fps < 30 ? Color{1, 0.92156863f, 0.015686275f, 1} : Color{0, 1, 0, 1};
}

}  // namespace

void FPSCounter::OnStart() {
    _timeLeft = UpdateInterval;
    _textField->SetEnabled(false);
    SetEnabled(false);
}

void FPSCounter::OnUpdate() {
    if (Time::Delta() <= 0) return;
    _timeLeft -= Time::Delta();
    // The time scale cancels out: at scale 0.5 a delta of 0.01 counts as 50, not 100.
    _sum += Time::Scale() / Time::Delta();
    ++_frames;
    if (_timeLeft > 0) return;
    // One frame at least was counted by now, so the divisor is never zero.
    const float fps = std::exchange(_sum, 0) / static_cast<float>(std::exchange(_frames, 0));
    _textField->SetText(Format("{0:F2}", fps));
    _textField->SetColor(ColorOfRate(fps));
    _timeLeft = UpdateInterval;
}

}  // namespace Quarn::UI
