/*
 * Records the moving pieces of a rover part as text and plays them back on its ghost. Each item
 * has two matching halves: TakeParams writes values under keys, and MakeSequence finds the same
 * keys in a record and builds tweens that reach those values by the end of the step. Both halves
 * call their base class first and add to its result, so the pieces move together with the part
 * itself. A key or number format changed in one half must be changed in the other.
 */
#include "world/ghost/rover_shadow_items.h"

#include "core/packing/float_rounding.h"
#include "core/presets/layer_presets.h"
#include "engine/base/strings.h"
#include "engine/tween/tweens.h"
#include "rover/input/input_controller.h"

namespace Quarn::ReplaySystem {

using namespace Engine;
using FloatRounding::ToFloatFromIntStr;

namespace {

std::string Hundredths(float value) {
    return std::to_string(FloatRounding::ToIntFromFloat(value));
}

/// What follows `key` in the first entry that starts with it.
std::optional<std::string> ValueOf(const std::vector<std::string>& data, const std::string& key) {
    // The key is matched as a prefix and cut off, so the rest of the entry is the value. The first
    // match wins, which makes the order of the entries matter if two begin alike.
    for (const std::string& entry : data) {
        if (entry.starts_with(key)) return entry.substr(key.size());
    }
    return std::nullopt;
}

/// A pair is written with its key again between the two numbers.
std::string PairText(const std::string& key, Vec2 pair) {
    // With a key K and the numbers 120 and -35 this gives 120K-35, and the whole entry reads
    // K120K-35.
    return Hundredths(pair.x) + key + Hundredths(pair.y);
}

std::optional<Vec2> PairOf(const std::vector<std::string>& data, const std::string& key) {
    const std::optional<std::string> text = ValueOf(data, key);
    // ValueOf has already removed the leading key, so this finds the one between the numbers. In
    // 120K-35 it is at 3: the first three characters are x, and what follows the key is y. A
    // missing entry and a missing separator both end up as npos.
    const std::size_t middle = text ? text->find(key) : std::string::npos;
    if (middle == std::string::npos) return std::nullopt;
    return Vec2(ToFloatFromIntStr(text->substr(0, middle)), ToFloatFromIntStr(text->substr(middle + key.size())));
}

Tween TurnTo(Object& object, const std::string& hundredths, float seconds) {
    // Turns about z only and sets the other two angles to zero, so it suits pieces that lie flat
    // in the picture.
    return Tweens::LocalRotate(object, {0, 0, ToFloatFromIntStr(hundredths)}, seconds);
}

}  // namespace

RoverShadowBaseItem::Params RoverShadowAirbagItem::TakeParams() const {
    Params params = RoverShadowBaseItem::TakeParams();
    for (std::size_t i = 0; i < _spriteRendererList.size(); ++i) {
        // Sprites are told apart by their place in the list, so the recorded rover and the ghost
        // must list them in the same order.
        const SpriteRenderer& sprite = *_spriteRendererList[i];
        const std::string index = std::to_string(i);
        params[SPRITE_RENDERER_SIZE + index] = PairText(SPRITE_RENDERER_SIZE + index, sprite.Size());
        params[SPRITE_POSITION + index] = PairText(SPRITE_POSITION + index, sprite.Owner().LocalPosition());
        params[SPRITE_ROTATION + index] = Hundredths(sprite.Owner().LocalEulerAngles().z);
    }
    return params;
}

Tween RoverShadowAirbagItem::MakeSequence(const std::vector<std::string>& data, float stepTimer) {
    const Tween segment = RoverShadowBaseItem::MakeSequence(data, stepTimer);
    for (std::size_t i = 0; i < _spriteRendererList.size(); ++i) {
        SpriteRenderer& sprite = *_spriteRendererList[i];
        const std::string index = std::to_string(i);
        if (const auto size = PairOf(data, SPRITE_RENDERER_SIZE + index)) {
            // Inserted at time 0, so that it runs alongside the base segment and not after it. A
            // value that is missing from the record leaves the sprite as it is.
            segment.Insert(0,
                           Tweens::Property(sprite, &SpriteRenderer::Size, &SpriteRenderer::SetSize, *size, stepTimer)
                               .SetEase(Ease::Linear));
        }
        if (const auto place = PairOf(data, SPRITE_POSITION + index)) {
            // Only x and y are recorded; z is set to 0.
            segment.Insert(0, Tweens::LocalMove(sprite.Owner(), Vec3(*place, 0), stepTimer));
        }
        if (const auto angle = ValueOf(data, SPRITE_ROTATION + index))
            segment.Insert(0, TurnTo(sprite.Owner(), *angle, stepTimer));
    }
    return segment;
}

// The angles are taken while the propeller still stands as it was built, because playback needs
// the two that are not recorded. Without a propeller they stay unused.
RoverShadowPropellerItem::RoverShadowPropellerItem(Object* parent, Object* propeller)
    : RoverShadowBaseItem(parent),
      _propeller(propeller),
      _builtAngles(propeller ? propeller->LocalEulerAngles() : Vec3()) {}

RoverShadowBaseItem::Params RoverShadowPropellerItem::TakeParams() const {
    Params params = RoverShadowBaseItem::TakeParams();
    // A propeller spins about x, unlike the wheels, which turn about z.
    if (_propeller) params[PREF_PROPELLER_ROTATION] = Hundredths(_propeller->LocalEulerAngles().x);
    return params;
}

Tween RoverShadowPropellerItem::MakeSequence(const std::vector<std::string>& data, float stepTimer) {
    const Tween segment = RoverShadowBaseItem::MakeSequence(data, stepTimer);
    const auto angle = ValueOf(data, PREF_PROPELLER_ROTATION);
    if (!angle || !_propeller) return segment;
    // A tween sets all three angles, so y and z come from the built pose to keep the propeller's
    // tilt.
    const Vec3 angles(ToFloatFromIntStr(*angle), _builtAngles.y, _builtAngles.z);
    return segment.Insert(0, Tweens::LocalRotate(*_propeller, angles, stepTimer).SetEase(Ease::Linear));
}

RoverShadowBaseItem::Params RoverShadowSimpleWheelItem::TakeParams() const {
    Params params = RoverShadowBaseItem::TakeParams();
    for (std::size_t i = 0; i < _wheels.size(); ++i) {
        // A wheel that is gone leaves out its entry, while the others keep their index. The index
        // stands before the key here, and MakeSequence has to put it together the same way.
        if (_wheels[i]) params[std::to_string(i) + PREF_WHEEL_ROTATION] = Hundredths(_wheels[i]->LocalEulerAngles().z);
    }
    return params;
}

Tween RoverShadowSimpleWheelItem::MakeSequence(const std::vector<std::string>& data, float stepTimer) {
    const Tween segment = RoverShadowBaseItem::MakeSequence(data, stepTimer);
    for (std::size_t i = 0; i < _wheels.size(); ++i) {
        const auto angle = ValueOf(data, std::to_string(i) + PREF_WHEEL_ROTATION);
        if (angle) segment.Insert(0, TurnTo(*_wheels[i], *angle, stepTimer).SetEase(Ease::Linear));
    }
    return segment;
}

RoverShadowWheelWithHubItem::RoverShadowWheelWithHubItem(Object* parent, Wheels wheels, Object* hub)
    : RoverShadowSimpleWheelItem(parent, std::move(wheels)), _hub(hub) {}

RoverShadowBaseItem::Params RoverShadowWheelWithHubItem::TakeParams() const {
    Params params = RoverShadowSimpleWheelItem::TakeParams();
    if (_hub) params[PREF_HUB_ROTATION] = Hundredths(_hub->LocalEulerAngles().z);
    return params;
}

Tween RoverShadowWheelWithHubItem::MakeSequence(const std::vector<std::string>& data, float stepTimer) {
    const Tween segment = RoverShadowSimpleWheelItem::MakeSequence(data, stepTimer);
    if (!_hub) return segment;
    // A record without a hub angle turns the hub to 0, whereas a wheel without one is left where
    // it is.
    return segment.Insert(
        0, TurnTo(*_hub, ValueOf(data, PREF_HUB_ROTATION).value_or("0"), stepTimer).SetEase(Ease::Linear));
}

RoverShadowToggleItem::RoverShadowToggleItem(Object* parent, Object* stateOn, Object* stateOff)
    : RoverShadowBaseItem(parent), _stateOn(stateOn), _stateOff(stateOff) {}

RoverShadowBaseItem::Params RoverShadowToggleItem::TakeParams() const {
    Params params = RoverShadowBaseItem::TakeParams();
    // The boost is read from the player's input and not from the part, so the layer is checked as
    // well: a part that has broken off counts as off even while the boost is held.
    const bool isOn = Owner().Layer() != Presets::LayerPresets::BrokenRoverPhysicParts &&
                      InputController::Instance()->BoostForce.Value() > 0;
    params[PREF_TOGGLE_ON] = isOn ? "1" : "0";
    return params;
}

Tween RoverShadowToggleItem::MakeSequence(const std::vector<std::string>& data, float stepTimer) {
    const bool isOn = ValueOf(data, PREF_TOGGLE_ON) == "1";
    // The switch happens at the end of the step, when the tweens of the same record reach their
    // values too. A record without the key counts as off. The callback holds this item, so the
    // item must outlive the sequence.
    return RoverShadowBaseItem::MakeSequence(data, stepTimer).InsertCallback(stepTimer, [this, isOn] { Show(isOn); });
}

void RoverShadowToggleItem::Show(bool isOn) const {
    // The two nodes are shown in turn, and either may be left out, for a part that only gains or
    // only loses something when it is on.
    if (_stateOn) _stateOn->SetActive(isOn);
    if (_stateOff) _stateOff->SetActive(!isOn);
}

}  // namespace Quarn::ReplaySystem
