/*
 * Places a list of objects on a path by distance along it, writing x and y and leaving depth
 * alone. MoveToSpline is the entry: it subscribes to the path's rebuilds, then runs the placement
 * chosen by the allocation type. It uses the path without a check, so one must be set by then.
 */
#include "ui/race/windows/object_in_spline_setter.h"

#include <cmath>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Quarn {

using namespace Engine;

namespace {

/// Where the direction along the path is read, behind the object.
constexpr float kTangentStep = 0.01f;

void PlaceKeepingDepth(Object& object, Vec2 at) {
    object.SetPosition(Vec3(at, object.Position().z));
}

}  // namespace

void ObjectInSplineSetter::OnEnable() {
    if (_spline) _spline->AutoUpdate = false;
}

void ObjectInSplineSetter::MoveToSpline() {
    // Replacing the subscription ends the former one, so the placer hears each rebuild once.
    _onSetup = _spline->OnSetup.Subscribe([this] { MoveToSpline(); });
    // Read at each placement, so a type set later takes effect at the next rebuild or call.
    switch (_objectsAllocationType) {
        case ObjectsAllocationType::Uniform: return SetObjectsUniform();
        case ObjectsAllocationType::InOrder: return SetObjectsInOrder();
    }
}

void ObjectInSplineSetter::SetObjectsUniform() {
    const std::size_t count = _objectForMoving.size();
    if (count == 0) return;
    const float length = _spline->Length();
    // Taken apart because the step below divides by count - 1, which is zero for a single object.
    if (count == 1) return PlaceKeepingDepth(*_objectForMoving.front(), _spline->PointAtDistance(length / 2));
    // Five objects on a path of length 8 stand 8 / 4 = 2 apart, at 0, 2, 4, 6 and 8.
    const float step = length / static_cast<float>(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
        PlaceKeepingDepth(*_objectForMoving[i], _spline->PointAtDistance(step * static_cast<float>(i)));
    }
}

void ObjectInSplineSetter::SetObjectsInOrder() {
    float run = 0;
    for (const Ref<Object>& object : _objectForMoving) {
        const SpriteRenderer* sprite = object->Get<SpriteRenderer>();
        if (!sprite) continue;
        // Upright before measuring, so that an angle left by an earlier placement does not swell
        // the bounds.
        object->SetRotation(Quat(1, 0, 0, 0));
        const Rect bounds = sprite->Bounds();
        const float halfHeight = bounds.Size().y / 2;
        const float width = bounds.Size().x;
        run += width * _offsetXMult;
        // The middle of the object's share of the path. With spacing 1.5, widths 2 and 4 bring the
        // run to 3 and then 9, and the objects to 1.5 and 6.
        const float distance = run - width / 2 * _offsetXMult;
        const Vec2 point = _spline->PointAtDistance(distance);
        const Vec2 behind = _spline->PointAtDistance(run == 0 ? distance + kTangentStep : distance - kTangentStep);
        const Vec2 direction = point - behind;
        object->SetAngle(glm::degrees(std::atan2(direction.y, direction.x)));
        PlaceKeepingDepth(*object, {point.x, point.y - halfHeight});
    }
}

}  // namespace Quarn
