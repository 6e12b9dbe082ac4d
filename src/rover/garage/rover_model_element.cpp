/*
 * Keeps the pose, the joints and the look of one garage part. Attaching collects its connection
 * points and measures its unturned size, which later size queries swap according to the angle.
 * Turns go through one posing step that holds the rotation point still, whether at once or frame
 * by frame, and the logical angle is already the final one while an animation runs. Animated turns
 * and flips hide the outline and show it again before they call back, so the constructor can test
 * for overlaps then. Overlap and looseness are separate flags, from which a single place picks the
 * material.
 */
#include "rover/garage/rover_model_element.h"

#include <utility>

#include "core/presets/sorting_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/profile/rover_data_model_element.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/draw/light.h"
#include "engine/tween/tweens.h"
#include "rover/garage/rover_constructor.h"

namespace Quarn::Data::DataItem {

using namespace Engine;

namespace {

constexpr char kFreeMark[] = "parts/garage/point_free";
constexpr char kMeetingMark[] = "parts/garage/point_joined";
constexpr float kFreeMarkAlpha = 0.5f;
constexpr float kMeetingMarkScale = 1.4f;
/// In front of all of the part's own sprites.
constexpr int kMarkOrder = 1000;

constexpr float kZoomTime = 0.05f;
constexpr int kMaxOrder = 10;
constexpr int kHintOrderDrop = 500;

// The remainder of a negative number is negative in C++, so a circle is added before the second
// remainder: -90 gives 270, and 450 gives 90.
int Normalised(int degrees) {
    return (degrees % 360 + 360) % 360;
}

// The area-weighted centre of a polygon, from the cross products of its edges. For the square
// (0,0), (2,0), (2,2), (0,2) `doubleArea` is 8 and `moment` is (24,24), so the result is (1,1).
// Either winding works, since the signs cancel, but the area must not be zero.
Vec2 Centroid(const std::vector<Vec2>& outline) {
    Vec2 moment{0};
    float doubleArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        doubleArea += Cross(from, to);
        moment += (from + to) * Cross(from, to);
    }
    return moment / (3 * doubleArea);
}

}  // namespace

RoverModelElement::ConnectionNode::ConnectionNode(CircleCollider& point) : Point(point) {
    _nodeMark = point.Owner().AddChild("NodeMark").Add<SpriteRenderer>();
    _nodeMark->SetSorting(Presets::SortingPresets::kConstructorDnD, kMarkOrder);
    _nodeMark->SetMaterial(Material(Lighting::Unlit));
    ShowMeeting(false);
}

void RoverModelElement::ConnectionNode::Bind(RoverModelElement& nearElement, CircleCollider& nearPoint,
                                             Vec3 joinPoint) {
    NearElement = nearElement;
    NearPoint = nearPoint;
    JoinPoint = joinPoint;
    _nodeMark->Owner().SetActive(false);
}

// Frees this end only. The neighbour's node still points here until its own `MakeFree`, which
// `ClearOldConnection` takes care of.
void RoverModelElement::ConnectionNode::MakeFree() {
    NearElement = nullptr;
    NearPoint = nullptr;
    JoinPoint = Vec3(0);
    _nodeMark->Owner().SetActive(true);
}

void RoverModelElement::ConnectionNode::ShowMeeting(bool isMeeting) {
    _nodeMark->SetSprite(Sprite::Find(isMeeting ? kMeetingMark : kFreeMark));
    _nodeMark->SetAlpha(isMeeting ? 1 : kFreeMarkAlpha);
    _nodeMark->Owner().SetLocalScale(isMeeting ? kMeetingMarkScale : 1.0f);
    _nodeMark->Owner().SetAngle(0);
}

void RoverModelElement::OnAttach() {
    _sortingGroup = Owner().Get<SortingGroup>();
    _defaultOrderInLayer = _sortingGroup->SortingOrder();
    // Measured from the outline's own points, so the size is that of the unturned part whatever
    // its angle.
    _defaultCellsSize = CellsOf(PartPolygon().Points());
    _connectionPointContainer = Owner().Find(CONNECTION_POINT_CONTAINER_NAME);
    if (!_connectionPointContainer) {
        Log::Error("RoverModelElement.Awake: ConnectionPointContainer is null in " + Name());
        return;
    }
    UpdatePoints();
}

void RoverModelElement::UpdatePoints() {
    _nearElements.clear();
    // Hidden points are collected too, so a container that is switched off still yields its nodes.
    for (CircleCollider* point : _connectionPointContainer->GetAllInChildren<CircleCollider>(Inactive::Include)) {
        _nearElements.emplace_back(*point);
    }
}

void RoverModelElement::UpdateExtraParts() {
    const ProfileItems::UserPart* owned = CoreData::BasicUserProgress().GetRoverPartProgressByID(ID());
    // A part that is not in the profile, or has no extra upgrade, keeps both groups of objects as
    // its template shows them.
    if (!owned || !RoverPartsManager::Instance().TryGetExtraProperties(ID())) return;
    Keep(owned->Extra.Subscribe([this](bool hasExtra) {
        for (const Ref<Object>& object : _settings.ExtraParts) object->SetActive(hasExtra);
        for (const Ref<Object>& object : _settings.NotExtraParts) object->SetActive(!hasExtra);
    }));
}

RoverModelElement::Size RoverModelElement::CellsOf(const std::vector<Vec2>& outline) {
    // Starts at the first point and not at zero, so that the origin is not counted in. An empty
    // outline throws here.
    Rect bounds{outline.at(0), outline.at(0)};
    for (const Vec2& point : outline) bounds = bounds.Union({point, point});
    // The bulge is taken off before rounding up: a width of 2.2 becomes 1.95 and takes 2 cells,
    // while 2.3 becomes 2.05 and takes 3.
    return {CeilToInt(bounds.Width() - PartCellBulgeValue), CeilToInt(bounds.Height() - PartCellBulgeValue)};
}

const std::string& RoverModelElement::ID() const {
    return PartDataItem().ID();
}

// Treats the mass as spread evenly over the outline.
Vec2 RoverModelElement::CenterOfMass() const {
    return Owner().TransformPoint(Centroid(PartPolygon().Points()));
}

Vec2 RoverModelElement::RotationPoint() const {
    return Vec2(Owner().Position()) + Rotated(_settings.RotationCenterOfElement, Owner().Angle());
}

// A part of 2 by 1 cells takes 1 by 2 at 90 or 270 degrees, and 2 by 1 again at 180.
RoverModelElement::Size RoverModelElement::SizeInGridCells() const {
    return _rotateAngle % 180 == 0 ? _defaultCellsSize : Size{_defaultCellsSize.y, _defaultCellsSize.x};
}

Vec3 RoverModelElement::FlipPosition() const {
    return Owner().LocalScale();
}

RoverDataModelElement RoverModelElement::ToDataModelElement() const {
    RoverDataModelElement element;
    element.ElementID = ID();
    element.ElementName = ReplaceAll(Name(), "(Clone)", "");
    element.Position = Owner().LocalPosition();
    element.Rotation = _rotateAngle;
    for (const ConnectionNode& node : _nearElements) {
        if (node.IsBound()) element.AddNeighbour(node.NearElement->Name(), node.JoinPoint);
    }
    return element;
}

// `RotationPoint` in the parent's frame, where `Pose` works. It reads the object's present angle,
// not `_rotateAngle`, so `TurnBy` still gets the pivot of the old pose after changing the field.
Vec2 RoverModelElement::LocalPivot() const {
    return Vec2(Owner().LocalPosition()) + Rotated(_settings.RotationCenterOfElement, Owner().LocalAngle());
}

// Places the origin so that the rotation point lands on `pivot`. With a pivot of (1,1), an offset
// of (0.5,0) and 180 degrees, the origin goes to (1.5,1).
void RoverModelElement::Pose(Vec2 pivot, float degrees) {
    // Rounded as the profile rounds, so that no number of turns lets a part creep off its cells.
    const Vec2 position = pivot - Rotated(_settings.RotationCenterOfElement, degrees);
    Owner().SetLocalPosition(glm::round(position * 100.0f) / 100.0f);
    Owner().SetLocalAngle(degrees);
    // Set again on every pose, because these objects turn along with the part.
    for (const Ref<Object>& upright : _settings.FreezRotationObjects) upright->SetAngle(0);
}

void RoverModelElement::SetRotateAngle(int degrees) {
    _rotateAngle = Normalised(degrees);
    Owner().SetLocalAngle(static_cast<float>(_rotateAngle));
}

void RoverModelElement::TurnBy(int degrees) {
    _rotateAngle = Normalised(_rotateAngle + degrees);
    Pose(LocalPivot(), static_cast<float>(_rotateAngle));
}

void RoverModelElement::AddRotateAngle(int angleToAdd, Callback onComplete) {
    if (angleToAdd == 0) {
        if (onComplete) onComplete(*this);
        return;
    }
    if (angleToAdd > 180) angleToAdd = 180 - angleToAdd;
    // Read once, before the first frame, so that the rounding in `Pose` cannot add up over the
    // animation.
    const Vec2 pivot = LocalPivot();
    const auto from = static_cast<float>(_rotateAngle);
    _rotateAngle = Normalised(_rotateAngle + angleToAdd);
    PartPolygon().Owner().SetActive(false);
    // The end is not brought into 0..359, or a turn from 270 by 90 would run back to 0 instead of
    // on to 360. The last pose then uses the normalised angle.
    Tweens::Value(*this, from, from + static_cast<float>(angleToAdd), ROTATE_ANIMATION_TIME,
                  [this, pivot](float angle) { Pose(pivot, angle); })
        .OnComplete([this, pivot, onComplete = std::move(onComplete)] {
            Pose(pivot, static_cast<float>(_rotateAngle));
            // Shown before the callback, because `OnRotateComplete` checks the part for overlaps.
            PartPolygon().Owner().SetActive(true);
            if (onComplete) onComplete(*this);
        });
}

void RoverModelElement::MakeFlip(Callback onComplete) {
    // Ends a running flip, callback included, before the scale is read. Mirroring a half-finished
    // scale would leave the part squeezed for good.
    _flip.Complete();
    // The scale acts along the part's own axes. At 90 or 270 degrees its y axis lies across the
    // grid, so y is negated there and the part still flips left to right.
    const Vec2 mirror = _rotateAngle % 180 == 0 ? Vec2(-1, 1) : Vec2(1, -1);
    PartPolygon().Owner().SetActive(false);
    _flip = Tweens::Scale(Owner(), Vec2(FlipPosition()) * mirror, FLIP_ANIMATION_TIME)
                .OnComplete([this, onComplete = std::move(onComplete)] {
                    PartPolygon().Owner().SetActive(true);
                    if (onComplete) onComplete(*this);
                });
}

void RoverModelElement::HidePoints(bool staysConnectable) {
    _connectionPointContainer->SetActive(false);
    PartPolygon().Owner().SetActive(staysConnectable);
    _isConnectable = staysConnectable;
}

void RoverModelElement::SetDragState(bool isDrag) {
    using namespace Presets::SortingPresets;
    _sortingGroup->SetSortingLayer(isDrag ? kConstructorDnD : kConstructor);
    // Killed and not completed, so the new zoom starts from the present size without a jump. Only
    // the model container is scaled, as the scale of the part itself holds the flip.
    _zoom.Kill();
    _zoom = Tweens::Scale(*_settings.ModelContainer, isDrag ? ZOOM_DND_ELEMENT : 1.0f, kZoomTime);
}

void RoverModelElement::SetMaxOrderInLayer() {
    _sortingGroup->SetSortingOrder(kMaxOrder);
}

void RoverModelElement::SetDefaultOrderInLayer() {
    _sortingGroup->SetSortingOrder(_defaultOrderInLayer);
}

void RoverModelElement::MakeElementCrossing(bool disableHighlight) {
    _crossing = true;
    _disableHighlight = disableHighlight;
    SelectMaterial();
}

void RoverModelElement::MakeElementNonCrossing() {
    _crossing = false;
    _disableHighlight = false;
    SelectMaterial();
}

void RoverModelElement::MakeElementDisconnected(bool disconnected) {
    _disconnected = disconnected;
    SelectMaterial();
}

void RoverModelElement::SelectMaterial() {
    // The sprites keep their material, but the flags are stored, so the right look returns with
    // the next change.
    if (_crossing && _disableHighlight) return;
    const MaterialHelper& materials = RoverConstructor::Materials();
    // An overlap hides looseness: a part that is both gets the normal material with the highlight.
    // Once the overlap ends, the disconnected look comes back.
    Material look = _disconnected && !_crossing ? materials.RoverDisconnectedPart() : materials.RoverConstructorPart();
    if (_crossing) look.Set(MaterialHelper::kCrossingHighlight, 1.0f);
    for (const Ref<SpriteRenderer>& sprite : _settings.ModelSprites) sprite->SetMaterial(look);
}

void RoverModelElement::EnableHintMode() {
    for (const Ref<Light>& light : _settings.partModelLights) {
        if (light) {
            light->Owner().SetActive(false);
        } else {
            Log::Error("Error disabling light in " + Name() + "! Possible NRE!");
        }
    }
    const auto makeFigure = [](Renderer& renderer) {
        renderer.EditMaterial().Set(MaterialHelper::kHoloFactor, 1.0f);
        // Each renderer drops by the same amount, so they keep their order among themselves.
        renderer.SetSortingOrder(renderer.SortingOrder() - kHintOrderDrop);
    };
    for (const Ref<SpriteRenderer>& sprite : _settings.ModelSprites) makeFigure(*sprite);
    for (const Ref<Renderer>& renderer : _settings.OtherRenderers) makeFigure(*renderer);
    if (_settings.PilotContainer) _settings.PilotContainer->SetActive(false);
    // Also switches off the outline and the joining, so the figure takes no part in either.
    DisableConnectionPointsContainer();
}

}  // namespace Quarn::Data::DataItem
