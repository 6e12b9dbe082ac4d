/*
 * Turns the local place of an object into short text records and such records back into tweens.
 * TakeParams gathers key and value pairs, ParamsToString joins them into text such as
 * "x12;y5;r90;s0;", and MakeSequence takes that text apart and moves the owner from where it
 * stands to the recorded place. Writer and reader share the keys, so both must change together.
 */
#include "rover/ghost/rover_shadow_base_item.h"

#include <stdexcept>

#include "core/packing/float_rounding.h"
#include "core/presets/layer_presets.h"
#include "engine/base/strings.h"
#include "engine/tween/tweens.h"

namespace Quarn::ReplaySystem {

using namespace Engine;

namespace {

int WholeNumber(const std::string& text) {
    if (const std::optional<int> number = ParseInt(text)) return *number;
    throw std::invalid_argument("A ghost's record has \"" + text + "\" in place of a whole number");
}

}  // namespace

RoverShadowBaseItem::RoverShadowBaseItem(Object* parent) : _parent(parent) {}

std::string RoverShadowBaseItem::ItemName() const {
    return _parent ? _parent->Name() + "+" + Name() : Name();
}

RoverShadowBaseItem::Params RoverShadowBaseItem::TakeParams() const {
    const Vec3 position = Owner().LocalPosition();
    // A cockpit item never counts as gone, even on the layer of broken parts, so its ghost is not
    // hidden.
    const bool isGone = !_isCockpit && Owner().Layer() == Presets::LayerPresets::BrokenRoverPhysicParts;
    return {{PREF_X_COORD, std::to_string(FloatRounding::ToIntFromFloat(position.x))},
            {PREF_Y_COORD, std::to_string(FloatRounding::ToIntFromFloat(position.y))},
            {PREF_ROTATION, std::to_string(static_cast<int>(Owner().LocalEulerAngles().z))},
            {PREF_STATE, isGone ? "1" : "0"}};
}

std::string RoverShadowBaseItem::ParamsToString(const Params& params) {
    std::string text;
    for (const auto& [key, value] : params) text += key + value + ";";
    return text;
}

Tween RoverShadowBaseItem::MakeSequence(const std::vector<std::string>& data, float stepTimer) {
    // Starts from the current pose, so an axis without an entry stays where it is.
    Vec3 position = Owner().LocalPosition();
    Vec3 angles = Owner().LocalEulerAngles();
    bool hides = false;
    for (const std::string& entry : data) {
        // Entries are told apart by their first letter alone, so a subclass's key must not begin
        // with x, y, r or s, or its value would be read here as well.
        const auto value = [&](const char* key) { return ReplaceAll(entry, key, ""); };
        if (entry.starts_with(PREF_X_COORD)) position.x = FloatRounding::ToFloatFromIntStr(value(PREF_X_COORD));
        if (entry.starts_with(PREF_Y_COORD)) position.y = FloatRounding::ToFloatFromIntStr(value(PREF_Y_COORD));
        if (entry.starts_with(PREF_ROTATION)) angles.z = static_cast<float>(WholeNumber(value(PREF_ROTATION)));
        if (entry.starts_with(PREF_STATE)) hides = WholeNumber(value(PREF_STATE)) == 1;
    }
    const Tween segment = Tween::Sequence(*this)
                              .Append(Tweens::LocalMove(Owner(), position, stepTimer).SetEase(Ease::Linear))
                              .Join(Tweens::LocalRotate(Owner(), angles, stepTimer).SetEase(Ease::Linear))
                              .SetClock(TweenClock::FixedStep);
    // The object goes out of sight at the end of the step, once it has reached the recorded place.
    if (hides) segment.InsertCallback(stepTimer, [this] { Owner().SetActive(false); });
    return segment;
}

Tween RoverShadowBaseItem::MakeSequence(const std::string& frameData, float stepTimer) {
    return MakeSequence(Split(frameData, ';'), stepTimer);
}

}  // namespace Quarn::ReplaySystem
