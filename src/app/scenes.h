#pragma once

namespace Brassmoor {

/// Tells the engine what each of the game's scenes holds.
void RegisterScenes();

}  // namespace Brassmoor
