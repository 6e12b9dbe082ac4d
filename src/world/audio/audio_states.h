#pragma once

namespace Quarn::Audio {

enum class SnapshotTypes { Default, Pause, RaceStatsScreen };

/// The two sound switches of the settings.
enum class VolumeTypes { Music, Effects };

/// Which music plays. `Constructor` is the garage.
enum class BackgroundType { None, Menu, Constructor, Race };

}  // namespace Quarn::Audio
