/*
 * Works out where a virtual camera stands each frame. Advance starts from its object's position,
 * eases towards the framed target, pushes the view into the confining polygon and stores the
 * result on the object. The shake goes only into the returned pose, so the next frame's easing
 * does not start from a shaken position.
 */
#include "engine/draw/virtual_camera.h"

#include "engine/draw/roster.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kLeftAfterDamping = 0.01f;
constexpr int kConfiningRounds = 4;

/// The shortest move that brings a point into a polygon.
Vec2 WayInto(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    Vec2 shortest = polygon.front() - point;
    Vec2 from = polygon.back();
    for (const Vec2& to : polygon) {
        const Vec2 edge = to - from;
        // Each edge crossed to the right of the point flips the answer, so an odd count means
        // inside. The first condition also rules out level edges, which would divide by zero.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y) {
            inside = !inside;
        }
        const float along = edge == Vec2() ? 0 : Clamp01(glm::dot(point - from, edge) / glm::dot(edge, edge));
        const Vec2 way = from + edge * along - point;
        if (glm::dot(way, way) < glm::dot(shortest, shortest)) shortest = way;
        from = to;
    }
    return inside ? Vec2() : shortest;
}

Vec2 Confine(const std::vector<Vec2>& polygon, Vec2 centre, Vec2 halfView) {
    if (polygon.size() < 3) return centre;
    for (int round = 0; round < kConfiningRounds; ++round) {
        for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            // Moving one corner in can push another out, hence the repeated rounds.
            centre += WayInto(polygon, centre + corner * halfView);
        }
    }
    return centre;
}

float Damp(float current, float wanted, float damping) {
    // The power is the share of the way still left. With a damping of 2 and a step of 1 it is 0.1,
    // so going from 0 to 10 reaches 9, then 9.9, whatever the frame rate.
    return damping <= 0 ? wanted : Lerp(wanted, current, std::pow(kLeftAfterDamping, Time::Delta() / damping));
}

Vec2 Shake(float frequency) {
    // Wrapped, so that a float keeps its precision in a long session.
    const auto time = static_cast<float>(std::fmod(Time::Now() * frequency, 4096));
    return Vec2(Noise(time, 0.37f), Noise(17.61f, time)) * 2.0f - 1.0f;
}

}  // namespace

void VirtualCamera::Follow(Object* target) {
    if (target != _target.Get()) Snap();
    _target = target;
}

CameraPose VirtualCamera::Advance(float aspect) {
    const Vec2 halfView = Vec2(aspect, 1) * settings.size;
    Vec2 position(Owner().Position());
    if (_target) {
        // With a half view of (8, 5) and a screen position of (0.25, 0.5) this is (4, 0): the
        // camera stands 4 to the right, which leaves the point a quarter in from the left.
        const Vec2 framing = (settings.screenPosition - 0.5f) * Vec2(-2, 2) * halfView;
        const Vec2 wanted = Vec2(_target->Position()) + settings.offset + framing;
        // The snap is used up only when there is a target; until then it waits.
        const Vec2 damping = std::exchange(_snap, false) ? Vec2() : settings.damping;
        position = {Damp(position.x, wanted.x, damping.x), Damp(position.y, wanted.y, damping.y)};
    }
    position = Confine(settings.confines, position, halfView);
    Owner().SetPosition(position);
    return {position + Shake(settings.noiseFrequency) * settings.noiseAmplitude, settings.size};
}

void VirtualCamera::OnEnable() {
    Roster<VirtualCamera>::Join(*this);
}

void VirtualCamera::OnDisable() {
    Roster<VirtualCamera>::Leave(*this);
}

}  // namespace Engine
