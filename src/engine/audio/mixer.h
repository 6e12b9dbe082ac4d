#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The volumes of groups of sounds. A group is a name and needs no declaring; "Effects/Engine" lies inside "Effects",
/// and all lie inside the master. Volumes are factors, 1 unless set.
namespace Engine::Mixer {

/// Factors on the volumes of some groups, for one state of the game.
using Snapshot = std::map<std::string, float, std::less<>>;

void SetMasterVolume(float volume);
/// Stands in for the master volume until it is cleared with no value. -80 dB and less is silence.
void OverrideMasterDecibels(std::optional<float> decibels);
void SetVolume(std::string group, float volume);
/// Glides over real seconds from the present factors to those of `snapshot`.
void TransitionTo(Snapshot snapshot, float seconds);

/// All that the mixer now multiplies a sound of that group by.
float Gain(std::string_view group);

}  // namespace Engine::Mixer
