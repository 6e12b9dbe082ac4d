/*
 * Keeps an object's position, rotation and scale relative to its parent and derives world values
 * from them on demand. World setters convert to local values through the parent; local setters
 * store the value and, if it changed, mark the object and its descendants stale. The next read
 * through WorldMatrix rebuilds the matrix and the world rotation together, parents first.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"

namespace Engine {
namespace {

// Turns about z first, then x, then y. ToEuler assumes the same order, so the two must change
// together.
Quat FromEuler(Vec3 degrees) {
    const auto about = [](float angle, Vec3 axis) { return glm::angleAxis(angle * kDegToRad, axis); };
    const Quat flat = about(degrees.z, {0, 0, 1});
    return degrees.x == 0 && degrees.y == 0 ? flat : about(degrees.y, {0, 1, 0}) * about(degrees.x, {1, 0, 0}) * flat;
}

float FlatAngle(Quat q) {
    return std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * kRadToDeg;
}

// The arcsine limits x to 0..90 or 270..360, so other turns come back as an equivalent triple:
// (120, 0, 0) reads as about (60, 180, 180).
Vec3 ToEuler(Quat q) {
    // Rounding must not turn "no turn" into "almost a whole one".
    constexpr float kNoise = 1e-4f;
    const auto positive = [](float degrees) { return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f); };
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float x = std::asin(Clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f));
    const float y = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    return {positive(x * kRadToDeg), positive(y * kRadToDeg), positive(FlatAngle(q))};
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) InvalidateTransform();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) InvalidateTransform();
}

Quat Object::Rotation() const {
    // Called for its side effect of bringing _worldRotation up to date.
    WorldMatrix();
    return _worldRotation;
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

float Object::LocalAngle() const {
    return FlatAngle(_localRotation);
}
float Object::Angle() const {
    return FlatAngle(Rotation());
}
Vec3 Object::LocalEulerAngles() const {
    return ToEuler(_localRotation);
}
void Object::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
}
Vec3 Object::EulerAngles() const {
    return ToEuler(Rotation());
}
void Object::SetEulerAngles(Vec3 degrees) {
    SetRotation(FromEuler(degrees));
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidateTransform();
}

Vec3 Object::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * _localScale : _localScale;
}

const glm::mat4& Object::WorldMatrix() const {
    if (!_worldIsStale) return _worldMatrix;
    _worldMatrix = glm::mat4_cast(_localRotation);
    _worldMatrix[0] *= _localScale.x;
    _worldMatrix[1] *= _localScale.y;
    _worldMatrix[3] = Vec4(_localPosition, 1);
    _worldRotation = _localRotation;
    if (const Object* parent = Parent()) {
        _worldMatrix = parent->WorldMatrix() * _worldMatrix;
        // The WorldMatrix call above has refreshed the parent, so its _worldRotation is current
        // here.
        _worldRotation = parent->_worldRotation * _localRotation;
    }
    _worldIsStale = false;
    return _worldMatrix;
}

Vec3 Object::TransformPoint(Vec3 local) const {
    return Vec3(WorldMatrix() * Vec4(local, 1));
}

// Undoes the outermost parent first, then position, rotation and scale; z stays unscaled, as in
// WorldMatrix. With position (10, 0, 0), a 90 degree turn about z and scale 2, world (10, 4, 0)
// becomes (0, 4, 0), then (4, 0, 0), then (2, 0, 0).
Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    const Vec3 scaled = glm::conjugate(_localRotation) * (inParent - _localPosition);
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    return {unscale(scaled.x, _localScale.x), unscale(scaled.y, _localScale.y), scaled.z};
}

Vec3 Object::TransformDirection(Vec3 local) const {
    return Rotation() * local;
}
Vec3 Object::InverseTransformDirection(Vec3 world) const {
    return glm::conjugate(Rotation()) * world;
}

// The early return relies on WorldMatrix refreshing parents before children. Several changes
// between two reads therefore notify once.
void Object::InvalidateTransform() {
    // Below a stale object everything is stale already.
    if (std::exchange(_worldIsStale, true)) return;
    for (const auto& child : _children) child->InvalidateTransform();
    Notify(ObjectChange::Transform);
}

}  // namespace Engine
