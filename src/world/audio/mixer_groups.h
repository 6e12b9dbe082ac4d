#pragma once

/// The groups of the mix. One with a slash lies inside the group before the slash.
namespace Quarn::Audio::MixerGroups {

inline constexpr char kMusic[] = "Music";
inline constexpr char kInterface[] = "Interface";
inline constexpr char kWorld[] = "World";
inline constexpr char kEngineUnderLoad[] = "World/EngineUnderLoad";
inline constexpr char kEngineCoasting[] = "World/EngineCoasting";

}  // namespace Quarn::Audio::MixerGroups
