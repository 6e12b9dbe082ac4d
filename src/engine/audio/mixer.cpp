/*
 * Works out a group's gain when it is asked for: a glide is two snapshots and a start time, not
 * something stepped each frame. The setters change the run's `Levels`, and `Gain` multiplies them
 * together. A transition that interrupts another sets out from the factors reached so far.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include "engine/base/math.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"

namespace Engine::Mixer {
namespace {

constexpr float kSilentDecibels = -80;

float FactorIn(const Snapshot& factors, std::string_view group) {
    const auto found = factors.find(group);
    return found == factors.end() ? 1 : found->second;
}

struct Levels {
    float SnapshotFactor(std::string_view group) const {
        // Without a duration the target holds at once, which also avoids dividing by zero.
        const float progress = duration > 0 ? static_cast<float>(Time::Real() - start) / duration : 1;
        return Lerp(FactorIn(from, group), FactorIn(to, group), progress);
    }

    float master = 1;
    std::optional<float> masterOverride;
    Snapshot volumes;
    Snapshot from;
    Snapshot to;
    double start = 0;
    float duration = 0;
};

}  // namespace

void SetMasterVolume(float volume) {
    PerRun<Levels>().master = volume;
}

void OverrideMasterDecibels(std::optional<float> decibels) {
    std::optional<float>& gain = PerRun<Levels>().masterOverride;
    gain.reset();
    // -20 dB gives a factor of 0.1.
    if (decibels) gain = *decibels <= kSilentDecibels ? 0 : std::pow(10.0f, *decibels / 20);
}

void SetVolume(std::string group, float volume) {
    PerRun<Levels>().volumes[std::move(group)] = volume;
}

void TransitionTo(Snapshot snapshot, float seconds) {
    Levels& levels = PerRun<Levels>();
    Snapshot present;
    // Both ends are walked, since a group named in only one glides to or from 1. The result is
    // gathered apart because it is read from the very ends it replaces.
    for (const Snapshot* end : {&levels.from, &levels.to}) {
        for (const auto& entry : *end) present[entry.first] = levels.SnapshotFactor(entry.first);
    }
    levels.from = std::move(present);
    levels.to = std::move(snapshot);
    levels.start = Time::Real();
    levels.duration = seconds;
}

float Gain(std::string_view group) {
    const Levels& levels = PerRun<Levels>();
    float gain = levels.masterOverride.value_or(levels.master);
    // "Effects/Engine" takes in its own factors, then those of "Effects", and ends when no slash
    // is left.
    while (!group.empty()) {
        gain *= FactorIn(levels.volumes, group) * levels.SnapshotFactor(group);
        const std::size_t slash = group.rfind('/');
        group = group.substr(0, slash == group.npos ? 0 : slash);
    }
    return gain;
}

}  // namespace Engine::Mixer
