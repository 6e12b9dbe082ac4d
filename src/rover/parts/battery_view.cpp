/*
 * Shows a battery's charge on a set of segments, on screen or on the rover. A view collects its
 * segments when it is created, lets each take its share of the charge and installs a setter that
 * carries the segment's alpha to its picture. When the energy or its maximum changes, the view
 * passes their quotient to the segments, which turn it into a fill of their own and either fade or
 * blink.
 */
#include "rover/parts/battery_view.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "rover/race/rover_black_box.h"

namespace Quarn {

using namespace Engine;
using Physics::RoverBlackBox;

// The second of four children gets the share from 0.25 to 0.5; without a parent a segment stands
// for the whole charge. Siblings that are no segments count as well, and their shares would be
// shown by nothing.
void BatterySegmentAnimation::TakeShareFromPlace() {
    const Object* parent = Owner().Parent();
    const int count = parent ? parent->ChildCount() : 1;
    const int index = parent ? Owner().SiblingIndex() : 0;
    _segmentStart = static_cast<float>(index) / static_cast<float>(count);
    _segmentEnd = static_cast<float>(index + 1) / static_cast<float>(count);
}

void BatterySegmentAnimation::SetTotalPercent(float total) {
    const float span = _segmentEnd - _segmentStart;
    // For the share from 0.25 to 0.5, a total of 0.4 gives a fill of 0.6; totals outside the share
    // clamp to empty or full. A share not yet taken has no width, and dividing by it must be
    // avoided.
    SetLocalPercent(span == 0 ? 0 : std::clamp((total - _segmentStart) / span, 0.0f, 1.0f));
}

void PingPongAnimation::SetLocalPercent(float percent) {
    _localPercent = percent;
    const bool blinks = percent > 0 && percent < 1;
    // Only the start of blinking resets the wave, so a charge that changes meanwhile alters the
    // pace without a jump.
    if (blinks && !_isBlinking) _pingPongStartTime = 1;
    _isBlinking = blinks;
    if (!blinks) ApplyAlpha(std::clamp(percent, 0.0f, 1.0f));
}

void PingPongAnimation::OnUpdate() {
    if (!_isBlinking) return;
    // A triangle wave that starts at full alpha: its period is twice the fill, but never below the minimum.
    _pingPongStartTime += Time::Delta() / std::max(_localPercent, MIN_PINGPONG_ANIMATION_PERCENT);
    // Brings the wave into 0 to 2, where 1 is full alpha and both ends are none: 5.5 becomes 1.5,
    // which gives an alpha of 0.5.
    const float phase = _pingPongStartTime - std::floor(_pingPongStartTime / 2) * 2;
    ApplyAlpha(1 - std::abs(std::clamp(phase, 0.0f, 2.0f) - 1));
}

void ArrangeBatterySegments(const std::vector<Object*>& segments, float cellWidth, float cellHeight, int columns) {
    columns = std::max(columns, 1);
    const int count = static_cast<int>(segments.size());
    // Rounds up, so five segments in two columns make three rows, and the segment at index 4 lands
    // in column 1, row 1.
    const int rows = std::max((count + columns - 1) / columns, 1);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        segments[static_cast<std::size_t>(i)]->SetLocalPosition(
            Vec3(cellWidth * static_cast<float>(column), cellHeight * static_cast<float>(row), 0));
    }
}

template <class T>
void BatteryView<T>::OnCreate() {
    std::vector<BatterySegmentAnimation*> found =
        Owner().template GetAllInChildren<BatterySegmentAnimation>(Inactive::Include);
    std::ranges::stable_sort(found, {},
                             [](const BatterySegmentAnimation* segment) { return segment->Owner().SiblingIndex(); });
    _batterySegments.clear();
    for (BatterySegmentAnimation* segment : found) {
        segment->TakeShareFromPlace();
        Ref<T> target = segment->Owner().template Get<T>();
        // The picture may be missing or destroyed when an alpha arrives, hence the check.
        segment->AlphaValueSetter = [this, target](float alpha) {
            if (target) SetAlpha(*target, alpha);
        };
        _batterySegments.emplace_back(*segment);
    }
}

template <class T>
void BatteryView<T>::UpdatePercents(const std::vector<float>& values) {
    // A maximum of 0 counts as an empty battery instead of a division by zero; fewer than two
    // values throw.
    const float total = values.at(1) == 0 ? 0 : values.at(0) / values.at(1);
    for (BatterySegmentAnimation* segment : _batterySegments) {
        if (segment) segment->SetTotalPercent(total);
    }
}

template <class T>
void BatteryView<T>::ArrangeSegments(float cellWidth, float cellHeight, int columns) {
    std::vector<Object*> owners;
    owners.reserve(_batterySegments.size());
    for (BatterySegmentAnimation* segment : _batterySegments) owners.push_back(&segment->Owner());
    ArrangeBatterySegments(owners, cellWidth, cellHeight, columns);
}

// The bodies of the template live here, so a view for another kind of target needs a line of its
// own, or it will not link.
template class BatteryView<Graphic>;
template class BatteryView<SpriteRenderer>;

}  // namespace Quarn

namespace Quarn::UI {

using namespace Engine;
using Physics::RoverBlackBox;

BatteryViewUI::BatteryViewUI(std::vector<Ref<Graphic>> graphicsToPaint, Image& warningImage, Color noFuelColor)
    : _graphicsToPaint(std::move(graphicsToPaint)), _warningImage(warningImage), _noFuelColor(noFuelColor) {}

void BatteryViewUI::SetAlpha(Graphic& target, float alpha) {
    target.SetAlpha(alpha);
}

void BatteryViewUI::OnCreate() {
    BatteryView::OnCreate();
    // A missing graphic still gets an entry, so that both lists share one index in Show.
    for (const Graphic* graphic : _graphicsToPaint) _originalColor.push_back(graphic ? graphic->GetColor() : Color());
}

void BatteryViewUI::OnStart() {
    _started = true;
    Subscribe();
}

// An enable before the start is left to OnStart; later ones renew what OnDisable dropped.
void BatteryViewUI::OnEnable() {
    if (_started) Subscribe();
}

void BatteryViewUI::Subscribe() {
    // Clearing first keeps a repeated call from subscribing twice.
    _energy.Clear();
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    if (!rover) return;
    const auto show = [this, rover](float) {
        if (rover) Show(rover->RealEnergy.Value(), rover->MaxEnergy.Value());
    };
    _energy += rover->RealEnergy.Subscribe(show);
    _energy += rover->MaxEnergy.SubscribeToChanges(show);
}

void BatteryViewUI::Show(float energy, float maxEnergy) {
    const bool isEmpty = energy <= 0;
    for (std::size_t i = 0; i < _graphicsToPaint.size(); ++i) {
        if (_graphicsToPaint[i]) _graphicsToPaint[i]->SetColor(isEmpty ? _noFuelColor : _originalColor[i]);
    }
    _warningImage->Owner().SetActive(isEmpty);
    UpdatePercents({energy, maxEnergy});
}

void BatteryViewRover::SetAlpha(SpriteRenderer& target, float alpha) {
    target.SetAlpha(alpha);
}

void BatteryViewRover::OnStart() {
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    if (!rover) return;
    const auto show = [this, rover](float) {
        if (rover) UpdatePercents({rover->RealEnergy.Value(), rover->MaxEnergy.Value()});
    };
    Keep(rover->RealEnergy.Subscribe(show));
    Keep(rover->MaxEnergy.SubscribeToChanges(show));
}

}  // namespace Quarn::UI
