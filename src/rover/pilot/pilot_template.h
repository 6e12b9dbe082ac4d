#pragma once

#include <string>
#include <vector>

#include "data/catalogue/catalogue_kinds.h"
#include "engine/base/math.h"

namespace Engine {
class Body;
class HingeJoint;
class Object;
}  // namespace Engine

// The pilot as content/pilot.json describes it.
namespace Quarn {

enum class PilotPose { Seated, Standing };

/// How many sorting orders a pilot takes up.
inline constexpr int kPilotOrders = 26;

struct PilotLimb {
    std::string name;
    SkinPartElement element;
    /// Its picture in the default outfit, whose pivot is the limb's joint.
    std::string sprite;
    /// Odd, which leaves the order below it to its detail.
    int order;
    /// From the hips, in metres and degrees.
    Engine::Vec2 position;
    float angle;
};

/// Reads the shipped pilot.json, if no call has yet, and throws `Log::Fatal`, naming the file and the entry, for one
/// that lacks what the pilot is built from.
void CheckPilotDocument();
std::vector<PilotLimb> PilotLimbs(PilotPose pose);

/// Gives `pilot`, the place of the hips, a child with a sprite for each limb, and a `PilotSkinner`.
void AddPilotFigure(Engine::Object& pilot, PilotPose pose, const std::string& sortingLayer, int firstOrder);
/// Turns a seated figure into a ragdoll that is strapped into `cockpit`, with a `PilotController`.
void MakePilotRagdoll(Engine::Object& pilot, Engine::Body& cockpit, Engine::HingeJoint& rudder);

}  // namespace Quarn
