// How a part that was dropped or tapped turns until it finds a neighbour.
#include "data/catalogue/rover_part_data_item.h"
#include "rover/garage/rover_constructor.h"

using namespace Engine;

namespace {

// The number of steps that bring a part back to the angle it started from; a step of 90 would give
// 4.
constexpr int kTurnsInACircle = 360 / RoverConstructor::ROTATION_STEP;

}  // namespace

// A free part first tries to join where it stands. A joined one must release its joins and skip
// that try, or it would join again at once without turning. If it has a single point, it passes
// over angles where it would neither join nor overlap.
void RoverConstructor::RotateRME(RoverModelElement& part) {
    if (_rotatingPart) return;
    if (!HasRMEConnection(part)) {
        MakeNearConnection(part, {.nextEmptyPosition = true});
        return;
    }
    ClearOldConnection(part);
    MakeNearConnection(part, {.ignoreFirstStep = true, .nextEmptyPosition = part.NearElements().size() != 1});
}

void RoverConstructor::FlipRME(RoverModelElement& part) {
    ClearOldConnection(part);
    // The search waits for the end of the flip, because the points move with the mirrored part.
    part.MakeFlip([this](RoverModelElement& flipped) { MakeNearConnection(flipped, {}); });
}

// A part with several points keeps the angle at which it was dropped, while one with a single
// point may turn to find a neighbour.
void RoverConstructor::ConnectAfterDrop(RoverModelElement& part) {
    MakeNearConnection(part, {.ignoreAutoRotation = part.NearElements().size() > 1});
}

// Tries the angles on the part itself, at once, then puts it back and plays the turn to the angle
// it chose. The result is also true when the turn ends on an overlap, so it does not prove a join.
bool RoverConstructor::MakeNearConnection(RoverModelElement& part, Search search) {
    const auto beginAttempt = [&] {
        _effects->DustUnderParts(part.Owner().Position());
        _effects->StopWelding();
    };

    CheckCrossingRME(part, false);
    if (!search.ignoreFirstStep) {
        beginAttempt();
        const bool isJoined = ConnectInPlace(part);
        if (isJoined || search.ignoreAutoRotation) {
            UpdateConstructor(part);
            _effects->StartWelding(part.Owner().Position());
            return isJoined;
        }
    }

    const bool canTurn = HasFlag(part.PartDataItem().NeededMEToolbarComponent(), ModelElementToolbarComponents::Rotate);
    for (int turns = 1; canTurn && turns <= kTurnsInACircle; ++turns) {
        part.TurnBy(ROTATION_STEP);
        beginAttempt();
        // The part stays turned, so the next step goes on from this angle and `turns` still counts
        // it.
        if (CheckOutsideGrid(part)) continue;
        // A turn that ends on another part is shown too, and the search goes on from there.
        const bool isFound = !CheckCrossingRME(part, true).empty() || ConnectInPlace(part);
        // On an overlap `ConnectInPlace` was not called, so no joins are made at a place that the
        // part will leave again.
        if (!isFound && !search.nextEmptyPosition) continue;

        const int angle = turns * ROTATION_STEP % 360;
        // Set before the turn starts, because an angle of 0, after a full circle, calls
        // `OnRotateComplete` at once, and `UpdateConstructor` must find the part here to release
        // it.
        _rotatingPart = part;
        part.SetMaxOrderInLayer();
        part.TurnBy(-angle);
        part.AddRotateAngle(angle, [this](RoverModelElement& turned) { OnRotateComplete(turned); });
        _effects->StartWelding(part.Owner().Position());
        return isFound;
    }

    UpdateConstructor(part);
    _effects->DustUnderParts(part.Owner().Position());
    return false;
}

// Joins the part to every neighbour in reach, not just the first. The part in the player's hand is
// passed over.
bool RoverConstructor::ConnectInPlace(RoverModelElement& part) {
    bool isJoined = false;
    for (RoverModelElement* other : _roverVisualModelOnScene) {
        if (other == &part || other == _draggableElement || !CanTwoObjectsConnected(part, *other)) continue;
        CalculateTwoObjectsConnections(part, *other);
        isJoined = true;
    }
    return isJoined;
}

bool RoverConstructor::CheckOutsideGrid(const RoverModelElement& part) const {
    const Rect bounds = part.PartPolygon().Bounds();
    // Only the centre is moved into the constructor's frame; the size is taken as it is, which
    // holds while the constructor is neither turned nor scaled.
    return !ContainsBounds(_gridBounds, Rect::Around(Owner().InverseTransformPoint(bounds.Centre()), bounds.Size()));
}

void RoverConstructor::OnRotateComplete(RoverModelElement& part) {
    part.SetDefaultOrderInLayer();
    // A part that overlaps another whichever way it faces gives up after one full circle.
    if (!CheckCrossingRME(part, true).empty() && ++_crossedTurns < kTurnsInACircle) {
        MakeNearConnection(part, {.ignoreFirstStep = true, .nextEmptyPosition = true});
        return;
    }
    UpdateConstructor(part);
    OnPartRotateComplete.Raise();
}

void RoverConstructor::UpdateConstructor(RoverModelElement& part) {
    if (_rotatingPart == &part) {
        // Released only by the part that was turning, so updating another part does not end its
        // turn. Until then `RotateRME` ignores taps and `IsRaceAvailable` refuses.
        _rotatingPart = nullptr;
        _crossedTurns = 0;
    }
    // The search kept its overlaps unmarked while it turned; where it ended, an overlap is shown in red again.
    CheckCrossingRME(part, false);
    MarkCrossingCells();
    UpdateConnectedElements();
}
