#pragma once

namespace Quarn::SceneNames {

inline constexpr char kSplash[] = "splash";
/// What lives for the whole run.
inline constexpr char kRoot[] = "_root";
/// Shown while the game's scene is exchanged.
inline constexpr char kLoading[] = "loading";
/// The garage, the track and the race.
inline constexpr char kUber[] = "uber";
/// Never loaded, but spared by the clean-up.
inline constexpr char kGame[] = "game";

}  // namespace Quarn::SceneNames
