#pragma once

namespace Engine {
class Collider;
class JsonReader;
class Object;
}  // namespace Engine

namespace Quarn {

class PartTemplate;

/// Adds what the section "race" describes: bodies, colliders, joints, pieces, the element and its kinds.
void AssembleRacePart(const PartTemplate& part);

/// From an entry with "box", "circle" or "polygon", and "at" for its offset in the object's frame.
Engine::Collider& AddCollider(Engine::Object& object, const Engine::JsonReader& entry);

}  // namespace Quarn
