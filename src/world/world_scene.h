#pragma once

namespace Quarn {

/// Creates the main camera with its `CameraManager` and `BackgroundParallax`, and the `TrackController` with its lights
/// and pointers. Call it while the game's main scene is being filled.
void BuildWorldScene();

}  // namespace Quarn
