// The grid, and what a drag and a drop do on it.
#include "rover/garage/rover_constructor.h"

#include "core/presets/layer_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/draw/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "rover/ports.h"

using namespace Engine;
using namespace Quarn;
using Audio::AudioClipsEnum;

namespace {

/// A tyre hangs a little below its cell, and must not start inside the ground.
const Vec2 kGridOffset{0, 0.2f};
constexpr std::size_t kMaxOverlaps = 500;
constexpr float kFlightHomeTime = 0.5f;
constexpr float kReturnTime = 0.08f;

void Play(AudioClipsEnum clip) {
    RoverSoundPort->PlayAudioEffect(Audio::AudioClipTypes::Interface, clip);
}

/// The present moment, in 100 ns ticks since the year 1, folded into 32 bits.
std::int32_t TimeHash() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // 719,162 days of 864,000,000,000 ticks each.
    constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
    const auto ticks = kTicksBefore1970 + std::chrono::duration_cast<Ticks>(Time::UtcNow().time_since_epoch()).count();
    return static_cast<std::int32_t>(ticks ^ (ticks >> 32));
}

// To a half, 2.7 gives 2.5 and -0.2 gives -0.5; otherwise 2.7 gives 3.
float Snap(float value, bool toHalf) {
    return toHalf ? std::floor(value) + 0.5f : static_cast<float>(RoundToInt(value));
}

}  // namespace

void RoverConstructor::OnAttach() {
    _effects = Owner().AddChild("Effects").Add<ConstructorEffects>();
    SetConstructorWorldPos({0, 0});
}

const MaterialHelper& RoverConstructor::Materials() {
    return PerRun<MaterialHelper>();
}

void RoverConstructor::SetConstructorWorldPos(Vec2 pos) {
    _gridBounds = Rect::Around(pos, {kColumns * GRID_STEP, kRows * GRID_STEP});
    // The object stands at the grid's centre, so it goes half a width to the left of `pos` and
    // half a height above it, plus the 0.2 of the offset.
    const Vec2 toCentre = kGridOffset + _gridBounds.Size() / 2.0f;
    Owner().SetPosition(Vec3(pos.x - toCentre.x, pos.y + toCentre.y, 0));
}

Vec3 RoverConstructor::RoverConstructorContainerPosition() const {
    return Owner().Position();
}

bool RoverConstructor::ContainsBounds(const Rect& larger, const Rect& less) {
    // A rectangle that lies inside adds nothing to the union.
    return larger.Union(less) == larger;
}

Vec2 RoverConstructor::ScreenToLocal(Vec2 screenPosition) const {
    const Ref<Camera> camera = Camera::Main();
    return Owner().InverseTransformPoint(camera->ScreenToWorld(screenPosition));
}

// Inside the grid, the point (2.7, 1.2) becomes (2.5, 1) for a 1 by 1 part and (3, 1.5) for a 2 by
// 2 part.
Vec2 RoverConstructor::ConvertScreenPositionToGrid(Vec2 screenPosition, RoverModelElement::Size size) const {
    const Vec2 point = ScreenToLocal(screenPosition);
    if (!_gridBounds.Contains(point)) return point;
    // The rules are opposite because the origin lies between two columns, but in the middle of a row.
    return {Snap(point.x, IsPartSideSnapToCellCenter(size.x)), Snap(point.y, !IsPartSideSnapToCellCenter(size.y))};
}

int RoverConstructor::CountOnGrid(const std::string& partId) const {
    const int* count = _countOfElementPerID.Find(partId);
    return count ? *count : 0;
}

bool RoverConstructor::IsCockpit(const RoverModelElement& part) {
    return Data::RoverPartsManager::IsCockpit(part.PartDataItem());
}

// `except` lets a caller ask for another cockpit while the dragged one is itself in the list.
RoverConstructor::RoverModelElement* RoverConstructor::FindCockpit(const RoverModelElement* except) const {
    for (RoverModelElement* part : _roverVisualModelOnScene) {
        if (part != except && IsCockpit(*part)) return part;
    }
    return nullptr;
}

RoverConstructor::RoverModelElement& RoverConstructor::AddPart(const RoverModelElement& garageTemplate,
                                                               const std::string& elementName) {
    RoverModelElement& part = Instantiate(garageTemplate, &Owner());
    part.Owner().SetName(elementName);
    _roverVisualModelOnScene.emplace_back(part);
    _countOfElementPerID.Set(part.ID(), CountOnGrid(part.ID()) + 1);
    return part;
}

// A part that flew home has left the list already, so the erase finds nothing, but its count is
// lowered only here. The reference is dead afterwards.
void RoverConstructor::DestroyRme(RoverModelElement& part) {
    std::erase(_roverVisualModelOnScene, &part);
    if (_countOfElementPerID.Contains(part.ID())) {
        _countOfElementPerID.Set(part.ID(), CountOnGrid(part.ID()) - 1);
    } else {
        Log::Error("RoverConstructor.StartElementAnimationToHome: element " + part.Name() + " cant remove from scene!");
    }
    part.Owner().DestroyNow();
}

RoverConstructor::RoverModelElement& RoverConstructor::StartDnD(const RoverModelElement& part) {
    // Being in the list decides the case: a placed part is moved itself, and anything else is
    // taken as a template to copy.
    const auto placed = std::ranges::find(_roverVisualModelOnScene, &part, &Ref<RoverModelElement>::Get);
    if (placed != _roverVisualModelOnScene.end()) {
        _draggableElement = *placed;
        ClearOldConnection(*_draggableElement);
    } else {
        const std::string name =
            ReplaceAll(part.Name(), "(Clone)", "") + std::to_string(Owner().InstanceId()) + std::to_string(TimeHash());
        _draggableElement = AddPart(part, name);
        _draggableElement->Owner().SetPosition(part.Owner().Position());
    }
    _draggableElement->SetDragState(true);
    // Taken after a new copy has its position. PutOutToStartPosition brings the only cockpit back
    // to this place.
    _startDndPosition = _draggableElement->Owner().LocalPosition();
    ShowMeetingPoints();
    return *_draggableElement;
}

void RoverConstructor::SetPositionTemporaryElement(Vec2 screenPosition) {
    if (!_draggableElement) return;
    Object& dragged = _draggableElement->Owner();
    const Vec2 place = ConvertScreenPositionToGrid(screenPosition, _draggableElement->SizeInGridCells());
    // The snapped place changes only from cell to cell, so most small movements inside the grid
    // end here, before the overlap query.
    if (Approximately(place.x, dragged.LocalPosition().x) && Approximately(place.y, dragged.LocalPosition().y)) return;
    dragged.SetLocalPosition(Vec3(place, 0));
    // Must come before ShowMeetingPoints, which shows nothing on a part that is marked as
    // crossing.
    CheckCrossingRME(*_draggableElement, false);
    MarkCrossingCells();
    UpdateConnectedElements();
    ShowMeetingPoints();
}

void RoverConstructor::ShowMeetingPoints() {
    const auto meetsAnother = [this](const RoverModelElement& part, const ConnectionNode& node) {
        return std::ranges::any_of(_roverVisualModelOnScene, [&](const RoverModelElement* other) {
            // A pair counts only if one of the two is being dragged; joints between resting parts
            // are not shown.
            if (!other || other == &part || (other != _draggableElement && &part != _draggableElement)) return false;
            return std::ranges::any_of(other->NearElements(), [&](const ConnectionNode& otherNode) {
                return TwoConnectionIsNear(*node.Point, *otherNode.Point);
            });
        });
    };
    for (RoverModelElement* part : _roverVisualModelOnScene) {
        for (ConnectionNode& node : part->NearElements()) {
            node.ShowMeeting(!part->IsCrossing() && meetsAnother(*part, node));
        }
    }
}

RoverConstructor::Parts RoverConstructor::CheckCrossingRME(RoverModelElement& part, bool disableHighlight) {
    const std::vector<Collider*> overlaps = Engine::Physics::OverlapCollider(
        part.PartPolygon(), MaskOf({Presets::LayerPresets::RoverModelElement}), kMaxOverlaps);
    Parts crossed;
    // Walks the placed parts, not the overlaps, so that a part no longer covered loses its mark.
    // Parts flying home are off the list and do not count as crossed.
    for (RoverModelElement* other : _roverVisualModelOnScene) {
        if (std::ranges::find(overlaps, &other->PartPolygon()) != overlaps.end()) {
            crossed.emplace_back(other);
            other->MakeElementCrossing(disableHighlight);
        } else {
            other->MakeElementNonCrossing();
        }
    }
    if (crossed.empty()) {
        part.MakeElementNonCrossing();
    } else {
        crossed.emplace_back(part);
        part.MakeElementCrossing(disableHighlight);
    }
    return crossed;
}

void RoverConstructor::PutInZone() {
    if (!_draggableElement) return;
    RoverModelElement& part = *_draggableElement;
    // Only a dragged cockpit can find an old one to replace. Every other part goes by the crossing
    // rules.
    RoverModelElement* oldCockpit = IsCockpit(part) ? FindCockpit(&part) : nullptr;
    if (!(oldCockpit ? ReplaceCockpit(part, *oldCockpit) : RemoveCrossingRMEbyRules(part))) {
        PutOutZone();
        return;
    }
    OnPutInPart.Raise();
    // A listener may have ended the drag during the event, and LetGo needs a dragged part.
    if (!_draggableElement) return;
    LetGo();
    part.Owner().SetLocalPosition(Vec3(Vec2(part.Owner().LocalPosition()), 0));
    ConnectAfterDrop(part);
    Play(AudioClipsEnum::PutPart);
}

RoverConstructor::RoverModelElement& RoverConstructor::LetGo() {
    // Cleared before ShowMeetingPoints, which then finds no pair with a dragged part and so hides
    // all the marks.
    RoverModelElement& part = *std::exchange(_draggableElement, nullptr);
    part.SetDragState(false);
    ShowMeetingPoints();
    return part;
}

bool RoverConstructor::ReplaceCockpit(RoverModelElement& part, RoverModelElement& oldCockpit) {
    const Parts crossed = CheckCrossingRME(part, false);
    // The list ends with the part itself, so this allows an empty place or one where the old
    // cockpit alone is covered. The old cockpit leaves in both cases.
    if (!crossed.empty() && crossed != Parts{oldCockpit, part}) return false;
    StartElementAnimationToHome(oldCockpit);
    UpdateConnectedElements();
    return true;
}

bool RoverConstructor::RemoveCrossingRMEbyRules(RoverModelElement& part) {
    Parts crossed = CheckCrossingRME(part, false);
    std::erase(crossed, &part);
    // Checked for all before any part is sent off, so a refused drop leaves the others in place.
    if (std::ranges::any_of(crossed, [](const RoverModelElement* other) { return IsCockpit(*other); })) return false;
    for (RoverModelElement* other : crossed) StartElementAnimationToHome(*other);
    return true;
}

void RoverConstructor::PutOutZone() {
    if (!_draggableElement) return;
    // The grid must not lose its last cockpit, so that one returns to its start. Any other part,
    // or a second cockpit, flies home and is destroyed.
    if (IsCockpit(*_draggableElement) && !FindCockpit(_draggableElement)) {
        PutOutToStartPosition();
    } else {
        StartElementAnimationToHome(LetGo());
        UpdateConnectedElements();
    }
    // Only now, because starting a move completes the one before it, which clears the flag.
    _isOutAnimationActive = true;
    Play(AudioClipsEnum::PartOutOfZone);
    OnPutOutPart.Raise();
}

void RoverConstructor::PutOutToStartPosition() {
    if (!_draggableElement) return;
    RoverModelElement& part = LetGo();
    // Finishes a flight under way, with its callback, before the handle is taken over.
    _partGoHomeTweener.Complete();
    _partGoHomeTweener = Tweens::LocalMove(part.Owner(), _startDndPosition, kReturnTime).OnComplete([this, &part] {
        _isOutAnimationActive = false;
        // The part never left the list, so it is joined up again like a dropped one.
        ConnectAfterDrop(part);
    });
}

void RoverConstructor::StartElementAnimationToHome(RoverModelElement& part) {
    ClearOldConnection(part);
    part.DisableConnectionPointsContainer();
    // From here on the part no longer counts for overlaps or as the cockpit, though it stays
    // visible and in the count until it lands.
    std::erase(_roverVisualModelOnScene, &part);
    // One handle serves all flights. Completing the earlier one runs its callback, which destroys
    // that part before this one sets off.
    _partGoHomeTweener.Complete();
    const Vec3 home(GetPartHomePosition(part), 0);
    _partGoHomeTweener = Tweens::LocalMove(part.Owner(), home, kFlightHomeTime).OnComplete([this, &part] {
        _isOutAnimationActive = false;
        Play(AudioClipsEnum::PartToHomePositionFinish);
        // A part that was picked up in the meantime keeps showing what it covers.
        CheckCrossingRME(_draggableElement ? *_draggableElement : part, false);
        // Only after the check above, which may still use this part's outline.
        DestroyRme(part);
        MarkCrossingCells();
    });
}

Vec2 RoverConstructor::GetPartHomePosition(const RoverModelElement& part) const {
    // Converted to the grid's own frame, because the flight is a local move under the grid's
    // object.
    return ScreenToLocal(GarageViewPort->HomeOnScreen(part.ID()));
}

void RoverConstructor::DeleteRoverConstruction() {
    // Walks a copy, because DestroyRme erases from the list itself.
    for (RoverModelElement* part : Parts(_roverVisualModelOnScene)) {
        if (!IsCockpit(*part)) DestroyRme(*part);
    }
    // The destroyed parts may have been neighbours of the cockpit, so the connections are worked
    // out before the joined parts are.
    CalculateAllConnections();
    MarkCrossingCells();
    UpdateConnectedElements();
}
